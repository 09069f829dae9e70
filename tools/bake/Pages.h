// The texture pages as WebP files with straight alpha.
#pragma once

#include <filesystem>

#include "Atlas.h"

namespace marrowick {

enum class Encoding {
    Small,  // lossy colour and exact alpha, for players
    Fast,   // lossless and several times the size, for whoever is drawing
};

// Draws every sprite, and writes the pages into `output` in place of those that were there.
void WritePages(const Atlas& atlas, const std::filesystem::path& output, const std::filesystem::path& cache,
                Encoding encoding);

}  // namespace marrowick
