/*
 * Copies an image into a free cell of the stage's picture atlas and wraps it in a sprite. The
 * atlas keeps a weak pointer to the art and the Picture owns it, so a cell comes free by itself
 * when its picture goes.
 */
#include "display/Picture.h"

#include <algorithm>

#include "display/Stage.h"

namespace marrowick {

std::shared_ptr<Picture> Picture::From(const Image& image) {
    constexpr int kSize = PictureAtlas::kSize;
    constexpr int kCell = PictureAtlas::kCell;
    PictureAtlas& atlas = Stage::Current().Pictures();
    const auto cell = std::find_if(atlas.cells.begin(), atlas.cells.end(), [](const auto& c) { return c.expired(); });
    if (cell == atlas.cells.end() || image.width <= 0 || image.height <= 0) return nullptr;
    // Dividing avoids an overflow that multiplying the sizes could bring: 20000 bytes at a width
    // of 100 hold 20000 / 4 / 100 = 50 rows.
    if (image.pixels.size() / 4 / image.width < static_cast<size_t>(image.height)) return nullptr;

    const auto index = static_cast<int>(cell - atlas.cells.begin());
    // Cell 17 lies in column 1 of row 1, so both left and top are 64.
    const int left = index % PictureAtlas::kColumns * kCell;
    const int top = index / PictureAtlas::kColumns * kCell;
    const int width = std::min(image.width, kCell);
    const int height = std::min(image.height, kCell);
    atlas.texture.pixels.resize(static_cast<size_t>(kSize) * kSize * 4);
    for (size_t y = 0; y < static_cast<size_t>(height); ++y) {
        for (size_t x = 0; x < static_cast<size_t>(width); ++x) {
            // Takes the nearest pixel: at a width of 128, column 10 of the cell reads column 20 of
            // the image.
            const std::uint8_t* from =
                &image.pixels[(y * image.height / height * image.width + x * image.width / width) * 4];
            std::uint8_t* to = &atlas.texture.pixels[((top + y) * kSize + left + x) * 4];
            // Colours are stored multiplied by alpha: 200 at alpha 128 becomes 100.
            for (size_t channel = 0; channel < 3; ++channel)
                to[channel] = static_cast<std::uint8_t>(from[channel] * from[3] / 255);
            to[3] = from[3];
        }
    }
    atlas.texture.MarkDirty(top, top + height);

    // From texel centre to texel centre, so that no neighbour bleeds in.
    const auto centreOf = [](int texel) { return ToInt<std::uint16_t>((texel + 0.5) * 65535 / kSize); };
    auto art = std::make_shared<SpriteArt>(
        SpriteArt{{0, 0, static_cast<double>(image.width), static_cast<double>(image.height)},
                  kPictureTexture,
                  centreOf(left),
                  centreOf(top),
                  centreOf(left + width - 1),
                  centreOf(top + height - 1)});
    *cell = art;
    return std::make_shared<Picture>(std::move(art));
}

}  // namespace marrowick
