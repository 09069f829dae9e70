/*
 * Draws the enemies of a level at random by weight, and takes a row out of the draw once its limit
 * is spent. ResetLevelData must run before each new run to restore limits and weight sum.
 */
#include "model/LevelData.h"

#include "model/Utils.h"

namespace marrowick {

void LevelData::Init() {
    levelLabel = levelType == LEVELTYPE_BOSS ? "boss" : levelType == LEVELTYPE_RAID ? "raid" : "normal";
    ResetLevelData();
}

void LevelData::ResetLevelData() {
    enemyWeightSum = 0;
    enemyCurrentSpawnLimit.clear();
    for (const EnemySpawnData& row : enemySpawnData) {
        enemyCurrentSpawnLimit.push_back(row.enemyLimit);
        enemyWeightSum += row.enemyWeight;
    }
}

std::string_view LevelData::GenerateEnemy(int spawned, int max) {
    const std::string_view last = enemySpawnData.back().enemyType;
    if (levelType == LEVELTYPE_BOSS && spawned == max) return last;

    const double draw = Utils::RandomRange(0, enemyWeightSum);
    int below = 0;
    for (size_t i = 0; i < enemySpawnData.size(); ++i) {
        const EnemySpawnData& row = enemySpawnData[i];
        int& limit = enemyCurrentSpawnLimit[i];
        if (limit == 0) continue;
        // With weights 5 and 3, a draw of 6 passes the first row and lands in the second, which
        // covers 5 to 8. A draw of exactly 0 fits no row and ends at the last.
        if (below < draw && draw <= below + row.enemyWeight) {
            if (limit > 0 && --limit == 0) enemyWeightSum -= row.enemyWeight;
            return row.enemyType;
        }
        below += row.enemyWeight;
    }
    return last;
}

}  // namespace marrowick
