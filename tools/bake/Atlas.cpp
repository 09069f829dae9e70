/*
 * Reads the SVG files under the art folder, works out their sizes in pixels and packs them onto
 * texture pages. Reading runs in parallel and fills in each sprite's name, text, viewBox and size;
 * packing follows on one thread and adds page, x and y through pointers into the same sprite list.
 * A sprite that breaks a rule, or a plan over the limits, ends the bake with a BakeError. Index
 * turns a finished plan into JSON.
 */
#include "Atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>

#include "Files.h"
#include "platform/Format.h"
#include "platform/Numbers.h"

namespace marrowick {

namespace fs = std::filesystem;

namespace {

constexpr double kDefaultDensity = 2;  // pixels to a stage unit
constexpr int kBootPageWidth = 2048;
constexpr int kLargestPage = 4096;
// Pages are encoded and decoded side by side, so several low ones are quicker than one of full height.
constexpr int kUsualPageHeight = 2048;
constexpr size_t kMostPages = 6;
constexpr double kMostMegabytes = 128;

// WebP keeps one colour for every 2 × 2 pixels, and an even size keeps two sprites from sharing one.
int CellSize(int pixels) { return (pixels + 2 * kGutter + 1) / 2 * 2; }

// The name is the path below the art folder without its ending, so boot/logo.svg becomes
// boot/logo.
AtlasSprite ReadSprite(const fs::path& artFolder, const fs::path& file) {
    AtlasSprite sprite{file.lexically_relative(artFolder).replace_extension().generic_string(), file, ReadFile(file)};
    // Index puts the name between quotes without escaping it.
    if (sprite.name.find_first_of("\"\\") != std::string::npos) throw BakeError(file, "needs a plainer name");
    const XmlElement root = ParseXml(file, sprite.svg, "svg");

    const std::string* viewBox = root.Attribute("viewBox");
    const std::vector<std::string_view> numbers = Split(viewBox ? std::string_view(*viewBox) : "", " ,\t\r\n");
    for (size_t i = 0; i < sprite.viewBox.size(); ++i) {
        // A wrong count of numbers already throws on the first pass.
        const auto number = numbers.size() == sprite.viewBox.size() ? ParseNumber(numbers[i]) : std::nullopt;
        if (!number) throw BakeError(file, "needs a viewBox of four numbers");
        sprite.viewBox[i] = *number;
    }

    const std::string* densityText = root.Attribute("data-density");
    // A density that is not a number counts as 0, which gives a size of 0 and is refused below.
    const double density = densityText ? ParseNumber(*densityText).value_or(0) : kDefaultDensity;
    // Part pixels round up: 10.3 units at density 2 are 20.6 pixels and become 21.
    sprite.width = ToInt(std::ceil(sprite.viewBox[2] * density));
    sprite.height = ToInt(std::ceil(sprite.viewBox[3] * density));
    if (std::min(sprite.width, sprite.height) <= 0) throw BakeError(file, "has an empty viewBox or a bad data-density");
    // The longest side allowed is 4096 - 4 = 4092 pixels, and its cell fills the page exactly.
    if (std::max(sprite.width, sprite.height) > kLargestPage - 2 * kGutter) {
        throw BakeError(file, Format("is {} x {} pixels, too large for a page", sprite.width, sprite.height));
    }
    return sprite;
}

// Adds a page with as many of the waiting sprites as fit on it, and takes those off the list.
void FillPage(Atlas& atlas, std::vector<AtlasSprite*>& waiting, int width, int height) {
    std::vector<stbrp_rect> cells;
    for (const AtlasSprite* sprite : waiting) {
        cells.push_back({.w = CellSize(sprite->width), .h = CellSize(sprite->height)});
        // The page grows to its tallest cell, so at least one sprite fits whenever the page is
        // kLargestPage wide. Without this the loop in Plan could go on for ever.
        height = std::max(height, cells.back().h);
    }
    // With a node for each pixel of width, the packer need not round widths up.
    std::vector<stbrp_node> nodes(static_cast<size_t>(width));
    stbrp_context packer;
    stbrp_init_target(&packer, width, height, nodes.data(), width);
    stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()));

    // The page starts at 2 x 2, so that it has a size even without sprites, and grows only as far
    // as its cells reach.
    AtlasPage page{Format("page{}.webp", atlas.pages.size()), 2, 2};
    for (size_t i = 0; i < cells.size(); ++i) {
        const stbrp_rect& cell = cells[i];
        // The packer hands the cells back in their first order, so cells[i] still belongs to
        // waiting[i]. A sprite without a place stays on the list.
        if (!cell.was_packed) continue;
        AtlasSprite& sprite = *std::exchange(waiting[i], nullptr);
        // The index that this page gets when it is added below.
        sprite.page = atlas.pages.size();
        sprite.x = cell.x + kGutter;
        sprite.y = cell.y + kGutter;
        page.width = std::max(page.width, cell.x + cell.w);
        page.height = std::max(page.height, cell.y + cell.h);
    }
    std::erase(waiting, nullptr);
    atlas.pages.push_back(page);
}

}  // namespace

Atlas Atlas::Plan(const fs::path& artFolder) {
    const std::vector<fs::path> files = FilesUnder(artFolder, ".svg");
    Atlas atlas;
    // Sized beforehand, so that each worker writes only its own element and the order never
    // depends on which finishes first. The pointers taken below also rely on the list not growing
    // again.
    atlas.sprites.resize(files.size());
    InParallel(files.size(), [&](size_t i) { atlas.sprites[i] = ReadSprite(artFolder, files[i]); });

    std::vector<AtlasSprite*> boot;
    std::vector<AtlasSprite*> rest;
    for (AtlasSprite& sprite : atlas.sprites) (sprite.name.starts_with("boot/") ? boot : rest).push_back(&sprite);
    // Boot sprites get a single call and so a single page, which may use the full height; whatever
    // is left over is an error.
    FillPage(atlas, boot, kBootPageWidth, kLargestPage);
    if (!boot.empty()) throw BakeError(boot.front()->file, "does not fit on the loading screen's page");
    while (!rest.empty()) FillPage(atlas, rest, kLargestPage, kUsualPageHeight);

    double megabytes = 0;
    // Four bytes a pixel: a page of 4096 x 2048 takes 32 MB, so four of them just meet the limit.
    for (const AtlasPage& page : atlas.pages) megabytes += page.width * page.height * 4.0 / (1 << 20);
    if (megabytes > kMostMegabytes || atlas.pages.size() > kMostPages) {
        throw BakeError(artFolder, Format("needs {:.1f} MB of texture on {} pages; {} MB and {} pages are allowed",
                                          megabytes, atlas.pages.size(), kMostMegabytes, kMostPages));
    }
    return atlas;
}

std::string Atlas::Index() const {
    std::string json = R"({"pages":[)";
    for (const AtlasPage& page : pages) {
        json += &page == pages.data() ? "\n" : ",\n";
        json += Format(R"({{"file":"{}","width":{},"height":{}}})", page.file, page.width, page.height);
    }
    json += "\n],\"sprites\":{";
    for (const AtlasSprite& sprite : sprites) {
        // These are stage units, unlike sprite.width and sprite.height in the same row, which are
        // pixels.
        const auto [left, top, width, height] = sprite.viewBox;
        json += &sprite == sprites.data() ? "\n" : ",\n";
        json += Format(R"("{}":[{},{},{},{},{},{},{},{},{}])", sprite.name, sprite.page, sprite.x, sprite.y,
                       sprite.width, sprite.height, left, top, width, height);
    }
    return json + "\n}}\n";
}

}  // namespace marrowick
