// The texture of the glyphs in use, each rasterised at the size at which it appears on the screen. Its corner holds
// the white texels that plain colours are drawn with. When it is full it is emptied, and fills again with what is on
// show.
#pragma once

#include <map>
#include <tuple>

#include "display/Definitions.h"
#include "display/DrawList.h"
#include "display/Font.h"

namespace marrowick {

class GlyphAtlas {
public:
    static constexpr int kSize = 2048;
    static constexpr std::uint16_t kWhite = 2 * 65536 / kSize;  // both texture coordinates of a white texel

    // Sizes are kept to a few steps, so that a pinch does not rasterise on every frame.
    static float RoundSize(float pixels);

    // The glyph in ems, fattened by `outline` ems. Valid until the generation changes.
    const SpriteArt& Find(const Font& font, char32_t character, float pixels, float outline);

    // A glyph has found no room, and was given an empty image.
    bool Overflowed() const { return m_overflowed; }
    void Clear();
    int Generation() const { return m_generation; }
    LiveTexture& Texture() { return m_texture; }

private:
    using Key = std::tuple<const Font*, char32_t, float, float>;

    SpriteArt Store(const Font::Raster& raster, float pixelsAcross, float pixelsDown);

    LiveTexture m_texture{kSize, 2};
    std::map<Key, SpriteArt> m_glyphs;
    int m_x = 0;
    int m_rowTop = 0;
    int m_rowBottom = 0;
    int m_generation = 0;
    bool m_overflowed = false;
};

}  // namespace marrowick
