// One level: its type, its goal, and the weighted table from which its enemies are drawn.
#pragma once

#include <string_view>
#include <vector>

namespace marrowick {

struct EnemySpawnData {
    std::string_view enemyType;  // an enemy key
    int enemyWeight = 0;
    int enemyLimit = -1;  // draws in one run of the level; -1 is unlimited
};

class LevelData {
public:
    static constexpr int LEVELTYPE_NORMAL = 0;
    static constexpr int LEVELTYPE_RAID = 1;
    static constexpr int LEVELTYPE_BOSS = 2;

    // Once the type and the spawn rows are set.
    void Init();
    // Gives every row its full limit again.
    void ResetLevelData();
    // The key of the next enemy. `spawned` counts it (1 for the first); `max` is the run's spawn count, -1 if endless.
    // The last enemy of a boss level is the boss.
    std::string_view GenerateEnemy(int spawned, int max);

    int levelType = -1;
    std::string_view levelLabel;  // frame label of its icon
    int levelIndex = -1;
    int required = -1;    // kills that win it
    int spawnCount = -1;  // enemies in one run; -1 is endless
    int maxCount = -1;    // most enemies alive at once
    bool unlocked = false;
    bool isNewLevel = false;  // its icon still shows the new marker
    std::vector<EnemySpawnData> enemySpawnData;
    std::vector<int> enemyCurrentSpawnLimit;  // what is left of each row's limit

private:
    int enemyWeightSum = 0;  // of the rows that can still be drawn
};

}  // namespace marrowick
