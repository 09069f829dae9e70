/*
 * Builds rectangles, outlines and tiles as coloured quads that stay until Clear and are
 * transformed anew at each draw. Soft and rounded edges come from contours traced at several
 * margins and joined by rings, where an opacity of 0 on one contour makes the fade. Contours have
 * equal numbers of points, so that rings can pair them by index.
 */
#include "display/Shape.h"

#include <cmath>
#include <numbers>

#include "display/Painter.h"

namespace marrowick {
namespace {

// Eight steps of 11.25 degrees to a corner, hence 36 points to a contour.
constexpr int kArcPoints = 9;
constexpr double kSmoothEdge = 0.8;  // the least feather of a curved edge

Color Mix(Fill fill, double down, double opacity) {
    // Contours grown by a margin reach above and below the rectangle, so the position is clamped
    // to the gradient's ends.
    const double t = std::clamp(down, 0.0, 1.0);
    const auto mix = [t](double from, double to) { return ToInt<std::uint8_t>(from + (to - from) * t + 0.5); };
    return {mix(fill.top.r, fill.bottom.r), mix(fill.top.g, fill.bottom.g), mix(fill.top.b, fill.bottom.b),
            mix(fill.top.a * opacity, fill.bottom.a * opacity)};
}

}  // namespace

void Shape::Clear() {
    m_patches.clear();
    m_bounds.reset();
}

// The rectangle's edge, moved out by the margin: clockwise from the top right, so that the first and the last point
// lie at one height, and so do the second and the last but one.
Shape::Contour Shape::Trace(const Rect& rect, double radius, double margin, Fill fill, double opacity) {
    const double half = std::min(rect.width, rect.height) / 2;
    // Limiting the inward margin to half the shorter side lets the edge shrink to a line but not
    // turn inside out.
    const Rect edge = rect.Grown(std::max(margin, -half));
    // The arc grows and shrinks with the margin, which keeps contours of one rectangle concentric:
    // a radius of 10 gives 12 at margin 2 and 8 at margin -2. At an arc of 0, the nine points of a
    // corner coincide.
    const double arc = std::max(std::min(radius, half) + margin, 0.0);
    const Rect centres = edge.Grown(-arc);
    const std::array<Vector2, 4> corners{{{centres.Right(), centres.y},
                                          {centres.Right(), centres.Bottom()},
                                          {centres.x, centres.Bottom()},
                                          {centres.x, centres.y}}};
    Contour contour;
    for (size_t corner = 0; corner < corners.size(); ++corner) {
        for (int i = 0; i < kArcPoints; ++i) {
            // Angle 0 points straight up and a quarter turn points right. Each corner starts at
            // the angle where the last one ended, so the step between them is the straight side.
            const double angle = (static_cast<double>(corner) + i / (kArcPoints - 1.0)) * std::numbers::pi / 2;
            const Vector2 point = corners[corner] + Vector2{std::sin(angle), -std::cos(angle)} * arc;
            contour.push_back({point, Mix(fill, (point.y - rect.y) / rect.height, opacity)});
        }
    }
    return contour;
}

void Shape::AddPatch(const std::array<Corner, 4>& corners) {
    constexpr std::uint16_t kWhite = GlyphAtlas::kWhite;
    // All four corners sample the same white texel, so that only the corner colours show.
    m_patches.push_back({corners, {{}, kGlyphTexture, kWhite, kWhite, kWhite, kWhite}});
}

void Shape::AddRing(const Contour& inner, const Contour& outer) {
    for (size_t i = 0; i < inner.size(); ++i) {
        // The remainder closes the ring: point 35 is joined to point 0.
        const size_t next = (i + 1) % inner.size();
        AddPatch({inner[i], outer[i], outer[next], inner[next]});
    }
}

void Shape::FillRect(const Rect& rect, Fill fill, double radius, double feather) {
    // Comes before the return below, so that a clear rectangle draws nothing but still widens the
    // bounds.
    Include(rect);
    if (fill.top.a == 0 && fill.bottom.a == 0) return;
    if (radius == 0 && feather == 0) {
        return AddPatch({{{{rect.x, rect.y}, fill.top},
                          {{rect.Right(), rect.y}, fill.top},
                          {{rect.Right(), rect.Bottom()}, fill.bottom},
                          {{rect.x, rect.Bottom()}, fill.bottom}}});
    }
    // Half of the fade lies inside the edge and half outside. A rounded rectangle without a
    // feather fades from 0.4 inside to 0.4 outside.
    const double fade = std::max(feather, kSmoothEdge) / 2;
    const Contour body = Trace(rect, radius, -fade, fill, 1);
    // Fills the body with level strips from the top down, one index descending the right side and
    // the other the left. With 36 points the last strip joins points 16 and 17 to 19 and 18.
    for (size_t right = 0, left = body.size() - 1; right + 1 < left; ++right, --left) {
        AddPatch({body[left], body[right], body[right + 1], body[left - 1]});
    }
    AddRing(body, Trace(rect, radius, fade, fill, 0));
}

void Shape::StrokeRect(const Rect& rect, Fill fill, double width, double radius) {
    Include(rect);
    // The line is at full strength up to `core` on either side and then fades over 0.8. A width of
    // 2 gives 0.6 and 1.4, so it is at half strength at 1, the true edge. Below a width of 0.8 the
    // core is 0 and only the two fades remain.
    const double core = std::max(width - kSmoothEdge, 0.0) / 2;
    const Contour inner = Trace(rect, radius, -core, fill, 1);
    const Contour outer = Trace(rect, radius, core, fill, 1);
    AddRing(Trace(rect, radius, -core - kSmoothEdge, fill, 0), inner);
    AddRing(inner, outer);
    AddRing(outer, Trace(rect, radius, core + kSmoothEdge, fill, 0));
}

void Shape::Tile(const Rect& rect, const SpriteArt& art) {
    constexpr Color kPlain = Color::Rgb(0xFFFFFF);
    Include(rect);
    // Tiles start at the top left, and the last row and column are cut to fit: art 100 wide in a
    // width of 230 gives two whole columns and one of 30.
    for (int row = 0; row * art.bounds.height < rect.height; ++row) {
        for (int column = 0; column * art.bounds.width < rect.width; ++column) {
            const Vector2 from{rect.x + column * art.bounds.width, rect.y + row * art.bounds.height};
            const Vector2 to{std::min(from.x + art.bounds.width, rect.Right()),
                             std::min(from.y + art.bounds.height, rect.Bottom())};
            SpriteArt part = art;
            // The texels are cut in the same proportion, or a partial tile would be squeezed: with
            // 30 of 100 units shown, u1 lies 0.3 of the way from u0.
            part.u1 = ToInt<std::uint16_t>(art.u0 + (art.u1 - art.u0) * (to.x - from.x) / art.bounds.width);
            part.v1 = ToInt<std::uint16_t>(art.v0 + (art.v1 - art.v0) * (to.y - from.y) / art.bounds.height);
            m_patches.push_back(
                {{{{from, kPlain}, {{to.x, from.y}, kPlain}, {to, kPlain}, {{from.x, to.y}, kPlain}}}, part});
        }
    }
}

void Shape::DrawContents(Painter& painter, const DrawState& state) {
    for (const Patch& patch : m_patches) {
        Quad& quad = painter.AddQuad();
        for (size_t i = 0; i < quad.size(); ++i) {
            const Vector2 point = state.matrix.Apply(patch.corners[i].position);
            // Corners run from the top left clockwise, so 1 and 2 are on the right, 0 and 1 at the
            // top.
            quad[i] = {static_cast<float>(point.x), static_cast<float>(point.y),
                       i == 1 || i == 2 ? patch.texels.u1 : patch.texels.u0, i < 2 ? patch.texels.v0 : patch.texels.v1,
                       state.paint->InkFor(patch.corners[i].color)};
            quad[i].ink.texture = patch.texels.texture;
        }
    }
}

}  // namespace marrowick
