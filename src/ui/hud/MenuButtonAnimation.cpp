/*
 * Opens and closes the menu from its button, and closes it from the timeline of the group around
 * it.
 */
#include "ui/hud/MenuButtonAnimation.h"

#include "ui/kit/GameButton.h"

namespace marrowick {
namespace {

constexpr int kFirstFrameOut = 15;

const Behaviour<MenuButtonAnimation> kMenu("MenuButtonAnimation");
const Behaviour<UiLevelTopRight> kTopRight("UiLevelTopRight");

}  // namespace

MenuButtonAnimation::MenuButtonAnimation(const Blueprint& blueprint) : Clip(blueprint) {
    Child<GameButton>("btnMenu").eventButtonPressed = [this] { ToggleMenu(); };
}

void MenuButtonAnimation::ToggleMenu() {
    // The state flips at once, not when the animation ends, so a second press during the animation
    // reverses it.
    m_menuVisible = !m_menuVisible;
    GotoAndPlay(m_menuVisible ? "show" : "hide");
}

void MenuButtonAnimation::HideMenu() {
    if (m_menuVisible) ToggleMenu();
}

void UiLevelTopRight::FrameScript(int frame) {
    // HideMenu does nothing to a closed menu, so it does not play "hide" twice.
    if (frame == kFirstFrameOut) settingsAnimation.HideMenu();
}

}  // namespace marrowick
