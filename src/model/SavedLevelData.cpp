/*
 * Builds the whole level table in the constructor, one block of five at a time, with enemy weights
 * that grow with the block number. AddLevel derives a level's limits from its type and asks the
 * Model how far the player has come, so the first use of the table needs a Model that knows this.
 * Afterwards UnlockLevel and Reset change only flags, and the vector no longer grows, so pointers
 * from GetLevelData stay valid.
 */
#include "model/SavedLevelData.h"

#include <algorithm>

#include "model/Model.h"

namespace marrowick {
namespace {

constexpr int kRequiredKills = 30;
constexpr int kNormalMaxAlive = 35;
constexpr int kAssaultSize = 30;  // enemies of a raid or a boss level

}  // namespace

SavedLevelData::SavedLevelData() {
    // The count is tested only between blocks, so the maximum must be a multiple of five for the
    // table to end exactly on it.
    for (int block = 0; GetLevelCount() < m_maxLevelCount; ++block) {
        // The weights that grow from block to block. Escorts are the morale and the support enemies.
        const int escorts = std::clamp(5 * ((block - 1) / 2), 0, 50);
        // Assassins reach their cap in block 3 and raid soldiers in block 8. Block 0 gives both
        // weights as 0, so the first raid has no soldiers.
        const int assassins = std::min(10 * block, 30);
        const int raidSoldiers = std::min(10 * block, 80);
        AddLevel(LevelData::LEVELTYPE_NORMAL, 100, 80, escorts, assassins);
        AddLevel(LevelData::LEVELTYPE_NORMAL, 100, 100, escorts, assassins + 10);
        AddLevel(LevelData::LEVELTYPE_RAID, 30, raidSoldiers, escorts, 100);
        AddLevel(LevelData::LEVELTYPE_NORMAL, 100, 100, escorts, 100);
        AddLevel(LevelData::LEVELTYPE_BOSS, 100, 100, escorts, 100);
    }
}

void SavedLevelData::AddLevel(int type, int bandits, int soldiers, int escorts, int assassins) {
    const bool normal = type == LevelData::LEVELTYPE_NORMAL;
    LevelData level;
    level.levelType = type;
    // Read before the push below, so the index equals the record's position.
    level.levelIndex = GetLevelCount();
    level.required = kRequiredKills;
    level.spawnCount = normal ? -1 : kAssaultSize;
    level.maxCount = normal ? kNormalMaxAlive : kAssaultSize;
    // Indexes count from 0: at player level 3, the levels 0, 1 and 2 start unlocked.
    level.unlocked = level.levelIndex < Model::Instance().GetLevel();
    level.enemySpawnData = {{"EnemyBandit0", bandits},  {"EnemySoldier0", soldiers},   {"EnemyMorale0", escorts},
                            {"EnemySupport0", escorts}, {"EnemyAssassin0", assassins}, {"EnemyThief0", 1}};
    if (type == LevelData::LEVELTYPE_BOSS) level.enemySpawnData.push_back({"EnemyBoss0", 0, 1});
    level.Init();
    m_levels.push_back(std::move(level));
}

void SavedLevelData::UnlockLevel(int index) {
    if (LevelData* level = GetLevelData(index)) level->unlocked = level->isNewLevel = true;
}

void SavedLevelData::Reset() {
    for (LevelData& level : m_levels) level.unlocked = false;
}

}  // namespace marrowick
