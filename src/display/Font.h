// An embedded typeface. Measures are in ems, so that text is laid out alike at every resolution.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stbtt_fontinfo;

namespace marrowick {

class Font {
public:
    // A glyph's coverage, placed from the pen's position on the baseline.
    struct Raster {
        int left = 0, top = 0, width = 0, height = 0;
        std::vector<std::uint8_t> coverage;
    };

    // Null when the bytes are no font.
    static std::unique_ptr<Font> Load(std::string bytes);
    explicit Font(std::string bytes);
    ~Font();

    bool Has(char32_t character) const;
    // A character that the font lacks is measured and drawn as a question mark.
    float Advance(char32_t character) const;
    float Kerning(char32_t first, char32_t second) const;
    Raster Rasterise(char32_t character, float pixelsAcross, float pixelsDown) const;

    const Font* bold = this;  // what <b> turns it into

private:
    static constexpr size_t kAscii = 128;

    int GlyphOf(char32_t character) const;
    float Measure(char32_t character) const;

    std::string m_bytes;
    std::unique_ptr<stbtt_fontinfo> m_info;
    float m_em = 0;
    std::array<float, kAscii> m_advances{};
    mutable std::vector<float> m_kerning;  // of ASCII pairs, not a number until first asked for
};

}  // namespace marrowick
