// An upright scrollbar whose thumb "scroll" is dragged along the track "scrollbg". Both have their origin at their
// centre. The window that owns it calls Update in every frame.
#pragma once

#include "display/Clip.h"

namespace marrowick {

class WindowScroll : public Clip {
public:
    explicit WindowScroll(const Blueprint& blueprint);

    void Update(double t);
    // From 0 at the top to 1 at the bottom.
    double GetPercent() const;

private:
    Clip& m_thumb = Child("scroll");
    double m_minimum;
    double m_maximum;
    double m_lastPositionY = 0;
    bool m_scrolling = false;
};

}  // namespace marrowick
