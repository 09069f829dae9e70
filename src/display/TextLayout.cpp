/*
 * Reads text into glyphs, then tries sizes until the lines fit, and finally places them. Arrange
 * drives it all: Read fills m_glyphs once, BreakLines rebuilds m_lines for each size, and
 * PlaceLines runs once at the end. Until that last step a glyph's x is in ems from the start of
 * its line; afterwards it is in the box's space, so PlaceLines cannot be run twice on the same
 * lines.
 */
#include "display/TextLayout.h"

#include <charconv>
#include <limits>

#include "display/Font.h"
#include "platform/Utf8.h"

namespace marrowick {
namespace {

constexpr double kCapHeight = 0.7;  // ems
constexpr double kShrinkStep = 0.95;
constexpr double kSmallestShare = 0.3;

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

char32_t TakeMarkupCharacter(std::string_view& text) {
    constexpr std::pair<std::string_view, char> kSpellings[] = {
        {"<br>", '\n'}, {"<br/>", '\n'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};
    for (const auto& [spelling, character] : kSpellings) {
        if (Take(text, spelling)) return character;
    }
    return TakeCharacter(text);
}

// Works on a copy and moves `text` on only once the colour has parsed, so a malformed tag is left
// for the caller to show as characters.
std::optional<Color> TakeFontTag(std::string_view& text) {
    std::string_view rest = text;
    if (!Take(rest, "<font color='") && !Take(rest, "<font color=\"")) return std::nullopt;
    const size_t end = rest.find('>');
    if (end == std::string_view::npos || end == 0) return std::nullopt;
    // Leaves out the quote before the '>': in "#FF0000'>" the '>' is at 8 and the first 7
    // characters are the colour.
    const std::optional<Color> color = ParseColor(rest.substr(0, end - 1));
    if (color) text = rest.substr(end + 1);
    return color;
}

double Share(TextStyle::Align align) { return static_cast<int>(align) / 2.0; }

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (!Take(text, "#") || (text.size() != 6 && text.size() != 8)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping early means a character that is no hex digit.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
    // With eight digits the last two are the alpha: FF000080 gives the colour FF0000 and 128 /
    // 255, about 0.5.
    return text.size() == 6 ? Color::Rgb(bits) : Color::Rgb(bits >> 8, (bits & 0xFF) / 255.0);
}

void TextLayout::Arrange(std::string_view text, bool markup, const TextStyle& style, const Rect& box) {
    Read(text, markup, style);
    // A size of 20 goes to 19, then 18.05, and so on; the first size below 6 is taken whether it
    // fits or not.
    for (m_size = style.size;; m_size *= kShrinkStep) {
        const float limit = style.wrap ? static_cast<float>(box.width / m_size) : std::numeric_limits<float>::max();
        const float widest = BreakLines(limit);
        m_extent = {widest * m_size, static_cast<double>(m_lines.size()) * style.leading * m_size};
        // A single line may be taller than the box, so height alone never shrinks it.
        const bool fits = m_extent.x <= box.width && (m_lines.size() == 1 || m_extent.y <= box.height);
        if (fits || style.overflow == TextStyle::Overflow::Cut || m_size < style.size * kSmallestShare) break;
    }
    PlaceLines(style, box);
}

void TextLayout::Read(std::string_view text, bool markup, const TextStyle& style) {
    constexpr size_t kUsualLength = 16;  // so that a counter does not allocate when it gains a digit
    m_glyphs.clear();
    m_glyphs.reserve(kUsualLength);
    const Font* font = style.font;
    Color color = style.color;
    for (std::string_view rest = text; !rest.empty();) {
        // Counts bytes of the source, markup included: in "a&lt;b" the three glyphs have offsets
        // 0, 1 and 5.
        const size_t offset = text.size() - rest.size();
        if (!markup || (rest.front() != '<' && rest.front() != '&')) {
            m_glyphs.push_back({TakeCharacter(rest), font, color, offset});
        } else if (Take(rest, "<b>")) {
            font = style.font->bold;
        } else if (Take(rest, "</b>")) {
            font = style.font;
        } else if (const std::optional<Color> tagged = TakeFontTag(rest)) {
            color = *tagged;
        } else if (Take(rest, "</font>")) {
            // Tags do not nest: closing an inner one also goes back to the style's colour, not the
            // outer tag's.
            color = style.color;
        } else {
            m_glyphs.push_back({TakeMarkupCharacter(rest), font, color, offset});
        }
    }
}

// Leaves each glyph's x in ems from the start of its line.
float TextLayout::BreakLines(float limit) {
    m_lines.clear();
    float widest = 0;
    // The <= gives empty text one line, and text that ends in a newline an empty last one. The + 1
    // skips the space or newline that the line ended at.
    for (size_t first = 0; first <= m_glyphs.size(); first = m_lines.back().end + 1) {
        Line line{first, first, 0};
        std::optional<Line> atLastSpace;
        for (; line.end < m_glyphs.size() && m_glyphs[line.end].character != '\n'; ++line.end) {
            Glyph& glyph = m_glyphs[line.end];
            // Noted before the space is added, so a line broken here does not count its width.
            // With advances of 1 and a limit of 4, "ab cd" reaches 5 at the 'd' and falls back to
            // "ab", width 2.
            if (glyph.character == ' ') atLastSpace = line;
            if (line.end > first) line.width += glyph.font->Kerning(m_glyphs[line.end - 1].character, glyph.character);
            glyph.x = line.width;
            line.width += glyph.font->Advance(glyph.character);
            // A word with no space before it on its line runs past the limit unbroken.
            if (line.width > limit && atLastSpace) {
                line = *atLastSpace;
                break;
            }
        }
        m_lines.push_back(line);
        widest = std::max(widest, line.width);
    }
    return widest;
}

void TextLayout::PlaceLines(const TextStyle& style, const Rect& box) {
    const double lineHeight = style.leading * m_size;
    // Centres the capitals in the line: at size 20 and leading 1.2 the line is 24 high and a
    // capital 14, so the baseline lies 19 down.
    double baseline = box.y + (box.height - m_extent.y) * Share(style.valign) + (lineHeight + kCapHeight * m_size) / 2;
    for (const Line& line : m_lines) {
        // A line wider than the box starts at its left edge, whatever the alignment.
        const double left = box.x + std::max(box.width - line.width * m_size, 0.0) * Share(style.align);
        for (size_t i = line.first; i < line.end; ++i) {
            m_glyphs[i].x = static_cast<float>(left + m_glyphs[i].x * m_size);
            m_glyphs[i].y = static_cast<float>(baseline);
        }
        baseline += lineHeight;
    }
}

std::string TextLayout::PlainText(size_t end) const {
    std::string text;
    for (const Glyph& glyph : m_glyphs) {
        if (glyph.offset < end) AppendCharacter(text, glyph.character);
    }
    return text;
}

std::string TextLayout::Missing() const {
    std::string missing;
    for (const Glyph& glyph : m_glyphs) {
        if (glyph.character > ' ' && !glyph.font->Has(glyph.character)) AppendCharacter(missing, glyph.character);
    }
    return missing;
}

}  // namespace marrowick
