// Everything that the game remembers, and the only reader and writer of the stores.
//
// The global store keeps the settings, the lifetime counters and the wall-clock stamps; the slot store of the current
// mode keeps the city. A stored value of the wrong kind or out of range counts as missing, entry by entry. Operations
// marked "saves" end in Save; everything else reaches the disk with the next one.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/GameRun.h"
#include "platform/Stores.h"

namespace marrowick {

struct Unlock;

class Model {
public:
    static constexpr int towersMax = 33;       // building slots
    static constexpr int maxTowerLevel = 500;  // of the palace too
    static constexpr int maxDailyReward = 5;   // days in the streak
    static constexpr std::array<double, maxDailyReward> dailyLadder{500, 1000, 2500, 5000, 10'000};  // coins by day
    static inline RunStatic<bool> blockSaving{false};
    static inline RunStatic<double> clickDamageBuff{0};  // extra share of the click damage

    static Model& Instance() { return GameRun::Singleton<Model>(&Model::Load); }

    void Load();
    void LoadGame(std::string_view storeName);
    static std::string_view SaveFile(bool hardcore);
    // Does nothing while saving is blocked, unless forced. The stores are written when the tick or event is over.
    void Save(bool force = false);
    // For what must know whether a save was made, and has reached the disk.
    const Stores& GetStores() const { return m_stores; }
    void SetDefaultValues();

    // These three leave the game in progress: its burst run, spells and general's effects end. They do not touch the
    // battle screen, which the caller replaces. Settings keep their values for the rest of the run.
    void ClearSave();
    void ResetCurrentGame();
    void ToggleHardcoreMode();

    // Settings. Every toggle saves.
    bool MusicEnabled() const { return m_musicEnabled && !m_muted; }
    bool SFXEnabled() const { return m_sfxEnabled && !m_muted; }
    bool FarmEnabled() const { return m_farmEnabled; }
    bool DamageEnabled() const { return m_damageEnabled; }
    bool GoldEnabled() const { return m_goldEnabled; }
    bool HealthbarsEnabled() const { return m_healthbarsEnabled; }
    bool BossCinematicsEnabled() const { return m_bossCinematicsEnabled; }
    bool InactiveEnemiesEnabled() const { return m_inactiveEnemiesEnabled; }
    bool InactiveTowerFXEnabled() const { return m_inactiveTowerFXEnabled; }
    bool ScreenShakeEnabled() const { return m_screenShakeEnabled; }
    bool HardcoreEnabled() const { return m_hardcoreEnabled; }
    void ToggleMusic();
    void ToggleSFX() { Toggle(&Model::m_sfxEnabled); }
    void ToggleFarm() { Toggle(&Model::m_farmEnabled); }
    void ToggleDamage() { Toggle(&Model::m_damageEnabled); }
    void ToggleGold() { Toggle(&Model::m_goldEnabled); }
    void ToggleHealthbars() { Toggle(&Model::m_healthbarsEnabled); }
    void ToggleBossCinematics() { Toggle(&Model::m_bossCinematicsEnabled); }
    void ToggleInactiveEnemies() { Toggle(&Model::m_inactiveEnemiesEnabled); }
    void ToggleInactiveTowerFX() { Toggle(&Model::m_inactiveTowerFXEnabled); }
    void ToggleScreenShakeEnabled() { Toggle(&Model::m_screenShakeEnabled); }
    void SetMusicEnabled(bool enabled);
    void SetSFXEnabled(bool enabled) { SetSetting(&Model::m_sfxEnabled, enabled); }
    // Silences music and effects, as while the app is in the background, without changing either setting.
    void SetMuted(bool muted);

    // Played cinematics and one-time events. A new name is saved even while saving is blocked.
    bool HasCinematicPlayed(std::string_view name) const;
    void CinematicComplete(std::string_view name);

    // One-time rewards. Claiming saves.
    void ClaimOrvaneFacebookReward();
    void ClaimOrvaneTwitterReward();
    void ClaimSponsorReward();
    bool HasOrvaneFacebookRewardClaimed() const;
    bool HasOrvaneTwitterRewardClaimed() const;
    bool HasSponsorRewardClaimed() const;

    // Building slots. A slot's "count" is its price tier: how many of its kind stood when its tower was built.
    std::string GetTowerForIndex(int slot) const;
    void SetTowerForIndex(int slot, std::string_view key);  // saves
    int GetTowerLevelForIndex(int slot) const;
    void UpgradeTowerAtIndex(int slot);     // saves
    void ResetTowerLevelAtIndex(int slot);  // saves
    int GetTowerCountForIndex(int slot) const;
    void SetTowerCountForIndex(int slot, int count);  // saves
    void ResetTowerCountAtIndex(int slot);            // to 1; saves
    int GetNumberOfTowerType(std::string_view key) const;
    double GetKillCount(int slot) const;
    void IncreaseKillCount(int slot);
    void ResetKillCount(int slot);

    // The palace.
    std::string_view GetPalaceTower() const;
    int GetPalaceTowerLevel() const { return m_palaceLevel; }
    void UpgradePalaceTower();  // saves
    double GetPalaceKillCount() const { return m_palaceKillCount; }
    void IncreasePalaceKillCount() { ++m_palaceKillCount; }
    double GetClickDamage() const;
    double GetUpgradeClickDamage() const;

    int GetSelectedGeneral() const;      // -1 for none
    void SetSelectedGeneral(int index);  // saves
    // When the spell was cast; nothing while it is ready.
    std::optional<Date> GetSpellCooldown(std::string_view spell) const;
    void SetSpellCooldown(std::string_view spell, std::optional<Date> stamp);

    // Level indices: the highest one unlocked, and the one being played. The setters save.
    int GetLevel() const { return m_levelUnlocked; }
    void SetLevel(int index);
    void LevelComplete() { SetLevel(m_levelUnlocked + 1); }
    int GetCurrentLevel() const { return m_currentLevel; }
    void SetCurrentLevel(int index);

    // The stored side of the lifetime counters and the achievements.
    int GetAchievementProgress(std::string_view key) const;
    void SetAchievementProgress(std::string_view key, int value);
    int GetCountValue(int index) const;
    void SetCountValue(int index, int value);

    // Coins.
    double GetCoin() const { return m_coin; }
    void EarnCoin(double coins);  // never beyond the largest number
    bool CanAfford(double cost) const { return cost <= m_coin; }
    bool Buy(double cost);  // saves if it succeeds
    void ResetCoins();      // saves
    // An amount of coins as it has grown by the level being played.
    double ScaledToLevel(double coins) const;

    // The rewards of the daily window and of the unlock window. Each is offered in the save that moves the day or
    // the palace on, and taken back with the save that pays it, so whenever the program ends, the next start finds
    // the reward either in the balance or still on offer. Paying saves; an advert's doubling saves even under a
    // script.
    struct DailyOffer {
        int day;  // of the streak, from 0
        double coins;
    };
    std::optional<DailyOffer> GetDailyOffer() const;
    void ClaimDailyReward(bool doubled);
    // The unlock on offer; null when there is none.
    const Unlock* GetUnlockOffer() const;
    // Pays only while that unlock is on offer: one that another has replaced was paid as it was passed.
    void ClaimUnlockReward(int palaceLevel, bool doubled);

    // Burst mode. The run lives in memory only; its cooldown starts with the run, and saves when it starts and ends.
    bool IsBurstActive() const { return m_burstModeActive; }
    void StartBurstMode();
    void IncreaseBurstModeLevel() { ++m_burstModeLevel; }
    int BurstModeLevel() const { return m_burstModeLevel; }
    void BurstModeEnemyKilled() { ++m_burstModeKills; }
    int BurstModeKills() const { return m_burstModeKills; }
    void BurstModeCoinsEarned(double coins);
    double BurstModeCoins() const { return m_burstModeCoins; }
    void BurstModeFinished();
    void UseBurstStamina();
    bool CanBurst() const { return !m_burstModeStaminaTimestamp; }
    int GetBurstModeTimeleft() const;  // seconds
    void UpdateBurstModeStamina();
    void RemoveBurstModeCooldown();

    // The day of the streak, from 0; -1 before the first evaluation.
    int GetDailyReward() const { return m_dailyReward; }
    // Within a day of the last reward nothing changes; on the next day the streak moves on, and otherwise it starts
    // again. Saves, also under a script once there is a streak to keep. As of the moment given, at which the check
    // became due, however much later it runs. While a day's offer stands, the moment is kept with the offer and checked
    // once it has been claimed.
    void UpdateDailyReward(Date now);

    // The five-minute waits after an advert, in seconds. Starting one saves, and so does finding that it is over.
    void FreeCoinsWatched();
    int GetFreeCoinsTimeLeft();
    void SpecialBuffWatched();
    int GetSpecialBuffTimeLeft();

    void UpdateLastTime();
    // Seconds with their fraction; 0 for a new game and when the clock has been set back.
    double GetTimeSinceLastPlay() const;
    // The seconds since the last play, which count as paid from now on.
    double TakeTimeAway();

    // Where the program was loaded from: the host with its port, and whose site that is.
    static std::string_view GetRealDomain();
    static bool IsHalvix();
    static bool IsFennick();
    static bool IsOrvaneWebsite();

private:
    struct Setting {
        std::string_view key;
        bool Model::*field;
    };
    static const std::array<Setting, 11> kSettings;
    static constexpr double m_defaultCoins = 600;

    void LoadTowers();
    void Erase(Store& store);
    void LeaveGame();
    void SetSetting(bool Model::*field, bool value);
    void Toggle(bool Model::*field);
    void UpdateMusic() const;
    void SaveKey(Store& store, std::string_view key, StoreValue value);
    void SetBurstStamp(std::optional<Date> stamp);
    int AdvertTimeLeft(std::string_view key);
    void OfferDailyReward(Date stamp);
    void OfferUnlockReward();
    void TakeBackOffer(std::string_view offer, double coinsPaid);

    Stores m_stores;
    Store* m_global = nullptr;
    Store* m_slot = nullptr;

    bool m_musicEnabled = true;
    bool m_sfxEnabled = true;
    bool m_farmEnabled = true;
    bool m_damageEnabled = false;
    bool m_goldEnabled = true;
    bool m_healthbarsEnabled = true;
    bool m_bossCinematicsEnabled = true;
    bool m_inactiveEnemiesEnabled = true;
    bool m_inactiveTowerFXEnabled = true;
    bool m_screenShakeEnabled = false;
    bool m_hardcoreEnabled = false;
    bool m_muted = false;

    double m_coin = m_defaultCoins;
    int m_levelUnlocked = 0;
    int m_currentLevel = 0;
    int m_palaceLevel = 1;
    double m_palaceKillCount = 0;
    std::array<std::string, towersMax> m_towers;
    std::array<int, towersMax> m_towerLevels{};
    std::array<int, towersMax> m_towerCount{};
    std::array<double, towersMax> m_towerKillCount{};

    bool m_burstModeActive = false;
    int m_burstModeLevel = 0;
    int m_burstModeKills = 0;
    double m_burstModeCoins = 0;
    std::optional<Date> m_burstModeStaminaTimestamp;
    int m_dailyReward = -1;
    std::optional<Date> m_dailyRewardTimestamp;
    bool m_dayOnDisk = false;  // the stamp has been loaded or saved: from then on a script may not cost the streak
};

}  // namespace marrowick
