/*
 * Sorts SDL's events into pointer, pinch and key input for the game. Fingers go through m_fingers,
 * and so does the mouse on the mobile edition; otherwise the mouse drives the pointer directly.
 * Every position is first turned into a pixel of the drawable picture, whichever unit SDL reports
 * it in.
 */
#include "hosts/desktop/Input.h"

#include <cmath>

#include "hosts/desktop/KeyCodes.h"
#include "shell/App.h"

namespace marrowick {

namespace {

// The mouse shares the list with real fingers, so its button held down beside one touch makes a
// pinch.
constexpr Fingers::Id kMouseFinger = -1;
constexpr double kZoomPerNotch = 1.1;

}  // namespace

void Input::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (m_mobile) {
                // With no button held this finger is not down, and the movement is ignored: a
                // finger cannot hover.
                m_fingers.Move(kMouseFinger, PixelAt(event.motion.x, event.motion.y));
            } else {
                m_app.MovePointer(PixelAt(event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
        case SDL_MOUSEWHEEL:
            if (!m_mobile) break;
            // Two notches up zoom by 1.21 and one down by about 0.91. A smooth wheel's fractions
            // of a notch work too.
            m_app.Pinch(std::pow(kZoomPerNotch, event.wheel.preciseY), PixelAt(event.wheel.mouseX, event.wheel.mouseY));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats the key-down event while a key is held, and the repeats are passed on as
            // well.
            if (const auto code = KeyCodeOf(event.key.keysym)) m_app.ChangeKey(*code, event.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE && !m_mobile) m_app.RemovePointer();
            break;
        default: break;
    }
}

void Input::HandleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vector2 pixel = PixelAt(event.x, event.y);
    const bool down = event.state == SDL_PRESSED;
    if (m_mobile) {
        down ? m_fingers.Press(kMouseFinger, pixel) : m_fingers.Release(kMouseFinger, pixel);
    } else {
        down ? m_app.PressPointer(pixel) : m_app.ReleasePointer(pixel);
    }
}

void Input::HandleFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad reports its fingers too, but they are not on the picture.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives fingers as shares of the window from 0 to 1, but the mouse in window units.
    const Vector2 pixel = PixelAtShare(event.x, event.y);
    if (event.type == SDL_FINGERDOWN) m_fingers.Press(event.fingerId, pixel);
    if (event.type == SDL_FINGERMOTION) m_fingers.Move(event.fingerId, pixel);
    if (event.type == SDL_FINGERUP) m_fingers.Release(event.fingerId, pixel);
}

Vector2 Input::PixelAtShare(double x, double y) const {
    // Asked for anew each time, so a resized window needs no notice here.
    SDL_Point size;
    SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
    return {x * size.x, y * size.y};
}

Vector2 Input::PixelAt(int x, int y) const {
    SDL_Point size;
    SDL_GetWindowSize(m_window, &size.x, &size.y);
    // On a screen of double density, x = 200 in a window 800 wide is a share of 0.25, and so pixel
    // 400 of 1600. Without the casts, the division of whole numbers would cut that share to 0.
    return PixelAtShare(static_cast<double>(x) / size.x, static_cast<double>(y) / size.y);
}

}  // namespace marrowick
