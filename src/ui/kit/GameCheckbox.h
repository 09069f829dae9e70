// The two controls that keep a state: a checkbox, and a button that toggles between two pictures.
#pragma once

#include <string>

#include "display/Clip.h"
#include "display/TextField.h"
#include "ui/kit/Controls.h"

namespace marrowick {

// Its art has the labels "idle", "hover", "down" and "click", the tick "check", and may have the hints "tf" and
// "tfDescription", which show under the pointer.
class GameCheckbox : public Clip {
public:
    explicit GameCheckbox(const Blueprint& blueprint);

    // Shows or hides the tick, and does nothing else.
    void Enable(bool on);

    Action eventButtonPressed;  // runs before the tick is flipped
    bool checkEnabled = false;

private:
    void ShowHints(bool show);

    DisplayObject& m_check = Child<DisplayObject>("check");
    const std::array<DisplayObject*, 2> m_hints{FindChild<DisplayObject>("tf"),
                                                FindChild<DisplayObject>("tfDescription")};
};

class GameToggleButton : public Clip {
public:
    explicit GameToggleButton(const Blueprint& blueprint);

    // The hint shows the description of the state that a click leads to.
    void Init(std::string description0, std::string description1);
    void SetState(int state);
    int GetState() const { return m_currentState; }

    Action eventButtonPressed;  // runs before the state changes

private:
    void Hover(bool over);

    TextField& m_hint = Child<TextField>("txtDescription");
    Clip& m_image = Child("image");
    Clip& m_hover = Child("hover");
    int m_currentState = 0;
    std::string m_description0;
    std::string m_description1;
};

}  // namespace marrowick
