// The decoder itself, compiled from the system's header.
#include "hosts/web/VorbisOptions.h"
