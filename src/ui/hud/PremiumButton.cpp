/*
 * Routes pointer events through ShowLook, whose result tells each handler whether the button is
 * live. OnCooldown switches that state and both timelines.
 */
#include "ui/hud/PremiumButton.h"

namespace marrowick {
namespace {

const Behaviour<PremiumButton> kPremiumButton("PremiumButton");

}  // namespace

PremiumButton::PremiumButton(const Blueprint& blueprint) : Clip(blueprint) {
    Child("cooldown").SetMouseChildren(false);
    On(Pointer::Click, [this] {
        // During the cooldown a click goes to the other action, without a sound.
        if (!ShowLook("idle")) return Perform(eventButtonPressedOnCooldown);
        PlayPressSound();
        Perform(eventButtonPressed);
    });
    On(Pointer::Enter, [this] {
        if (ShowLook("hover")) PlayEnterSound();
    });
    On(Pointer::Leave, [this] { ShowLook("idle"); });
    On(Pointer::Down, [this] { ShowLook("down"); });
}

void PremiumButton::OnCooldown(bool on) {
    if (std::exchange(m_onCooldown, on) == on) return;
    // Set directly, because m_onCooldown has already changed and ShowLook would refuse the
    // cooldown look.
    m_burstButton.GotoAndStop(on ? "cooldown" : "idle");
    GotoAndPlay(on ? "show" : "hide");
}

bool PremiumButton::ShowLook(std::string_view label) {
    if (!m_onCooldown) m_burstButton.GotoAndPlay(label);
    return !m_onCooldown;
}

}  // namespace marrowick
