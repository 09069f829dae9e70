// The bottom panel. It shows one of five sub-panels, with the buff bar above them, and is the one way by which they
// buy, upgrade and sell. What cannot be paid for silently does not happen.
#pragma once

#include <array>

#include "display/Clip.h"
#include "platform/GameRun.h"
#include "ui/hud/BuffRow.h"

namespace marrowick {

class GetMobileMapButton;
class Level;
class Tower;
class TowerPanel;
struct TowerData;

// What the tower panel asks of each of its five faces.
class TowerSubPanel : public Clip {
public:
    using Clip::Clip;

    virtual void Setup(Tower& /*tower*/) {}
    // In every frame while it is shown.
    virtual void Update(double /*dt*/) {}

protected:
    TowerPanel& Owner() const;
};

class TowerPanel : public Clip {
public:
    static constexpr int PANEL_TOWER = 0;
    static constexpr int PANEL_EMPTY = 1;
    static constexpr int PANEL_PALACE = 2;
    static constexpr int PANEL_GENERAL = 3;
    static constexpr int PANEL_SPELLS = 4;

    // Set by the battle screen.
    static inline RunStatic<Level*> m_level;
    // The next Update rebuilds the buff bar.
    static inline RunStatic<bool> updateBuffIconRequired;

    explicit TowerPanel(const Blueprint& blueprint);

    // Marks the saved general.
    void Init();
    void SetupForTower(Tower& tower);
    void Update(double dt);

    void BuyTower(const TowerData& data, double price);
    void UpgradeCurrentTower();
    void UpgradePalaceTower();
    void SellCurrentTower();
    void ShowSpells();
    // By instance name. Any other name hides all five.
    void ShowPanel(std::string_view name);

private:
    bool CanAffordUpgrade() const;
    void RebuildBuffBar();

    std::array<TowerSubPanel*, PANEL_SPELLS + 1> m_panels{};
    BuffRow m_buffs{*this, BuffRow::Rightwards};
    GetMobileMapButton& m_getMobile;
    int m_currentState = -1;
    Ref<Tower> m_currentTower;
};

}  // namespace marrowick
