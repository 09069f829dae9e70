// Pixels from SVG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "Atlas.h"

namespace marrowick {

// Rows from the top, each pixel 0xAARRGGBB with straight alpha.
using Raster = std::vector<std::uint32_t>;

// The sprite at its size in pixels. A transparent pixel has the colour of the nearest that is not, so that lossy
// compression leaves no dark fringe. What has been drawn once is read back from the cache folder.
Raster Rasterise(const AtlasSprite& sprite, const std::filesystem::path& cache);

// Draws a square picture as a PNG file.
void WriteIcon(const std::filesystem::path& svgFile, const std::filesystem::path& pngFile);

}  // namespace marrowick
