/*
 * Builds the table of achievements from a list of counters and goals, and moves each one along as
 * its counter grows. Progress goes from CountsManager through Advance into the record here and
 * into the Model's global store. The store is written to disk only when a change to one counter,
 * or a direct AchievementProgress, completes something. Otherwise the progress waits there for the
 * next save.
 */
#include "model/AchievementManager.h"

#include <algorithm>

#include "model/CountsManager.h"
#include "model/Model.h"
#include "model/Table.h"
#include "platform/Format.h"

namespace marrowick {
namespace {

// The achievements of one counter; {} stands for the goal. Keys are numbered through the table and name stored
// progress, so new ones go at its end.
struct Series {
    int counter;
    std::string_view title;
    std::string_view description;
    std::vector<int> goals;
};

// Each goal becomes one achievement, numbered in this order: the five tower series take 0 to 9, so
// "BANDIT 50" is achievement10. A goal inserted in the middle would hand later achievements the
// stored progress of their neighbours.
std::vector<Series> AllSeries() {
    using Counts = CountsManager;
    const std::vector<int> towerGoals = {75, 200};
    const std::vector<int> killGoals = {50, 100, 200, 500, 1000};
    return {
        {Counts::COUNT_ARCHER_LEVEL, "ARCHER {}", "Level up an Archer tower {} times!", towerGoals},
        {Counts::COUNT_FARM_LEVEL, "FARM {}", "Level up a Farm {} times!", towerGoals},
        {Counts::COUNT_SLOW_LEVEL, "SLOW {}", "Level up a Slow tower {} times!", towerGoals},
        {Counts::COUNT_CANNON_LEVEL, "CANNON {}", "Level up a Cannon tower {} times!", towerGoals},
        {Counts::COUNT_AURA_LEVEL, "AURA {}", "Level up an Aura tower {} times!", towerGoals},
        {Counts::COUNT_BANDIT_KILLED, "BANDIT {}", "Eliminate {} Bandits!", killGoals},
        {Counts::COUNT_SOLDIER_KILLED, "SOLDIER {}", "Eliminate {} Soldiers!", killGoals},
        {Counts::COUNT_ASSASSIN_KILLED, "ASSASSINS {}", "Eliminate {} Assassins!", killGoals},
        {Counts::COUNT_MORALE_KILLED, "MORALE {}", "Eliminate {} Morale!", killGoals},
        {Counts::COUNT_SUPPORT_KILLED, "SUPPORT {}", "Eliminate {} Support!", killGoals},
        {Counts::COUNT_THIEF_KILLED, "THIEF {}", "Eliminate {} Thieves!", {25, 50, 100, 250, 500}},
        {Counts::COUNT_BOSS_KILLED, "DRUSK {}", "Defeat Drusk {} times!", {50, 100, 250}},
        {Counts::COUNT_PALACE_LEVEL, "PALACE {}", "Level up the Palace {} times!", {25, 50, 100, 175, 275, 375, 500}},
        {Counts::COUNT_LEVEL_REACHED, "LEVEL {}", "Defeat level {}!", {100, 200, 300, 400, 500}},
        {Counts::COUNT_MAX_TOWERS, "MAX TOWERS", "Place a tower on all available spots!", {1}},
    };
}

// Answers whether this completed it.
bool Advance(Achievement& achievement, int progress) {
    // A complete achievement is left alone, so a counter that falls back to 0 does not take it
    // away.
    if (achievement.IsComplete()) return false;
    // Capped at the goal: a count of 120 towards 75 is stored as 75, which the constructor accepts
    // again at the next start.
    achievement.currentProgress = std::min(progress, achievement.required);
    Model::Instance().SetAchievementProgress(achievement.uniqueName, achievement.currentProgress);
    return achievement.IsComplete();
}

}  // namespace

AchievementManager::AchievementManager() {
    for (const Series& series : AllSeries()) {
        for (const int goal : series.goals) {
            // The size before the insertion is the number of the new record, so the first key is
            // achievement0.
            const std::string key = Format("achievement{}", m_achievements.size());
            const int stored = Model::Instance().GetAchievementProgress(key);
            // Stored progress above the goal is dropped: 90 towards a goal of 75 starts at 0,
            // until the counter is applied. A title without {} simply ignores the goal.
            m_achievements.push_back({key, Format(fmt::runtime(series.title), goal),
                                      Format(fmt::runtime(series.description), goal), goal, stored <= goal ? stored : 0,
                                      series.counter});
        }
    }
}

void AchievementManager::UpdateAchievements() {
    const CountsManager& counts = CountsManager::Instance();
    for (Achievement& achievement : m_achievements) Advance(achievement, counts.GetCount(achievement.countIndex));
}

void AchievementManager::UpdateAchievementsWithCountIndex(int index) {
    const int count = CountsManager::Instance().GetCount(index);
    bool completed = false;
    for (Achievement& achievement : m_achievements) {
        // The index is tested first, so Advance runs only for the followers of this counter. One
        // count can complete several goals, and they share the one save below.
        if (achievement.countIndex == index && Advance(achievement, count)) completed = true;
    }
    if (completed) Model::Instance().Save();
}

void AchievementManager::AchievementProgress(std::string_view key, int amount) {
    Achievement* achievement = FindRecord(m_achievements, key);
    if (!achievement) return;
    // Added as doubles, because the sum of two ints could overflow. The result replaces the
    // progress only until the counter is next applied, which sets it to the count again.
    const int progress = ToInt(static_cast<double>(achievement->currentProgress) + amount);
    if (Advance(*achievement, progress)) Model::Instance().Save();
}

void AchievementManager::Reset() {
    // Changes the records in memory and not the store, which Model::ClearSave has erased by then.
    for (Achievement& achievement : m_achievements) achievement.currentProgress = 0;
}

const Achievement* AchievementManager::GetAchievement(int position) const {
    return position >= 0 && position < GetAchievementCount() ? &m_achievements[position] : nullptr;
}

}  // namespace marrowick
