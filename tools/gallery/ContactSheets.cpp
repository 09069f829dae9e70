/*
 * Draws the library's sprites on numbered sheets, grouped by the part of their names before the
 * first slash. Each sprite becomes a Cell, which settles its zoom and the size of its box. The
 * cells of a folder are sorted by height, and WriteSheet places as many as fit and hands back the
 * rest, until none are left.
 */
#include "ContactSheets.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "Studio.h"
#include "display/Library.h"
#include "display/Sprite.h"
#include "platform/Format.h"

namespace marrowick {

namespace {

// In pixels.
constexpr double kSheetWidth = 1920;
constexpr double kSheetHeight = 1440;
constexpr double kLargestPicture = 940;
constexpr double kNarrowestCell = 110;
constexpr double kPadding = 6;
constexpr double kGap = 2;
constexpr double kUsualZoom = 2;

struct Cell {
    // A sprite of 100 by 50 is doubled and gets a box of 212 by 112, padding included. One whose
    // longer side is above 470 is zoomed less, so that this side comes to 940. The box has no
    // position until WriteSheet places it.
    Cell(std::string_view spriteName, const SpriteArt& art)
        : name(spriteName),
          centre(art.bounds.Centre()),
          zoom(std::min(kUsualZoom, kLargestPicture / std::max(art.bounds.width, art.bounds.height))),
          box{0, 0, std::max(kNarrowestCell, std::ceil(art.bounds.width * zoom + 2 * kPadding)),
              std::ceil(art.bounds.height * zoom + 2 * kPadding)} {}

    std::string_view name;
    Vector2 centre;
    double zoom;
    Rect box;  // without its caption
};

// Lays the cells out in rows, tallest first, until the sheet is full. Returns those that are left.
std::span<Cell> WriteSheet(const Library& library, Photographer& photographer, std::span<Cell> cells,
                           const std::filesystem::path& file) {
    Studio studio(library);
    Container& sheet = studio.AddLayer();
    Rect row;
    Rect used;
    for (; !cells.empty(); cells = cells.subspan(1)) {
        Cell& cell = cells.front();
        // `row.width` is where the next cell starts, gap included. A new row begins with no width
        // or height, below the captions of the last.
        if (row.width + cell.box.width > kSheetWidth) row = {0, row.Bottom() + Studio::kCaptionHeight + kGap};
        // The cell stays at the front of the span and so opens the next sheet. The caller's loop
        // relies on an empty sheet taking at least one cell, which kLargestPicture sees to by
        // keeping boxes far smaller than the sheet.
        if (row.y + cell.box.height + Studio::kCaptionHeight > kSheetHeight) break;
        row.height = std::max(row.height, cell.box.height);
        // The first cell of a row is its tallest, and the others are stretched to its height so
        // that the panels and captions line up.
        cell.box = {row.width, row.y, cell.box.width, row.height};
        row.width += cell.box.width + kGap;
        used = used.Union(cell.box);

        AddPanel(sheet, cell.box, Studio::kGrey);
        Sprite& sprite = sheet.AddChild(std::make_shared<Sprite>(cell.name));
        sprite.SetScale(cell.zoom);
        // Brings the middle of the art to the middle of the panel, wherever the sprite has its
        // origin.
        sprite.MoveTo(cell.box.Centre() - cell.centre * cell.zoom);
        // Without a slash, find gives npos, and npos + 1 wraps to 0, which leaves the whole name.
        AddCaption(sheet, cell.box, cell.name.substr(cell.name.find('/') + 1));
    }
    // The picture is cut to the cells in use, with room for the captions of the bottom row.
    SavePng(*studio.Shoot(photographer, ToInt(used.width), ToInt(used.height) + Studio::kCaptionHeight), file);
    std::cout << file.string() << '\n';
    return cells;
}

}  // namespace

void WriteContactSheets(const Library& library, Photographer& photographer, const std::filesystem::path& output) {
    std::map<std::string, std::vector<Cell>> folders;
    for (const auto& [name, art] : library.Sprites()) folders[name.substr(0, name.find('/'))].emplace_back(name, art);

    std::filesystem::create_directories(output);
    for (auto& [folder, cells] : folders) {
        // Stable, so that sprites of equal height keep the library's order.
        std::stable_sort(cells.begin(), cells.end(), [](auto& a, auto& b) { return a.box.height > b.box.height; });
        int number = 0;
        for (std::span<Cell> left = cells; !left.empty();) {
            left = WriteSheet(library, photographer, left, output / Format("{}-{}.png", folder, ++number));
        }
    }
}

}  // namespace marrowick
