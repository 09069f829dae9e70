#include "battle/entities/Trail.h"

#include <algorithm>

#include "display/Container.h"
#include "display/Painter.h"
#include "display/Sprite.h"

namespace marrowick {

Trail::Trail(const Look& look) : m_look(look), m_art(LibrarySprite("effects/trail")) { SetInteractive(false); }

void Trail::Restart(Vector2 place) {
    m_places[0] = place;
    m_count = 1;
}

void Trail::Follow(Vector2 place) {
    std::copy_backward(m_places.begin(), m_places.end() - 1, m_places.end());
    m_places[0] = place;
    m_count = std::min(m_count + 1, kPlaces);
}

void Trail::DrawContents(Painter& painter, const DrawState& state) {
    const Container* shot = Parent();
    if (!shot || m_count < 2 || m_places[0] == m_places[m_count - 1]) return;

    // From the shot's parent to the screen: what the state holds, less the shot's own place, turn and scale.
    const Matrix toScreen = state.matrix * shot->Transform().Inverse();
    Ink ink = state.paint->InkFor(m_look.color);
    ink.texture = m_art.texture;
    const std::uint16_t u = (m_art.u0 + m_art.u1) / 2;
    const auto alpha = static_cast<float>(ink.multiplier[3]);

    // Each place gets a pair of corners across the flight, nearer together and fainter the older it is.
    std::array<std::array<Vertex, 2>, kPlaces> edges;
    for (size_t age = 0; age < m_count; ++age) {
        const double share = 1 - static_cast<double>(age) / static_cast<double>(m_count - 1);
        const Vector2 along = m_places[age == 0 ? 0 : age - 1] - m_places[std::min(age + 1, m_count - 1)];
        const Vector2 half = Vector2{-along.y, along.x}.Normalised() * (m_look.width / 2 * share);
        ink.multiplier[3] = static_cast<std::uint16_t>(alpha * share + 0.5);
        const Vector2 left = toScreen.Apply(m_places[age] + half);
        const Vector2 right = toScreen.Apply(m_places[age] - half);
        edges[age] = {{{static_cast<float>(left.x), static_cast<float>(left.y), u, m_art.v0, ink},
                       {static_cast<float>(right.x), static_cast<float>(right.y), u, m_art.v1, ink}}};
    }
    for (size_t age = 0; age + 1 < m_count; ++age) {
        if (m_places[age] == m_places[age + 1]) continue;
        painter.AddQuad() = {edges[age][0], edges[age + 1][0], edges[age + 1][1], edges[age][1]};
    }
}

}  // namespace marrowick
