// A small image that arrived while the game ran, such as an avatar.
#pragma once

#include <memory>
#include <vector>

#include "display/DrawList.h"
#include "display/Sprite.h"
#include "platform/Host.h"

namespace marrowick {

// The texture that holds them, in cells of one size.
struct PictureAtlas {
    static constexpr int kSize = 1024;
    static constexpr int kCell = 64;
    static constexpr int kColumns = kSize / kCell;

    LiveTexture texture{kSize, 4};
    std::vector<std::weak_ptr<SpriteArt>> cells{static_cast<size_t>(kColumns) * kColumns};
};

class Picture : public Sprite {
public:
    // One unit to a pixel, with its origin at the top left. A large image keeps its size but loses detail. Null when
    // the image is empty or 256 pictures exist already.
    static std::shared_ptr<Picture> From(const Image& image);

    explicit Picture(std::shared_ptr<SpriteArt> art) : Sprite(SpriteDefinition{art.get()}), m_art(std::move(art)) {}

private:
    std::shared_ptr<SpriteArt> m_art;  // holds the cell
};

}  // namespace marrowick
