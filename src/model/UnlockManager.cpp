/*
 * Finds unlocks by palace level and passes a newly offered one to its window. The offer itself
 * lives in the Model; Update notes its level and parks its row, and GetCurrentUnlock takes the row
 * away again.
 */
#include "model/UnlockManager.h"

#include <algorithm>

#include "model/Model.h"

namespace marrowick {
namespace {

constexpr std::string_view kSpell = "UNLOCKED NEW SPELL!";
constexpr std::string_view kTower = "UNLOCKED NEW TOWER!";

// Grouped by kind and not sorted by level. Each level may occur once only, as both Find and the
// announcement identify a row by it.
constexpr UnlockManager::Unlocks kUnlocks = {{
    {5, kSpell, "CORWEN'S FURY", "spell0", Reward(500)},
    {25, kSpell, "SPIRIT OF THE OX", "spell1", Reward(5'000)},
    {55, kSpell, "EAGLE'S EYE", "spell2", Reward(50'000)},
    {100, kSpell, "TIGER'S HASTE", "spell3", Reward(500'000)},
    {175, kSpell, "RABIT'S FOOT", "spell4", Reward(5'000'000)},
    {275, kSpell, "MASTER OF COIN", "spell5", Reward(5'000'000)},
    {385, kSpell, "DRAGON'S CLAW", "spell6", Reward(5'000'000)},
    {500, kSpell, "TIME RESET", "spell7", Reward(5'000'000)},
    {10, kTower, "SLOW TOWER", "slow", Reward(500)},
    {20, kTower, "CANNON TOWER", "cannon", Reward(5'000)},
    {50, kTower, "AURA TOWER", "aura", Reward(50'000)},
}};

}  // namespace

UnlockManager::UnlockManager() : m_unlocks(kUnlocks) {}

// The Model's pointer is const, so its distance from the start of the table, 8 for the slow tower,
// serves to reach the same row for writing.
bool UnlockManager::Update() {
    const Unlock* offered = Model::Instance().GetUnlockOffer();
    // An offer stays until it is paid; without the comparison each call would announce it again.
    if (!offered || offered->palaceLevel == m_announced) return false;
    m_announced = offered->palaceLevel;
    // A row of this very table.
    m_currentUnlock = &m_unlocks[static_cast<size_t>(offered - m_unlocks.data())];
    return true;
}

Unlock* UnlockManager::GetCurrentUnlock() { return std::exchange(m_currentUnlock, nullptr); }

const Unlock* UnlockManager::Find(int palaceLevel) const {
    const auto unlock = std::find_if(m_unlocks.begin(), m_unlocks.end(),
                                     [palaceLevel](const Unlock& row) { return row.palaceLevel == palaceLevel; });
    return unlock == m_unlocks.end() ? nullptr : &*unlock;
}

// Assigns in place, so rows keep their addresses.
void UnlockManager::Reset() { *this = UnlockManager(); }

}  // namespace marrowick
