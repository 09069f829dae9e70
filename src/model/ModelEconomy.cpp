// The economy side of the model: coins, the palace's strike, burst mode and the wall-clock timers.
#include <algorithm>

#include "model/Cooldown.h"
#include "model/Model.h"
#include "model/SaveKeys.h"

namespace marrowick {
namespace {

constexpr double kFirstClickDamage = 3;
constexpr double kClickDamageGrowth = 1.175;  // per palace level
constexpr Cooldown kBurstCooldown(1800);
constexpr Cooldown kAdvertCooldown(300);
constexpr int kSecondsPerDay = 86400;

Date Now() { return CurrentHost().clock.Now(); }

double ClickDamage(int palaceLevel) {
    const double damage = kFirstClickDamage * std::pow(kClickDamageGrowth, palaceLevel - 1);
    return damage + damage * Model::clickDamageBuff;
}

}  // namespace

void Model::EarnCoin(double coins) {
    m_coin += coins;
    if (m_burstModeActive) BurstModeCoinsEarned(coins);
}

bool Model::Buy(double cost) {
    if (!CanAfford(cost)) return false;
    m_coin -= cost;
    Save();
    return true;
}

void Model::ResetCoins() {
    m_coin = 0;
    Save();
}

double Model::GetClickDamage() const { return ClickDamage(m_palaceLevel); }
double Model::GetUpgradeClickDamage() const { return ClickDamage(m_palaceLevel + 1); }

double Model::ScaledToLevel(double coins) const {
    constexpr double kCoinGrowth = 1.275;
    return coins * std::pow(kCoinGrowth, m_currentLevel);
}

void Model::UpgradePalaceTower() {
    m_palaceLevel = std::min(m_palaceLevel + 1, maxTowerLevel);
    Save();
}

void Model::StartBurstMode() {
    m_burstModeActive = true;
    m_burstModeLevel = 1;
    UseBurstStamina();
}

void Model::BurstModeFinished() {
    m_burstModeActive = false;
    m_burstModeLevel = 0;
    m_burstModeKills = 0;
    m_burstModeCoins = 0;
}

void Model::UseBurstStamina() { SetBurstStamp(Now()); }
void Model::RemoveBurstModeCooldown() { SetBurstStamp(std::nullopt); }
int Model::GetBurstModeTimeleft() const { return kBurstCooldown.SecondsLeft(m_burstModeStaminaTimestamp, Now()); }

void Model::UpdateBurstModeStamina() {
    if (!CanBurst() && GetBurstModeTimeleft() == 0) RemoveBurstModeCooldown();
}

void Model::SetBurstStamp(std::optional<Date> stamp) {
    m_burstModeStaminaTimestamp = stamp;
    SaveKey(*m_global, keys::kBurstStamp, stamp);
}

void Model::UpdateDailyReward() {
    const Date now = Now();
    bool nextDay = false;
    if (m_dailyRewardTimestamp) {
        const int elapsed = Utils::TimeDifferenceInSeconds(now, *m_dailyRewardTimestamp);
        if (elapsed >= 0 && elapsed < kSecondsPerDay) return;
        nextDay = elapsed >= kSecondsPerDay && elapsed < 2 * kSecondsPerDay;
    }
    m_dailyReward = nextDay ? (m_dailyReward + 1) % maxDailyReward : 0;
    m_dailyRewardTimestamp = now;
    (*m_global)[keys::kDailyStamp] = now;
    SaveKey(*m_global, keys::kDailyReward, m_dailyReward);
}

void Model::FreeCoinsWatched() { SaveKey(*m_global, keys::kFreeCoinsStamp, Now()); }
int Model::GetFreeCoinsTimeLeft() { return AdvertTimeLeft(keys::kFreeCoinsStamp); }
void Model::SpecialBuffWatched() { SaveKey(*m_global, keys::kSpecialBuffStamp, Now()); }
int Model::GetSpecialBuffTimeLeft() { return AdvertTimeLeft(keys::kSpecialBuffStamp); }

int Model::AdvertTimeLeft(std::string_view key) {
    const std::optional<Date> stamp = m_global->Get(key).AsDate();
    if (!stamp) return 0;
    const int left = kAdvertCooldown.SecondsLeft(stamp, Now());
    if (left == 0) SaveKey(*m_global, key, {});
    return left;
}

void Model::UpdateLastTime() { (*m_slot)[keys::kLastPlayed] = Now(); }

double Model::GetTimeSinceLastPlay() const {
    const std::optional<Date> stamp = m_slot->Get(keys::kLastPlayed).AsDate();
    return stamp ? std::max(0.0, static_cast<double>(Now().milliseconds - stamp->milliseconds) / 1000) : 0;
}

}  // namespace marrowick
