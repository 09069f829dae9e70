// The menu in the top right corner, and the group that holds it. The battle screen wires the menu's entries.
#pragma once

#include "ui/hud/AnchorNode.h"

namespace marrowick {

class MenuButtonAnimation : public Clip {
public:
    explicit MenuButtonAnimation(const Blueprint& blueprint);

    void ToggleMenu();
    void HideMenu();

private:
    bool m_menuVisible = false;
};

// Closes the menu whenever it slides out.
class UiLevelTopRight : public AnchorNode {
public:
    using AnchorNode::AnchorNode;

    MenuButtonAnimation& settingsAnimation = Child<MenuButtonAnimation>("settings");

private:
    void FrameScript(int frame) override;
};

}  // namespace marrowick
