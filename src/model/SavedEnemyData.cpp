#include "model/SavedEnemyData.h"

namespace marrowick {
namespace {

constexpr EnemyData kEnemies[] = {
    // key, clip, health, armour, speed, coins, healing, seconds between heals, reach, morale
    {"EnemyBandit0", "EnemyBandit0", 10, 5, 15, 8},
    {"EnemySoldier0", "EnemySoldier0", 20, 10, 15, 16},
    {"EnemyAssassin0", "EnemyAssassin0", 20, 1, 60, 12},
    {"EnemySupport0", "EnemySupport0", 15, 3, 10, 15, 0.3, 5, 100},
    {"EnemyMorale0", "EnemyMorale0", 20, 3, 25, 15, 0, 0, 100, 0.3},
    {"EnemyThief0", "EnemyThief0", 50, 3, 80, 200},
    {"EnemyBoss0", "EnemyBoss0", 400, 30, 20, 500, 0, 0, 100, 0.5},
};

}  // namespace

const EnemyData* SavedEnemyData::GetEnemyData(std::string_view key) const { return FindRecord(kEnemies, key); }

}  // namespace marrowick
