/*
 * Keeps the list of fingers that are down and passes them on as a pointer or a pinch. m_pointing
 * is true only while a single finger, pressed with no other down, acts as the pointer.
 */
#include "hosts/desktop/Fingers.h"

#include <algorithm>

#include "shell/App.h"

namespace marrowick {

void Fingers::Press(Id id, Vector2 pixel) {
    m_down.push_back({id, pixel});
    if (m_down.size() > 1) return EndPointing();
    m_pointing = true;
    m_app.PressPointer(pixel);
}

void Fingers::Move(Id id, Vector2 pixel) {
    const auto finger = Find(id);
    if (finger == m_down.end()) return;
    // Measured before the finger's new place is stored: from 100 pixels apart to 150 is a pinch of
    // 1.5. Fingers on the same spot are left out, as their spread of 0 cannot be divided by.
    const double spreadBefore = m_down.size() > 1 ? Spread() : 0;
    finger->pixel = pixel;
    if (m_pointing) m_app.MovePointer(pixel);
    if (spreadBefore > 0) m_app.Pinch(Spread() / spreadBefore, (m_down[0].pixel + m_down[1].pixel) * 0.5);
}

void Fingers::Release(Id id, Vector2 pixel) {
    const auto finger = Find(id);
    if (finger == m_down.end()) return;
    m_down.erase(finger);
    // The release must come before EndPointing, which cancels the press.
    if (m_pointing) m_app.ReleasePointer(pixel);
    EndPointing();
}

void Fingers::Cancel() {
    m_down.clear();
    EndPointing();
}

std::vector<Fingers::Finger>::iterator Fingers::Find(Id id) {
    return std::find_if(m_down.begin(), m_down.end(), [id](const Finger& finger) { return finger.id == id; });
}

void Fingers::EndPointing() {
    if (!std::exchange(m_pointing, false)) return;
    m_app.CancelPress();
    m_app.RemovePointer();
}

}  // namespace marrowick
