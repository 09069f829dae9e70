// Zooms and pans the world, between its own size and twice that, so that it always covers the stage.
#pragma once

#include <optional>

#include "display/DisplayObject.h"

namespace marrowick {

class Camera {
public:
    explicit Camera(DisplayObject& world) : m_world(world) {}

    // Multiplies the scale, keeping in place what lies under a point of the stage.
    void ApplyZoom(double factor, Vector2 about) { ZoomTo(m_world.ScaleX() * factor, about); }
    // Adds to the scale, about the stage's centre.
    void ApplyZoomWindows(double step);

    // A drag has to cover some distance before it pans, so that a tap may wobble.
    void onPanMouseDown(Vector2 pointer);
    void onPanMouseMove(Vector2 pointer);
    void onPanMouseUp();

private:
    void ZoomTo(double scale, Vector2 about);
    void KeepWorldInBounds(Vector2 position);

    DisplayObject& m_world;
    std::optional<Vector2> m_lastPointer;  // while the pointer is down
    bool m_panning = false;
};

}  // namespace marrowick
