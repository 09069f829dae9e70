// The lifetime counters. They belong to the installation, not to a game, and every change moves the achievements
// that follow them. An index that names no counter, such as -1, reads 0 and changes nothing.
#pragma once

#include <array>

#include "platform/GameRun.h"

namespace marrowick {

class CountsManager {
public:
    static constexpr int COUNT_ARCHER_LEVEL = 0;
    static constexpr int COUNT_FARM_LEVEL = 1;
    static constexpr int COUNT_SLOW_LEVEL = 2;
    static constexpr int COUNT_CANNON_LEVEL = 3;
    static constexpr int COUNT_AURA_LEVEL = 4;
    static constexpr int COUNT_PALACE_LEVEL = 5;
    static constexpr int COUNT_BANDIT_KILLED = 6;
    static constexpr int COUNT_SOLDIER_KILLED = 7;
    static constexpr int COUNT_ASSASSIN_KILLED = 8;
    static constexpr int COUNT_MORALE_KILLED = 9;
    static constexpr int COUNT_SUPPORT_KILLED = 10;
    static constexpr int COUNT_THIEF_KILLED = 11;
    static constexpr int COUNT_BOSS_KILLED = 12;
    static constexpr int COUNT_LEVEL_REACHED = 13;
    static constexpr int COUNT_MAX_TOWERS = 14;
    static constexpr int MAX_COUNT_VALUES = 15;

    static CountsManager& Instance() { return GameRun::Singleton<CountsManager>(&CountsManager::Load); }

    // In memory only: for after the stores have been emptied.
    void Clear();
    void SetCount(int index, int value);
    void IncreaseCount(int index);
    // Only ever raises the counter.
    void SetCountMax(int index, int value);
    int GetCount(int index) const;

private:
    void Load();

    std::array<int, MAX_COUNT_VALUES> m_counts{};
};

}  // namespace marrowick
