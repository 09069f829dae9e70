#include "model/UnlockManager.h"

#include "model/Model.h"

namespace marrowick {
namespace {

constexpr std::string_view kSpell = "UNLOCKED NEW SPELL!";
constexpr std::string_view kTower = "UNLOCKED NEW TOWER!";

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

UnlockManager::UnlockManager() : m_unlocks(kUnlocks), m_currentPalaceLevel(Model::Instance().GetPalaceTowerLevel()) {}

bool UnlockManager::Update() {
    const int level = Model::Instance().GetPalaceTowerLevel();
    if (std::exchange(m_currentPalaceLevel, level) == level) return false;
    for (Unlock& unlock : m_unlocks) {
        if (unlock.palaceLevel == level) {
            m_currentUnlock = &unlock;
            return true;
        }
    }
    return false;
}

Unlock* UnlockManager::GetCurrentUnlock() { return std::exchange(m_currentUnlock, nullptr); }

void UnlockManager::Reset() { *this = UnlockManager(); }

}  // namespace marrowick
