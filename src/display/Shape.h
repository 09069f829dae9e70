// A drawing made in code: rectangles, rounded or not, outlines and tiles, each over the ones before it. It catches the
// pointer with its bounds, also where it is transparent.
#pragma once

#include <vector>

#include "display/DisplayObject.h"

namespace marrowick {

// One colour, or a gradient from the top down.
struct Fill {
    Fill(Color color) : top(color), bottom(color) {}
    Fill(Color from, Color to) : top(from), bottom(to) {}

    Color top;
    Color bottom;
};

class Shape : public DisplayObject {
public:
    void Clear();

    // The edge fades over `feather` units, half of them inside: a wide feather makes a shadow or a glow.
    void FillRect(const Rect& rect, Fill fill, double radius = 0, double feather = 0);
    // A line centred on the edge. One that fades from light at the top to clear makes a bevel.
    void StrokeRect(const Rect& rect, Fill fill, double width, double radius = 0);
    void Tile(const Rect& rect, const SpriteArt& art);

protected:
    std::optional<Rect> LocalBounds() const override { return m_bounds; }
    void DrawContents(Painter& painter, const DrawState& state) override;

private:
    struct Corner {
        Vector2 position;
        Color color;
    };
    struct Patch {
        std::array<Corner, 4> corners;
        SpriteArt texels;
    };
    using Contour = std::vector<Corner>;

    static Contour Trace(const Rect& rect, double radius, double margin, Fill fill, double opacity);
    void AddPatch(const std::array<Corner, 4>& corners);
    void AddRing(const Contour& inner, const Contour& outer);
    void Include(const Rect& rect) { m_bounds = m_bounds ? m_bounds->Union(rect) : rect; }

    std::vector<Patch> m_patches;
    std::optional<Rect> m_bounds;
};

}  // namespace marrowick
