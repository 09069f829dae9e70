// The parts of the system's stb_vorbis that the page uses: files in memory, decoded to floats.
#pragma once

#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_INTEGER_CONVERSION
#include <stb/stb_vorbis.h>
