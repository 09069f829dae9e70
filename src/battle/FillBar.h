// A bar whose child "progress" shows a fraction: an enemy's health, or a building's progress.
#pragma once

#include "display/Clip.h"

namespace marrowick {

class FillBar : public Clip {
public:
    using Clip::Clip;

    void Update(double fraction) { m_progress.SetWidth(m_fullWidth * fraction); }

private:
    DisplayObject& m_progress = Child<DisplayObject>("progress");
    const double m_fullWidth = m_progress.Width();
};

}  // namespace marrowick
