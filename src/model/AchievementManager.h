// The achievements. Each follows one lifetime counter up to its required value, and then stays complete.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/GameRun.h"

namespace marrowick {

struct Achievement {
    bool IsComplete() const { return currentProgress >= required; }

    std::string uniqueName;  // key of the stored progress and frame label of the badge
    std::string title;
    std::string description;
    int required = 0;
    int currentProgress = 0;
    int countIndex = -1;
};

class AchievementManager {
public:
    static AchievementManager& Instance() { return GameRun::Singleton<AchievementManager>(); }
    AchievementManager();

    // Brings all of them up to their counters, without saving.
    void UpdateAchievements();
    // These two save when an achievement is completed.
    void UpdateAchievementsWithCountIndex(int index);
    void AchievementProgress(std::string_view key, int amount);
    // Takes all progress away, also from those that are complete.
    void Reset();

    // Null outside the table.
    const Achievement* GetAchievement(int position) const;
    int GetAchievementCount() const { return static_cast<int>(m_achievements.size()); }

private:
    std::vector<Achievement> m_achievements;
};

}  // namespace marrowick
