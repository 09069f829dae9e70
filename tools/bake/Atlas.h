// Where every sprite lies on the texture pages. The plan depends on the sprites' names and sizes alone, so it is made
// without drawing anything, and the same sources always give the same plan.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace marrowick {

// Pixels around each sprite that repeat its edge, so that neither filtering nor compression mixes in a neighbour.
inline constexpr int kGutter = 2;

struct AtlasSprite {
    std::string name;
    std::filesystem::path file;
    std::string svg;
    std::array<double, 4> viewBox{};  // left, top, width and height in stage units
    int width = 0;                    // in pixels, without the gutter
    int height = 0;
    size_t page = 0;
    int x = 0;
    int y = 0;
};

struct AtlasPage {
    std::string file;
    int width = 0;
    int height = 0;
};

struct Atlas {
    // Page 0 holds the sprites under boot/ and no others; it exists also when there are none.
    static Atlas Plan(const std::filesystem::path& artFolder);

    // The text of sprites.json.
    std::string Index() const;

    std::vector<AtlasSprite> sprites;
    std::vector<AtlasPage> pages;
};

}  // namespace marrowick
