/*
 * Zooming and dragging both end in one clamp on the world's position. A zoom also ends the
 * panning, so a drag that goes on has to pass the threshold again.
 */
#include "battle/Camera.h"

#include <cmath>

#include "shell/Game.h"

namespace marrowick {
namespace {

constexpr double kLargestScale = 2;
constexpr double kPanThreshold = 100;

Vector2 WholeUnits(Vector2 point) { return {std::trunc(point.x), std::trunc(point.y)}; }

}  // namespace

void Camera::ApplyZoomWindows(double step) { ZoomTo(m_world.ScaleX() + step, Game::kStageCentre); }

void Camera::ZoomTo(double scale, Vector2 about) {
    const Vector2 inWorld = (about - m_world.Position()) * (1 / m_world.ScaleX());
    m_world.SetScale(std::clamp(scale, 1.0, kLargestScale));
    KeepWorldInBounds(about - inWorld * m_world.ScaleX());
    m_panning = false;
}

void Camera::KeepWorldInBounds(Vector2 position) {
    // At scale 1.5 this is -0.5, so x may run from minus half the stage's width to 0.
    const double spare = 1 - m_world.ScaleX();
    m_world.MoveTo({std::clamp(position.x, Game::STAGE_WIDTH * spare, 0.0),
                    std::clamp(position.y, Game::STAGE_HEIGHT * spare, 0.0)});
}

void Camera::onPanMouseDown(Vector2 pointer) { m_lastPointer = WholeUnits(pointer); }

void Camera::onPanMouseMove(Vector2 pointer) {
    if (!m_lastPointer) return;
    const Vector2 move = WholeUnits(pointer) - *m_lastPointer;
    if (!m_panning && move.Length() <= kPanThreshold) return;
    // The move that crosses the threshold only starts the panning; applying it too would make the
    // world jump.
    if (std::exchange(m_panning, true)) KeepWorldInBounds(m_world.Position() + move);
    m_lastPointer = WholeUnits(pointer);
}

void Camera::onPanMouseUp() {
    m_lastPointer.reset();
    m_panning = false;
}

}  // namespace marrowick
