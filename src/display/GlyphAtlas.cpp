/*
 * Packs glyph images into one square texture, in rows from the top down, and remembers where each
 * one lies. On a miss Find rasterises the glyph, fattens it if an outline is wanted, and has Store
 * copy it in. Clear has to run before the first Find, because it gives the texture its pixels.
 * Once Store finds no room, the overflow flag stays up until the next Clear.
 */
#include "display/GlyphAtlas.h"

#include <cmath>
#include <utility>

namespace marrowick {
namespace {

constexpr int kWhiteBlock = 4;
constexpr float kSmallText = 32;  // pixels
constexpr float kLargestText = 160;

// Spreads the coverage over an ellipse with a soft rim.
Font::Raster Fattened(const Font::Raster& glyph, float radiusX, float radiusY) {
    const int reachX = ToInt(std::ceil(radiusX));
    const int reachY = ToInt(std::ceil(radiusY));
    Font::Raster fat{glyph.left - reachX, glyph.top - reachY, glyph.width + 2 * reachX, glyph.height + 2 * reachY};
    fat.coverage.resize(static_cast<size_t>(fat.width) * fat.height);
    for (int dy = -reachY; dy <= reachY; ++dy) {
        for (int dx = -reachX; dx <= reachX; ++dx) {
            // Distances across are scaled so that the ellipse becomes a circle of radiusY. Weight
            // is full up to that radius and fades over one more pixel: with radiusY 1.5, a step of
            // 2 down weighs 0.5, or 128.
            const double distance = std::hypot(dx * static_cast<double>(radiusY / radiusX), dy);
            const int weight = ToInt(std::clamp(radiusY + 1 - distance, 0.0, 1.0) * 256);
            for (int y = 0; weight > 0 && y < glyph.height; ++y) {
                for (int x = 0; x < glyph.width; ++x) {
                    std::uint8_t& target = fat.coverage[(y + dy + reachY) * fat.width + x + dx + reachX];
                    // The strongest copy wins instead of the sum, so overlaps cannot overflow a
                    // byte.
                    target =
                        std::max(target, static_cast<std::uint8_t>(glyph.coverage[y * glyph.width + x] * weight >> 8));
                }
            }
        }
    }
    return fat;
}

std::uint16_t Coordinate(int pixel) { return static_cast<std::uint16_t>(pixel * 65535 / GlyphAtlas::kSize); }

}  // namespace

float GlyphAtlas::RoundSize(float pixels) {
    // 13.3 becomes 13.25 and 40.6 becomes 41.
    const float step = pixels < kSmallText ? 0.25F : 1;
    return std::clamp(std::round(pixels / step) * step, 4.0F, kLargestText);
}

const SpriteArt& GlyphAtlas::Find(const Font& font, char32_t character, float pixels, float outline) {
    // The size is part of the key exactly as given, so sizes that skip RoundSize would each take
    // up room of their own. An image that found no room is remembered as empty too.
    const auto [entry, added] = m_glyphs.try_emplace({&font, character, pixels, outline});
    if (added) {
        // Small text stands on whole pixels only vertically; twice the detail across keeps its spacing even.
        const float across = pixels < kSmallText ? 2 * pixels : pixels;
        Font::Raster raster = font.Rasterise(character, across, pixels);
        if (outline > 0) raster = Fattened(raster, outline * across, outline * pixels);
        entry->second = Store(raster, across, pixels);
    }
    return entry->second;
}

SpriteArt GlyphAtlas::Store(const Font::Raster& raster, float pixelsAcross, float pixelsDown) {
    // A clear texel on every side lets the edges fade.
    const int width = raster.width + 2;
    const int height = raster.height + 2;
    // A new row starts below the tallest glyph of the last one.
    if (m_x + width > kSize) {
        m_x = 0;
        m_rowTop = m_rowBottom;
    }
    if (m_rowTop + height > kSize) {
        m_overflowed = true;
        return {};
    }
    for (int y = 0; y < raster.height; ++y) {
        std::uint8_t* row = &m_texture.pixels[(static_cast<size_t>(m_rowTop + 1 + y) * kSize + m_x + 1) * 2];
        // Luminance and alpha both take the coverage, which makes premultiplied white.
        for (int x = 0; x < 2 * raster.width; ++x) row[x] = raster.coverage[y * raster.width + x / 2];
    }
    m_texture.MarkDirty(m_rowTop, m_rowTop + height);
    m_rowBottom = std::max(m_rowBottom, m_rowTop + height + 1);
    const int left = std::exchange(m_x, m_x + width + 1);
    const double emX = 1.0 / pixelsAcross;
    const double emY = 1.0 / pixelsDown;
    // Moves out by the clear texel and converts to ems: a left of 2 at 40 pixels across gives (2 -
    // 1) / 40 = 0.025.
    return {{(raster.left - 1) * emX, (raster.top - 1) * emY, width * emX, height * emY},
            kGlyphTexture,
            Coordinate(left),
            Coordinate(m_rowTop),
            Coordinate(left + width),
            Coordinate(m_rowTop + height)};
}

void GlyphAtlas::Clear() {
    m_texture.pixels.assign(static_cast<size_t>(kSize) * kSize * 2, 0);
    // kWhite falls on the middle of this block, so a filtered read there blends nothing but white.
    for (size_t y = 0; y < kWhiteBlock; ++y) std::fill_n(&m_texture.pixels[y * kSize * 2], kWhiteBlock * 2, 255);
    m_texture.MarkDirty(0, kSize);
    m_glyphs.clear();
    m_rowTop = 0;
    m_x = m_rowBottom = kWhiteBlock + 1;
    m_overflowed = false;
    // References from Find died with the map, and the new number tells their holders so.
    ++m_generation;
}

}  // namespace marrowick
