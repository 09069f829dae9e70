/*
 * Turns drags of the thumb into a fraction. A press records the pointer's height, each Update
 * moves the thumb by the pointer's travel since the last reading, and GetPercent derives the
 * fraction from the thumb's place.
 */
#include "ui/kit/WindowScroll.h"

#include "display/Stage.h"

namespace marrowick {
namespace {

const Behaviour<WindowScroll> kWindowScroll("WindowScroll");

}  // namespace

WindowScroll::WindowScroll(const Blueprint& blueprint) : Clip(blueprint) {
    const auto& track = Child<DisplayObject>("scrollbg");
    // A track of 200 with a thumb of 40 leaves a travel of 160, so the thumb's centre keeps within
    // 80 of the track's.
    const double travel = std::max(track.Height() - m_thumb.Height(), 0.0);
    m_minimum = track.Y() - travel / 2;
    m_maximum = track.Y() + travel / 2;
    m_thumb.SetY(m_minimum);

    m_thumb.On(Pointer::Down, [this](const PointerEvent& event) {
        m_lastPositionY = event.position.y;
        m_scrolling = true;
    });
    Stage::Current().On(Pointer::Up, *this, [this] {
        Update(0);  // a quick flick may end before the next frame
        m_scrolling = false;
    });
}

void WindowScroll::Update(double /*t*/) {
    if (!m_scrolling) return;
    const double y = Stage::Current().PointerPosition().y;
    m_thumb.SetY(std::clamp(m_thumb.Y() + y - std::exchange(m_lastPositionY, y), m_minimum, m_maximum));
}

double WindowScroll::GetPercent() const {
    // Without any travel the answer is 0, which avoids a division by zero.
    return m_maximum > m_minimum ? (m_thumb.Y() - m_minimum) / (m_maximum - m_minimum) : 0;
}

}  // namespace marrowick
