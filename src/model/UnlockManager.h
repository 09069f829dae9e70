// Notices when the palace reaches a level that unlocks a spell or a tower, and holds the unlock for its window.
#pragma once

#include <array>
#include <optional>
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

    // True once for each unlock that the save offers: the palace has just reached its level, or the program ended
    // before its reward was paid. Of several unlocks reached between two calls, only the last is announced: the others
    // were paid as the palace passed them.
    bool Update();
    // Hands the waiting unlock over and forgets it; null when none waits. The record lasts for the whole run.
    Unlock* GetCurrentUnlock();
    // The unlock of that palace level; null for a level that unlocks nothing.
    const Unlock* Find(int palaceLevel) const;
    // For another game: nothing waits, and nothing has been announced.
    void Reset();

private:
    Unlocks m_unlocks;
    std::optional<int> m_announced;  // the palace level of the unlock last handed to its window
    Unlock* m_currentUnlock = nullptr;
};

}  // namespace marrowick
