// The parts of the system's stb_vorbis that the desktop uses: files on disk, decoded to 16-bit samples.
#pragma once

#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>
