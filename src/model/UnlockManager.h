// Notices when the palace reaches a level that unlocks a spell or a tower, and holds the unlock for its window.
#pragma once

#include <array>
#include <string_view>

#include "model/Reward.h"
#include "platform/GameRun.h"

namespace marrowick {

struct Unlock {
    int palaceLevel;
    std::string_view unlockType;   // the window's heading
    std::string_view unlockTitle;  // what was unlocked
    std::string_view unlockLabel;  // frame label of its icon
    Reward reward;
};

class UnlockManager {
public:
    using Unlocks = std::array<Unlock, 11>;

    static UnlockManager& Instance() { return GameRun::Singleton<UnlockManager>(); }
    UnlockManager();

    // True when the palace has changed, since the last call, to exactly the level of an unlock.
    bool Update();
    // Hands the waiting unlock over and forgets it; null when none waits. The record lasts for the whole run.
    Unlock* GetCurrentUnlock();
    // For another game: nothing waits, no reward is doubled, and the palace's present level counts as seen.
    void Reset();

private:
    Unlocks m_unlocks;
    int m_currentPalaceLevel = 0;
    Unlock* m_currentUnlock = nullptr;
};

}  // namespace marrowick
