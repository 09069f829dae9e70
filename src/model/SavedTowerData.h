// The tower kinds, by tower key. The records never change and last for the whole run.
#pragma once

#include <string_view>
#include <vector>

#include "model/Table.h"
#include "platform/GameRun.h"

namespace marrowick {

// One tier of a tower kind.
struct TowerUpgrade {
    int levelRequired = 0;
    ClipClass towerClip;
    std::string_view towerIconLabel;
    double damageIncreaseBuff = 0;    // fraction
    double rangeIncreasePercent = 0;  // fraction
};

// The numbers are those of tower level 1.
struct TowerData {
    // The tier in force at that tower level.
    const TowerUpgrade& TierFor(int level) const;

    double towerMulitplier = 1.25;  // price factor for each tower of the same kind
    std::string_view uniqueName;
    std::string_view towerName;
    int requiredLevel = 1;  // of the palace
    double cost = 0;
    ClipClass projectileClip;
    std::string_view towerPanelLabel;
    std::vector<TowerUpgrade> upgrades;  // ascending, the first from level 1
    double range = 0;
    double minDamage = 0;
    double maxDamage = 0;
    bool armorPenetration = false;
    double criticalStrikeChance = 0;
    double criticalStrikeDamage = 0;
    double shootSpeed = 0;  // seconds between two shots
    double goldPerSecond = 0;
    double buffPercent = 1;  // the aura's strength
};

class SavedTowerData {
public:
    static SavedTowerData& Instance() { return GameRun::Singleton<SavedTowerData>(); }
    SavedTowerData();

    // Null for an unknown key.
    const TowerData* GetTowerData(std::string_view key) const { return FindRecord(m_towers, key); }

private:
    std::vector<TowerData> m_towers;
};

}  // namespace marrowick
