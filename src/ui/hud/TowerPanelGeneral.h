// The five generals as a row of buttons, of which at most one is marked. Marking one puts its bonus in force.
#pragma once

#include "ui/hud/TowerPanel.h"
#include "ui/kit/Controls.h"

namespace marrowick {

struct GeneralData;

// Its instance name is the key of its general. While marked it ignores the pointer.
class TowerPanelGeneralButton : public Clip {
public:
    explicit TowerPanelGeneralButton(const Blueprint& blueprint);

    void Select();
    void Unselected();

    Action eventButtonPressed;

private:
    void ShowLook(std::string_view label);

    const GeneralData& m_generalData;
    Clip& m_icon = Child("generalIcon");
    bool m_selected = false;
};

class TowerPanelGeneral : public TowerSubPanel {
public:
    explicit TowerPanelGeneral(const Blueprint& blueprint);

    // Marks the saved general, if there is one.
    void Init();
    void SelectGeneral(TowerPanelGeneralButton& button);

private:
    TowerPanelGeneralButton* m_currentlySelected = nullptr;
};

}  // namespace marrowick
