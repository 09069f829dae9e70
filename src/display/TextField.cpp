/*
 * Keeps a box of text and arranges it only when needed: the setters mark the arrangement stale,
 * and Layout() redoes it when a measurement, the plain text or a drawing next asks. DrawContents
 * places the glyphs through Layout(), has FindLetters look up their atlas images, then runs
 * DrawLetters once for each pass. Both helpers read m_layout directly, so Layout() must have run
 * before them.
 */
#include "display/TextField.h"

#include <cmath>

#include "display/Library.h"
#include "display/Painter.h"
#include "display/Stage.h"
#include "platform/Format.h"

namespace marrowick {

const Font& LibraryFont(std::string_view name) {
    const Font* font = Stage::Current().Assets().FindFont(name);
    if (!font) Fail(Format("there is no font named {}", name));
    return *font;
}

TextField::TextField(const Rect& box, const TextStyle& style) : m_box(box) { SetStyle(style); }

void TextField::Write(std::string_view text, bool markup) {
    // Comes before the early return, so that even writing the same text again undoes a Reveal.
    m_revealed = std::string::npos;
    if (text == m_text && markup == m_markup) return;
    m_text = text;
    m_markup = markup;
    m_arranged = false;
}

void TextField::SetBox(const Rect& box) {
    m_box = box;
    m_arranged = false;
}

void TextField::SetStyle(const TextStyle& style) {
    m_style = style;
    // Read() follows the font's bold pointer without a check, so the style must hold a font from
    // here on.
    if (!m_style.font) m_style.font = &LibraryFont("text");
    m_arranged = false;
}

void TextField::SetColor(Color color) {
    // The colour is stored in each glyph during arranging, so a new one needs a new arrangement.
    if (std::exchange(m_style.color, color) != color) m_arranged = false;
}

const TextLayout& TextField::Layout() const {
    if (!std::exchange(m_arranged, true)) {
        m_layout.Arrange(m_text, m_markup, m_style, m_box);
        // The letters point into the layout's glyphs, which have just been refilled; a size of 0
        // makes FindLetters look them up again.
        m_letterPixels = 0;
    }
    return m_layout;
}

void TextField::FindLetters(GlyphAtlas& atlas, float pixels) {
    if (pixels == m_letterPixels && atlas.Generation() == m_letterGeneration) return;
    m_letterPixels = pixels;
    m_letterGeneration = atlas.Generation();
    m_letters.clear();
    m_letters.reserve(m_layout.Glyphs().capacity());
    // In ems of the style's own size, so the outline shrinks with the text: width 2 at size 20
    // gives 0.1.
    const auto outline = static_cast<float>(m_style.outlineWidth / m_style.size);
    for (const TextLayout::Glyph& glyph : m_layout.Glyphs()) {
        if (glyph.character <= ' ') continue;
        const double right = glyph.x + glyph.font->Advance(glyph.character) * m_layout.Size();
        const bool outside = right > m_box.Right() + 0.5 || glyph.y < m_box.y || glyph.y > m_box.Bottom();
        if (outside && m_style.overflow == TextStyle::Overflow::Cut) continue;
        const SpriteArt& face = atlas.Find(*glyph.font, glyph.character, pixels, 0);
        m_letters.push_back(
            {&glyph, &face, outline > 0 ? &atlas.Find(*glyph.font, glyph.character, pixels, outline) : &face});
    }
}

void TextField::DrawContents(Painter& painter, const DrawState& state) {
    if (m_text.empty()) return;
    FindLetters(painter.Glyphs(), GlyphAtlas::RoundSize(static_cast<float>(Layout().Size()) * state.magnification));
    // Back to front. The shadow takes the outline's image, which is the plain face when there is
    // no outline.
    if (m_style.shadow.a > 0) DrawLetters(painter, state, &Letter::outline, m_style.shadow, m_style.shadowOffset);
    if (m_style.outlineWidth > 0) DrawLetters(painter, state, &Letter::outline, m_style.outline);
    DrawLetters(painter, state, &Letter::face, std::nullopt);
}

// In one colour, or each in its own.
void TextField::DrawLetters(Painter& painter, const DrawState& state, const SpriteArt* Letter::*image,
                            std::optional<Color> color, Vector2 offset) const {
    constexpr float kSlant = -0.2F;
    const auto size = static_cast<float>(m_layout.Size());
    const Matrix box = state.matrix * Matrix{.tx = static_cast<float>(offset.x), .ty = static_cast<float>(offset.y)};
    const bool upright = box.b == 0;
    Matrix pen = box * Matrix{.a = size, .c = m_style.italic ? kSlant * size : 0, .d = size};
    Color inked = color.value_or(m_style.color);
    Ink ink = state.paint->InkFor(inked);
    for (const Letter& letter : m_letters) {
        const TextLayout::Glyph& glyph = *letter.glyph;
        // Glyphs stand in the order of their offsets, so nothing after this one is revealed
        // either.
        if (glyph.offset >= m_revealed) break;
        if (!color && glyph.color != inked) ink = state.paint->InkFor(inked = glyph.color);
        pen.tx = box.a * glyph.x + box.c * glyph.y + box.tx;
        pen.ty = box.b * glyph.x + box.d * glyph.y + box.ty;
        if (upright) pen.ty = std::nearbyint(pen.ty);  // a baseline between pixels blurs
        painter.AddImage(pen, *(letter.*image), ink);
    }
}

}  // namespace marrowick
