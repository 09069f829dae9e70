/*
 * Draws a sprite's art as one quad at its natural size, or as up to nine pieces once a size is
 * set. The current pose may replace the art. Bounds and drawing both go through Art and Stretched,
 * so the area that is measured is the one that is drawn.
 */
#include "display/Sprite.h"

#include "display/Library.h"
#include "display/Painter.h"
#include "display/Stage.h"
#include "platform/Format.h"

namespace marrowick {
namespace {

// The four lines that cut one axis of a sliced sprite, on the stage and in the texture.
struct Cuts {
    Cuts(double start, double length, double naturalLength, double border, int from, int to) {
        // The borders take at most half the length each, so on a very small sprite they meet
        // instead of crossing.
        const double shown = std::min(border, length / 2);
        // The border's share of the natural length gives its share of the texels. A border of 10
        // on art 40 long with texels 0 to 400 takes 100. Stretched to 120 from 0, the cuts are 0,
        // 10, 110, 120 on the stage and 0, 100, 300, 400 in the texture.
        const int texels = ToInt((to - from) * std::min(border / naturalLength, 0.5));
        at = {start, start + shown, start + length - shown, start + length};
        texture = {static_cast<std::uint16_t>(from), static_cast<std::uint16_t>(from + texels),
                   static_cast<std::uint16_t>(to - texels), static_cast<std::uint16_t>(to)};
    }

    std::array<double, 4> at{};
    std::array<std::uint16_t, 4> texture{};
};

}  // namespace

const SpriteArt& LibrarySprite(std::string_view name) {
    // Looks in the current stage's library, so a stage must exist before a sprite is made by name.
    const SpriteArt* art = Stage::Current().Assets().FindSprite(name);
    if (!art) Fail(Format("there is no sprite named {}", name));
    return *art;
}

Sprite::Sprite(std::string_view art) : m_definition{&LibrarySprite(art)} {}

const SpriteArt* Sprite::Art() const {
    const Pose* pose = CurrentPose();
    // The pose's art wins over the definition's; the result is null when neither has any.
    return pose && pose->art ? pose->art : m_definition.art;
}

Rect Sprite::Stretched(const SpriteArt& art) const {
    const Vector2 centre = art.bounds.Centre();
    // Each axis is decided alone: a size of 0 keeps the natural length, so {200, 0} stretches the
    // width only.
    const double width = m_definition.size.x > 0 ? m_definition.size.x : art.bounds.width;
    const double height = m_definition.size.y > 0 ? m_definition.size.y : art.bounds.height;
    // Art from 0 to 40 stretched to 100 reaches from -30 to 70, since its centre stays at 20.
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

std::optional<Rect> Sprite::LocalBounds() const {
    const SpriteArt* art = Art();
    return art ? std::optional(Stretched(*art)) : std::nullopt;
}

void Sprite::DrawContents(Painter& painter, const DrawState& state) {
    const SpriteArt* art = Art();
    if (!art) return;
    // Without a set size the slices play no part.
    if (m_definition.size == Vector2{}) return painter.AddImage(state.matrix, *art, state.paint->ink);

    const Rect box = Stretched(*art);
    const Cuts across(box.x, box.width, art->bounds.width, m_definition.slice.x, art->u0, art->u1);
    const Cuts down(box.y, box.height, art->bounds.height, m_definition.slice.y, art->v0, art->v1);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect cell{across.at[column], down.at[row], across.at[column + 1] - across.at[column],
                            down.at[row + 1] - down.at[row]};
            // Skips the outer cells of an axis without a border, and the middle when the borders
            // have met.
            if (cell.width <= 0 || cell.height <= 0) continue;
            const SpriteArt piece{cell,
                                  art->texture,
                                  across.texture[column],
                                  down.texture[row],
                                  across.texture[column + 1],
                                  down.texture[row + 1]};
            painter.AddImage(state.matrix, piece, state.paint->ink);
        }
    }
}

}  // namespace marrowick
