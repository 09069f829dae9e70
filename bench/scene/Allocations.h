// Linking this replaces the program's operator new with one that counts.
#pragma once

#include <cstdint>

namespace marrowick {

// By the calling thread, since it started. A graphics driver's own threads are no concern of a frame.
std::int64_t AllocationsSoFar();

}  // namespace marrowick
