#include "battle/entities/Trail.h"

#include <algorithm>
#include <cmath>

#include "display/Container.h"
#include "display/Painter.h"
#include "display/Sprite.h"
#include "platform/Format.h"

namespace marrowick {

Trail::Trail(const Look& look) : m_look(look), m_art(LibrarySprite("effects/trail")) {
    SetInteractive(false);
    if (look.places < 2 || look.places > kPlaces || look.framesApart < 1) Fail("a trail of that look cannot be drawn");
}

void Trail::Restart(Vector2 place) {
    m_places[0] = place;
    m_count = 1;
    m_framesSincePlace = 0;
}

void Trail::Follow(Vector2 place) {
    // The front is always the shot itself; the places behind it are those it passed every so many frames.
    if (m_count == 1 || ++m_framesSincePlace >= m_look.framesApart) {
        std::copy_backward(m_places.begin(), m_places.begin() + m_look.places - 1, m_places.begin() + m_look.places);
        m_count = std::min(m_count + 1, m_look.places);
        m_framesSincePlace = 0;
    }
    m_places[0] = place;
}

void Trail::DrawContents(Painter& painter, const DrawState& state) {
    const Container* shot = Parent();
    if (!shot || m_count < 2 || m_places[0] == m_places[m_count - 1]) return;

    // From the shot's parent to the screen: what the state holds, less the shot's own place, turn and scale. The
    // world is never sheared, so the trail is laid out on the screen, with its width scaled alike.
    const Matrix toScreen = state.matrix * shot->Transform().Inverse();
    const float scale = std::sqrt(std::abs(toScreen.a * toScreen.d - toScreen.b * toScreen.c));
    std::array<std::array<float, 2>, kPlaces> places;
    for (size_t age = 0; age < m_count; ++age) {
        const Vector2 place = toScreen.Apply(m_places[age]);
        places[age] = {static_cast<float>(place.x), static_cast<float>(place.y)};
    }

    Ink ink = state.paint->InkFor(m_look.color);
    ink.texture = m_art.texture;
    const std::uint16_t u = (m_art.u0 + m_art.u1) / 2;
    const auto alpha = static_cast<float>(ink.multiplier[3]);
    const auto halfWidth = static_cast<float>(m_look.width / 2) * scale;
    const auto last = static_cast<float>(m_count - 1);

    // Each place gets a pair of corners across the flight, nearer together and fainter the older it is.
    std::array<std::array<Vertex, 2>, kPlaces> edges;
    for (size_t age = 0; age < m_count; ++age) {
        const float share = 1 - static_cast<float>(age) / last;
        const auto& ahead = places[age == 0 ? 0 : age - 1];
        const auto& behind = places[std::min(age + 1, m_count - 1)];
        const float alongX = ahead[0] - behind[0];
        const float alongY = ahead[1] - behind[1];
        const float length = std::sqrt(alongX * alongX + alongY * alongY);
        const float reach = length > 0 ? halfWidth * share / length : 0;
        const float acrossX = -alongY * reach;
        const float acrossY = alongX * reach;
        ink.multiplier[3] = static_cast<std::uint16_t>(alpha * share);
        const auto& [x, y] = places[age];
        edges[age] = {{{x + acrossX, y + acrossY, u, m_art.v0, ink}, {x - acrossX, y - acrossY, u, m_art.v1, ink}}};
    }
    for (size_t age = 0; age + 1 < m_count; ++age) {
        if (m_places[age] == m_places[age + 1]) continue;
        painter.AddQuad() = {edges[age][0], edges[age + 1][0], edges[age + 1][1], edges[age][1]};
    }
}

}  // namespace marrowick
