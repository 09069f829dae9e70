// Gives the game the window's mouse, keys and fingers. On the mobile edition the mouse acts as a finger, and its wheel
// as a pinch.
#pragma once

#include <SDL.h>

#include "hosts/desktop/Fingers.h"

namespace marrowick {

class Input {
public:
    Input(App& app, SDL_Window* window, bool mobile) : m_app(app), m_fingers(app), m_window(window), m_mobile(mobile) {}

    // Other events are ignored.
    void Handle(const SDL_Event& event);
    // Ends whatever is pressed, without a click.
    void Cancel() { m_fingers.Cancel(); }

private:
    void HandleButton(const SDL_MouseButtonEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    // From shares of the window's sides, and from the window's own units, which are larger on a dense screen.
    Vector2 PixelAtShare(double x, double y) const;
    Vector2 PixelAt(int x, int y) const;

    App& m_app;
    Fingers m_fingers;
    SDL_Window* m_window;
    bool m_mobile;
};

}  // namespace marrowick
