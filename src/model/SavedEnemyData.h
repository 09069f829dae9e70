// The enemy kinds, by enemy key. The records never change, and their numbers are those of the first level.
#pragma once

#include <string_view>

#include "model/Table.h"
#include "platform/GameRun.h"

namespace marrowick {

struct EnemyData {
    std::string_view uniqueName;
    ClipClass enemyClip;
    double health = 0;
    int armor = 0;
    double speed = 0;  // world units per second
    int coinValue = 0;
    double healingAmount = 0;  // share of its maximum health that an enemy in reach regains
    double healingSpeed = 0;   // seconds between two heals
    double range = 0;          // of the heal and the morale aura
    double moralIncrease = 0;
};

class SavedEnemyData {
public:
    static SavedEnemyData& Instance() { return GameRun::Singleton<SavedEnemyData>(); }

    // Null for an unknown key.
    const EnemyData* GetEnemyData(std::string_view key) const;
};

}  // namespace marrowick
