// The economy side of the model: coins, the palace's strike, burst mode and the wall-clock timers.
#include <algorithm>
#include <cmath>
#include <limits>

#include "model/Cooldown.h"
#include "model/Model.h"
#include "model/SaveKeys.h"
#include "model/UnlockManager.h"
#include "platform/Numbers.h"

namespace marrowick {
namespace {

constexpr double kFirstClickDamage = 3;
constexpr double kClickDamageGrowth = 1.175;  // per palace level
constexpr Cooldown kBurstCooldown(1800);
constexpr Cooldown kAdvertCooldown(300);
constexpr int kSecondsPerDay = 86400;

Date Now() { return CurrentHost().clock.Now(); }

double Bounded(double coins) {
    return std::clamp(coins, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
}

// A day or a palace level between two is as impossible as one beyond the last.
std::optional<int> WholeNumber(const StoreValue& value, int least, int most) {
    const std::optional<double> number = value.AsNumber(least, most);
    return number && *number == std::floor(*number) ? std::optional(ToInt(*number)) : std::nullopt;
}

double ClickDamage(int palaceLevel) {
    const double damage = kFirstClickDamage * std::pow(kClickDamageGrowth, palaceLevel - 1);
    return damage + damage * Model::clickDamageBuff;
}

}  // namespace

// The balance stops at the largest number that it can hold, so that a save always holds a number.
void Model::EarnCoin(double coins) {
    m_coin = Bounded(m_coin + coins);
    if (m_burstModeActive) BurstModeCoinsEarned(coins);
}

void Model::BurstModeCoinsEarned(double coins) { m_burstModeCoins = Bounded(m_burstModeCoins + coins); }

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
    OfferUnlockReward();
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

// The moments at which the day was to be checked while a day's offer stood, saved with that offer.
constexpr std::string_view kChecksAfterClaim = "then";

void Model::UpdateDailyReward(Date now) {
    // Under a script too, where a streak would be lost with the program; the first check, which no streak on the disk
    // stands behind, gives the first day again whenever it runs.
    const bool keep = m_dayOnDisk;
    bool sameDay = false;
    bool newDay = true;
    bool nextDay = false;
    if (m_dailyRewardTimestamp) {
        const int elapsed = Utils::TimeDifferenceInSeconds(now, *m_dailyRewardTimestamp);
        sameDay = elapsed >= 0 && elapsed < kSecondsPerDay;
        newDay = elapsed >= kSecondsPerDay;
        nextDay = newDay && elapsed < 2 * kSecondsPerDay;
    }
    // While a day's offer stands, the moment waits with it on the disk, to be checked as of itself once the offer has
    // been claimed: so neither the streak nor a new day is lost with the program. One within the day of the stamp
    // changes nothing unless one before it moves the stamp back, or finds the clock set back from a later moment.
    if (GetDailyOffer()) {
        StoreValue::List& waiting = (*m_slot)[keys::kOffers][keys::kDailyOffer][kChecksAfterClaim].MakeList();
        const auto between = [from = m_dailyRewardTimestamp->milliseconds, now](const StoreValue& check) {
            const std::optional<Date> at = check.AsDate();
            return at && from <= at->milliseconds && at->milliseconds <= now.milliseconds;
        };
        if (sameDay && std::all_of(waiting.begin(), waiting.end(), between)) return;
        waiting.emplace_back(now);
        Save(keep);
        return;
    }
    if (sameDay) return;
    const int before = std::exchange(m_dailyReward, nextDay ? (m_dailyReward + 1) % maxDailyReward : 0);
    m_dailyRewardTimestamp = now;
    (*m_global)[keys::kDailyStamp] = now;
    (*m_global)[keys::kDailyReward] = m_dailyReward;
    // A clock set back starts the streak again, but pays only if that changes the day.
    if (newDay || m_dailyReward != before) OfferDailyReward(now);
    Save(keep);
}

std::optional<Model::DailyOffer> Model::GetDailyOffer() const {
    const StoreValue& offer = m_slot->Get(keys::kOffers).Get(keys::kDailyOffer);
    const std::optional<int> day = WholeNumber(offer.Get("day"), 0, maxDailyReward - 1);
    const std::optional<double> coins = offer.Get("coins").AsNumber(0);
    if (!day || !coins) return std::nullopt;
    return DailyOffer{*day, *coins};
}

// A day that was never claimed is paid before the next one is offered.
void Model::OfferDailyReward(Date stamp) {
    if (const auto unclaimed = GetDailyOffer()) EarnCoin(unclaimed->coins);
    (*m_slot)[keys::kOffers][keys::kDailyOffer] = StoreValue::Dictionary{
        {"day", m_dailyReward}, {"coins", ScaledToLevel(dailyLadder[m_dailyReward])}, {"stamp", stamp}};
}

void Model::ClaimDailyReward(bool doubled) {
    const std::optional<DailyOffer> offer = GetDailyOffer();
    if (!offer) return;
    std::vector<Date> waited;
    if (const auto* checks = m_slot->Get(keys::kOffers).Get(keys::kDailyOffer).Get(kChecksAfterClaim).AsList()) {
        for (const StoreValue& check : *checks) {
            if (const std::optional<Date> at = check.AsDate()) waited.push_back(*at);
        }
    }
    TakeBackOffer(keys::kDailyOffer, offer->coins * (doubled ? 2 : 1));
    // In the order in which they came: one that offers a new day makes the rest wait again, behind that offer.
    for (const Date at : waited) UpdateDailyReward(at);
    Save(doubled);
}

const Unlock* Model::GetUnlockOffer() const {
    const std::optional<int> level = WholeNumber(m_slot->Get(keys::kOffers).Get(keys::kUnlockOffer), 1, m_palaceLevel);
    return level ? UnlockManager::Instance().Find(*level) : nullptr;
}

// An unlock still on offer is paid before the next one takes its place, in the same save, as a day's reward is.
void Model::OfferUnlockReward() {
    if (!UnlockManager::Instance().Find(m_palaceLevel)) return;
    if (const Unlock* open = GetUnlockOffer()) EarnCoin(open->reward.m_coins);
    (*m_slot)[keys::kOffers][keys::kUnlockOffer] = m_palaceLevel;
}

void Model::ClaimUnlockReward(int palaceLevel, bool doubled) {
    const Unlock* offer = GetUnlockOffer();
    if (!offer || offer->palaceLevel != palaceLevel) return;
    TakeBackOffer(keys::kUnlockOffer, offer->reward.m_coins * (doubled ? 2 : 1));
    Save(doubled);
}

void Model::TakeBackOffer(std::string_view offer, double coinsPaid) {
    EarnCoin(coinsPaid);
    (*m_slot)[keys::kOffers][offer] = StoreValue();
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

double Model::TakeTimeAway() {
    const double seconds = GetTimeSinceLastPlay();
    UpdateLastTime();
    return seconds;
}

double Model::GetTimeSinceLastPlay() const {
    const std::optional<Date> stamp = m_slot->Get(keys::kLastPlayed).AsDate();
    return stamp ? std::max(0.0, static_cast<double>(Now().milliseconds - stamp->milliseconds) / 1000) : 0;
}

}  // namespace marrowick
