// The button that starts burst mode. During the cooldown it is grey and silent, and shows the time left.
#pragma once

#include "display/Clip.h"
#include "display/TextField.h"
#include "ui/kit/Controls.h"

namespace marrowick {

class PremiumButton : public Clip {
public:
    explicit PremiumButton(const Blueprint& blueprint);

    // May be called in every frame: only a change does anything.
    void OnCooldown(bool on);
    bool IsOnCooldown() const { return m_onCooldown; }
    TextField& GetTimerText() { return m_txtTimer; }

    Action eventButtonPressed;
    Action eventButtonPressedOnCooldown;

private:
    // False during the cooldown, when the look stays as it is.
    bool ShowLook(std::string_view label);

    Clip& m_burstButton = Child("burstButton");
    TextField& m_txtTimer = Child<TextField>("cooldown/txtTimer");
    bool m_onCooldown = false;
};

}  // namespace marrowick
