// The two sub-panels that show something built and raise its level: the palace's and a tower's.
#pragma once

#include "ui/hud/BuffRow.h"
#include "ui/hud/TowerPanel.h"
#include "ui/kit/GameButton.h"

namespace marrowick {

class UpgradePanel : public TowerSubPanel {
public:
    explicit UpgradePanel(const Blueprint& blueprint);

    void Setup(Tower& tower) override;
    // With `upgradeText`, the description is that of the next level.
    void Refresh(bool upgradeText = false);
    // Lights the upgrade button for as long as its price can be paid.
    void Update(double dt) override;

protected:
    virtual void Upgrade() = 0;
    // Redraws what only this kind of panel has.
    virtual void RefreshExtras(const Tower& /*tower*/) {}

    GameButton& m_btnUpgrade = Child<GameButton>("btnUpgrade");
    Ref<Tower> m_currentTower;

private:
    void Describe(bool upgradeText);
};

class TowerPanelPalace : public UpgradePanel {
public:
    explicit TowerPanelPalace(const Blueprint& blueprint);

private:
    void Upgrade() override;
};

class TowerPanelTower : public UpgradePanel {
public:
    explicit TowerPanelTower(const Blueprint& blueprint);

    void Setup(Tower& tower) override;
    // An icon for each aura that reaches the tower.
    void CreateBuffIcons();

private:
    void Upgrade() override { Owner().UpgradeCurrentTower(); }
    void RefreshExtras(const Tower& tower) override;

    GameButton& m_btnSell = Child<GameButton>("btnSell");
    BuffRow m_buffIcons{*this, BuffRow::Leftwards};
};

}  // namespace marrowick
