// A picture from the library, as it is or stretched.
#pragma once

#include "display/DisplayObject.h"

namespace marrowick {

class Sprite : public DisplayObject {
public:
    explicit Sprite(const SpriteDefinition& definition) : m_definition(definition) {}
    // The program ends, naming it, when the library has no such sprite.
    explicit Sprite(std::string_view art);

    // Stretches the picture about its centre. Unlike a scale, this keeps sliced borders at their size.
    void Resize(Vector2 size) { m_definition.size = size; }

protected:
    std::optional<Rect> LocalBounds() const override;
    void DrawContents(Painter& painter, const DrawState& state) override;

private:
    const SpriteArt* Art() const;
    Rect Stretched(const SpriteArt& art) const;

    SpriteDefinition m_definition;
};

const SpriteArt& LibrarySprite(std::string_view name);

}  // namespace marrowick
