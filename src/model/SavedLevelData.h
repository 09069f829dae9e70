// The levels, generated in blocks of five: normal, normal, raid, normal, boss. The records last for the whole run.
#pragma once

#include <vector>

#include "model/LevelData.h"
#include "platform/GameRun.h"

namespace marrowick {

class SavedLevelData {
public:
    static constexpr int m_maxLevelCount = 500;

    static SavedLevelData& Instance() { return GameRun::Singleton<SavedLevelData>(); }
    // The levels below the highest that the player has reached start unlocked.
    SavedLevelData();

    // Null outside the table.
    LevelData* GetLevelData(int index) { return Has(index) ? &m_levels[index] : nullptr; }
    int GetLevelCount() const { return static_cast<int>(m_levels.size()); }
    // Also marks the level as new.
    void UnlockLevel(int index);
    bool IsLevelUnlocked(int index) const { return Has(index) && m_levels[index].unlocked; }
    // Locks every level.
    void Reset();

private:
    bool Has(int index) const { return index >= 0 && index < GetLevelCount(); }
    void AddLevel(int type, int bandits, int soldiers, int escorts, int assassins);

    std::vector<LevelData> m_levels;
};

}  // namespace marrowick
