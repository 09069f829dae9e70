/*
 * Reads glyph measures and coverage from a font's bytes through stb_truetype. Load keeps a new
 * Font only if its em scale came out above 0. That scale turns font units into ems, and times a
 * size in pixels it sets how large Rasterise draws. ASCII advances are measured at construction
 * and ASCII kerning on first use.
 */
#include "display/Font.h"

#include <cmath>
#include <limits>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace marrowick {

std::unique_ptr<Font> Font::Load(std::string bytes) {
    auto font = std::make_unique<Font>(std::move(bytes));
    return font->m_em > 0 ? std::move(font) : nullptr;
}

Font::Font(std::string bytes)
    : m_bytes(std::move(bytes)),
      m_info(std::make_unique<stbtt_fontinfo>()),
      m_kerning(kAscii * kAscii, std::numeric_limits<float>::quiet_NaN()) {
    constexpr size_t kSmallestFont = 1024;
    const auto* data = reinterpret_cast<const unsigned char*>(m_bytes.data());
    // stb_truetype takes a bare pointer without a length, so very short input is turned away
    // before its header is read. Each early return leaves m_em at 0, which Load turns into null.
    if (m_bytes.size() < kSmallestFont || stbtt_GetFontOffsetForIndex(data, 0) != 0) return;
    // m_info goes on pointing into m_bytes, so the string must stay unchanged for as long as the
    // font lives.
    if (!stbtt_InitFont(m_info.get(), data, 0)) return;
    m_em = stbtt_ScaleForMappingEmToPixels(m_info.get(), 1);
    // Measure multiplies by m_em, so this has to follow the line that sets it.
    for (char32_t character = 0; character < kAscii; ++character) m_advances[character] = Measure(character);
}

// Defined here because the unique_ptr needs the complete stbtt_fontinfo to delete it, and the
// header only declares that type.
Font::~Font() = default;

bool Font::Has(char32_t character) const {
    return stbtt_FindGlyphIndex(m_info.get(), static_cast<int>(character)) != 0;
}

int Font::GlyphOf(char32_t character) const {
    return stbtt_FindGlyphIndex(m_info.get(), Has(character) ? static_cast<int>(character) : '?');
}

float Font::Measure(char32_t character) const {
    int advance = 0;
    stbtt_GetGlyphHMetrics(m_info.get(), GlyphOf(character), &advance, nullptr);
    return static_cast<float>(advance) * m_em;
}

float Font::Advance(char32_t character) const {
    return character < kAscii ? m_advances[character] : Measure(character);
}

float Font::Kerning(char32_t first, char32_t second) const {
    if (first >= kAscii || second >= kAscii) return 0;
    // One row of 128 per first character: A (65) before V (86) is cell 65 * 128 + 86 = 8406. A
    // pair without kerning is stored as 0, so it is not looked up again.
    float& kerning = m_kerning[first * kAscii + second];
    if (std::isnan(kerning)) {
        kerning = static_cast<float>(stbtt_GetGlyphKernAdvance(m_info.get(), GlyphOf(first), GlyphOf(second))) * m_em;
    }
    return kerning;
}

Font::Raster Font::Rasterise(char32_t character, float pixelsAcross, float pixelsDown) const {
    const int glyph = GlyphOf(character);
    const float scaleX = pixelsAcross * m_em;
    const float scaleY = pixelsDown * m_em;
    Raster raster;
    int right = 0;
    int bottom = 0;
    stbtt_GetGlyphBitmapBox(m_info.get(), glyph, scaleX, scaleY, &raster.left, &raster.top, &right, &bottom);
    raster.width = right - raster.left;
    raster.height = bottom - raster.top;
    raster.coverage.resize(static_cast<size_t>(raster.width) * raster.height);
    stbtt_MakeGlyphBitmap(m_info.get(), raster.coverage.data(), raster.width, raster.height, raster.width, scaleX,
                          scaleY, glyph);
    return raster;
}

}  // namespace marrowick
