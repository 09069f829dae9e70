// The keys of the stores, apart from those of the settings. Players' saves depend on every spelling.
#pragma once

#include <string_view>

namespace marrowick::keys {

// The global store.
inline constexpr std::string_view kBurstStamp = "burstModeStaminaTimestamp";
inline constexpr std::string_view kDailyReward = "dailyReward";
inline constexpr std::string_view kDailyStamp = "dailyRewardTimestamp";
inline constexpr std::string_view kFreeCoinsStamp = "freeGemsWatched";
inline constexpr std::string_view kSpecialBuffStamp = "specialBuffWatched";
inline constexpr std::string_view kAchievements = "achievements";
inline constexpr std::string_view kCounts = "counts";

// A slot store.
inline constexpr std::string_view kCoins = "coins";
inline constexpr std::string_view kLevel = "level";
inline constexpr std::string_view kCurrentLevel = "currentlevel";
inline constexpr std::string_view kTowers = "towers";
inline constexpr std::string_view kTowerLevels = "towerLevels";
inline constexpr std::string_view kTowerCounts = "towerCounts";
inline constexpr std::string_view kTowerKills = "towerKillCount";
inline constexpr std::string_view kPalaceKills = "palaceKillCount";
inline constexpr std::string_view kPalaceTower = "palaceTower";
inline constexpr std::string_view kPalaceLevel = "palaceTowerLevel";
inline constexpr std::string_view kGeneral = "selectedGeneral";
inline constexpr std::string_view kSpellCooldowns = "spellCooldowns";
inline constexpr std::string_view kLastPlayed = "lastTimeUTCSeconds";
inline constexpr std::string_view kCinematics = "cinematics";
inline constexpr std::string_view kFacebookClaimed = "orvaneFacebookClaimed";
inline constexpr std::string_view kTwitterClaimed = "orvaneTwitterClaimed";
inline constexpr std::string_view kSponsorClaimed = "sponsorClaimed";
// Rewards offered and not yet paid: they live beside the coins, so that both reach the disk together.
inline constexpr std::string_view kOffers = "offeredRewards";
inline constexpr std::string_view kDailyOffer = "daily";    // {"day", "coins", "stamp"}
inline constexpr std::string_view kUnlockOffer = "unlock";  // the palace level of the unlock

}  // namespace marrowick::keys
