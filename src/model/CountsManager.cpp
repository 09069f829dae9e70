/*
 * Keeps the lifetime counters in an array that mirrors the Model's global store. Each change goes
 * to the array, then to the store, then to the achievements, which read the array back through
 * GetCount.
 */
#include "model/CountsManager.h"

#include "model/AchievementManager.h"
#include "model/Model.h"

namespace marrowick {
namespace {

bool IsCounter(int index) { return index >= 0 && index < CountsManager::MAX_COUNT_VALUES; }

}  // namespace

void CountsManager::Load() {
    for (int index = 0; index < MAX_COUNT_VALUES; ++index) m_counts[index] = Model::Instance().GetCountValue(index);
    // Needs the whole array filled first, since it reads every counter that an achievement
    // follows.
    AchievementManager::Instance().UpdateAchievements();
}

void CountsManager::Clear() {
    m_counts.fill(0);
    // Leaves complete achievements complete, so AchievementManager::Reset has to come before this.
    AchievementManager::Instance().UpdateAchievements();
}

void CountsManager::SetCount(int index, int value) {
    if (!IsCounter(index)) return;
    m_counts[index] = value;
    Model::Instance().SetCountValue(index, value);
    AchievementManager::Instance().UpdateAchievementsWithCountIndex(index);
}

// By way of a double, so that a full counter stays full.
void CountsManager::IncreaseCount(int index) { SetCount(index, ToInt(GetCount(index) + 1.0)); }

void CountsManager::SetCountMax(int index, int value) {
    if (value > GetCount(index)) SetCount(index, value);
}

int CountsManager::GetCount(int index) const { return IsCounter(index) ? m_counts[index] : 0; }

}  // namespace marrowick
