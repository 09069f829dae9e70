// The build panel of an empty slot: a card for each kind of tower, which is lit, dark while it cannot be paid for, or
// locked until the palace is high enough.
#pragma once

#include <vector>

#include "display/TextField.h"
#include "ui/hud/TowerPanel.h"

namespace marrowick {

class TowerPanelIconEmpty : public Clip {
public:
    explicit TowerPanelIconEmpty(const Blueprint& blueprint);

    // Grows with every tower of the kind that stands.
    int GetTowerCost() const;
    void Refresh();

    void eventMouseOver();
    void eventMouseOut();
    void eventMouseDown();
    void mouseClick();

    const std::string_view towerDataName = Property("towerDataName");
    const int requiredLevel;  // of the palace

private:
    void FirstAddedToStage() override { UseInspectables(); }
    void UseInspectables();

    const TowerData& m_towerData;
    Clip& m_btnBuy = Child("btnBuy");
    Clip& m_requiredText = Child("requiredText");
    int m_shownCost = -1;
    bool m_canBuy = true;
};

class TowerPanelEmpty : public TowerSubPanel {
public:
    explicit TowerPanelEmpty(const Blueprint& blueprint);

    void Setup(Tower& /*tower*/) override { Update(0); }
    void Update(double dt) override;

private:
    std::vector<TowerPanelIconEmpty*> m_icons;
};

}  // namespace marrowick
