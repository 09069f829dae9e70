// The decoder itself, compiled from the system's header.
#include "hosts/desktop/VorbisOptions.h"
