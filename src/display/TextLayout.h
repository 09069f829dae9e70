// Turns text into placed glyphs: markup, kerning, wrapping, alignment and fitting. It keeps its memory between texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/Definitions.h"

namespace marrowick {

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);

class TextLayout {
public:
    struct Glyph {
        char32_t character;
        const Font* font;
        Color color;
        size_t offset;  // of its first byte in the text
        float x = 0;    // the pen's position on the baseline, in the box's space
        float y = 0;
    };

    // Markup is <b>, <font color='#RRGGBB'> and <br>, with &lt;, &gt; and &amp;. Anything else stands for itself.
    void Arrange(std::string_view text, bool markup, const TextStyle& style, const Rect& box);

    const std::vector<Glyph>& Glyphs() const { return m_glyphs; }
    // The style's size, or less where the text had to shrink.
    double Size() const { return m_size; }
    Vector2 Extent() const { return m_extent; }
    // The characters before a byte of the text, without the markup.
    std::string PlainText(size_t end = std::string::npos) const;
    // The characters that their font cannot draw.
    std::string Missing() const;

private:
    struct Line {
        size_t first;
        size_t end;
        float width;  // in ems
    };

    void Read(std::string_view text, bool markup, const TextStyle& style);
    // Gives the widest line, in ems.
    float BreakLines(float limit);
    void PlaceLines(const TextStyle& style, const Rect& box);

    std::vector<Glyph> m_glyphs;
    std::vector<Line> m_lines;
    double m_size = 0;
    Vector2 m_extent;
};

}  // namespace marrowick
