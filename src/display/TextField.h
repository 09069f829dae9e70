// A box of text. The text reads back exactly as it was written; writing the same text again costs next to nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "display/DisplayObject.h"
#include "display/TextLayout.h"

namespace marrowick {

class GlyphAtlas;

class TextField : public DisplayObject {
public:
    TextField(const Rect& box, const TextStyle& style);

    // Shown as it stands: the only safe way to show text from outside.
    void SetText(std::string_view text) { Write(text, false); }
    // With <b> and <font color='#RRGGBB'>.
    void SetMarkup(std::string_view markup) { Write(markup, true); }
    // Keeps only the first bytes of the text, each word where it will stand once all is revealed. Writing undoes it.
    void Reveal(size_t bytes) { m_revealed = bytes; }

    std::string_view Text() const { return std::string_view(m_text).substr(0, m_revealed); }
    std::string PlainText() const { return Layout().PlainText(m_revealed); }
    // The size of the text itself, wherever it stands in the box.
    double TextWidth() const { return Layout().Extent().x; }
    double TextHeight() const { return Layout().Extent().y; }
    const TextLayout& Layout() const;

    const Rect& Box() const { return m_box; }
    void SetBox(const Rect& box);
    const TextStyle& Style() const { return m_style; }
    void SetStyle(const TextStyle& style);
    void SetColor(Color color);

protected:
    std::optional<Rect> LocalBounds() const override { return m_box; }
    void DrawContents(Painter& painter, const DrawState& state) override;

private:
    struct Letter {
        const TextLayout::Glyph* glyph;
        const SpriteArt* face;
        const SpriteArt* outline;
    };

    void Write(std::string_view text, bool markup);
    void FindLetters(GlyphAtlas& atlas, float pixels);
    void DrawLetters(Painter& painter, const DrawState& state, const SpriteArt* Letter::*image,
                     std::optional<Color> color, Vector2 offset = {}) const;

    Rect m_box;
    TextStyle m_style;
    std::string m_text;
    bool m_markup = false;
    size_t m_revealed = std::string::npos;

    mutable TextLayout m_layout;
    mutable bool m_arranged = false;
    // The atlas's images of the layout's glyphs, good for one size and one generation of the atlas.
    std::vector<Letter> m_letters;
    mutable float m_letterPixels = 0;
    int m_letterGeneration = 0;
};

// The library's font of that name: "text", "caption" or "title", or an alias that the clips give one.
const Font& LibraryFont(std::string_view name);

}  // namespace marrowick
