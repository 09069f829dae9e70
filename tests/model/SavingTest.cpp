/*
 * Checks when changes reach the stores and what a start makes of the texts it finds there. The
 * model reads its stores on first use, so a test fills host.storage after starting a run and
 * before touching the model. Calls that save set aside what the model holds at that moment, and
 * the write follows once the event settles, which Stored and Restart both force. Settings and
 * counters sit in the global store and the city in one of its own, with a .bak copy to fall back
 * on and a .corrupt copy for unreadable text.
 */
#include "model/AchievementManager.h"
#include "model/CountsManager.h"
#include "model/ModelFixture.h"
#include "model/UnlockManager.h"

namespace marrowick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Saving = ModelFixture;
using DamagedSave = ModelFixture;
using Resetting = ModelFixture;

TEST_F(Saving, AFirstStartHasTheDefaults) {
    EXPECT_EQ(model().GetCoin(), 600);
    EXPECT_EQ(model().GetNumberOfTowerType("TowerEmpty"), 33);
    EXPECT_EQ(model().GetTowerLevelForIndex(32), 1);
    EXPECT_EQ(model().GetSelectedGeneral(), -1);
    EXPECT_EQ(model().GetDailyReward(), -1);
    EXPECT_EQ(model().GetTimeSinceLastPlay(), 0);
    model().Save();
    EXPECT_EQ(Stored(kStandard).Get("palaceTower").AsText(), "TowerPalace");
    // The wait for the special buff counts from the first start, so its date is stored although
    // nothing was watched.
    EXPECT_EQ(Stored(kGlobal).Get("specialBuffWatched").AsDate(), host.clock.Now());
    EXPECT_THAT(host.device.log, IsEmpty());
}

TEST_F(Saving, ACityComesBackExactly) {
    // This amount has no short decimal form, so the exact comparison after the restart fails if
    // the store writes too few digits.
    model().EarnCoin(1e52 / 3);
    const double coins = model().GetCoin();
    const Date cast = host.clock.Now();
    model().SetTowerForIndex(32, "TowerFreeze");
    model().UpgradeTowerAtIndex(32);
    model().SetTowerCountForIndex(32, 4);
    model().IncreaseKillCount(32);
    model().IncreasePalaceKillCount();
    model().UpgradePalaceTower();
    model().SetLevel(40);
    model().SetCurrentLevel(12);
    model().SetSelectedGeneral(4);
    model().SetSpellCooldown("spell3", cast);
    // UpdateLastTime does not save by itself; one of the calls after it has to carry the time into
    // the store.
    model().UpdateLastTime();
    model().ClaimOrvaneTwitterReward();
    model().CinematicComplete("golden_tree");
    host.clock.Advance(1.5);
    Restart();

    EXPECT_EQ(model().GetCoin(), coins);
    EXPECT_EQ(model().GetTowerForIndex(32), "TowerFreeze");
    EXPECT_EQ(model().GetTowerLevelForIndex(32), 2);
    EXPECT_EQ(model().GetTowerCountForIndex(32), 4);
    EXPECT_EQ(model().GetKillCount(32), 1);
    EXPECT_EQ(model().GetPalaceKillCount(), 1);
    EXPECT_EQ(model().GetPalaceTowerLevel(), 2);
    EXPECT_EQ(model().GetLevel(), 40);
    EXPECT_EQ(model().GetCurrentLevel(), 12);
    EXPECT_EQ(model().GetSelectedGeneral(), 4);
    EXPECT_EQ(model().GetSpellCooldown("spell3"), cast);
    EXPECT_EQ(model().GetTimeSinceLastPlay(), 1.5);
    EXPECT_TRUE(model().HasOrvaneTwitterRewardClaimed());
    EXPECT_FALSE(model().HasOrvaneFacebookRewardClaimed() || model().HasSponsorRewardClaimed());
    EXPECT_TRUE(model().HasCinematicPlayed("golden_tree"));
}

TEST_F(Saving, EverySettingIsStoredUnderItsKey) {
    const struct {
        const char* key;
        void (Model::*toggle)();
        bool (Model::*get)() const;
        bool initial;
    } settings[] = {
        {"music", &Model::ToggleMusic, &Model::MusicEnabled, true},
        {"sfx", &Model::ToggleSFX, &Model::SFXEnabled, true},
        {"farmEnabled", &Model::ToggleFarm, &Model::FarmEnabled, true},
        {"damageEnabled", &Model::ToggleDamage, &Model::DamageEnabled, false},
        {"goldEnabled", &Model::ToggleGold, &Model::GoldEnabled, true},
        {"healthbarsEnabled", &Model::ToggleHealthbars, &Model::HealthbarsEnabled, true},
        {"bossCinematicsEnabled", &Model::ToggleBossCinematics, &Model::BossCinematicsEnabled, true},
        {"inactiveEnemiesEnabled", &Model::ToggleInactiveEnemies, &Model::InactiveEnemiesEnabled, true},
        {"inactiveTowerFXEnabled", &Model::ToggleInactiveTowerFX, &Model::InactiveTowerFXEnabled, true},
        {"screenShakeEnabled", &Model::ToggleScreenShakeEnabled, &Model::ScreenShakeEnabled, false},
        {"hardcoreEnabled", &Model::ToggleHardcoreMode, &Model::HardcoreEnabled, false},
    };
    for (const auto& setting : settings) {
        SCOPED_TRACE(setting.key);
        EXPECT_EQ((model().*setting.get)(), setting.initial);
        (model().*setting.toggle)();
        Restart();
        EXPECT_EQ((model().*setting.get)(), !setting.initial);
        EXPECT_EQ(Stored(kGlobal).Get(setting.key).AsFlag(), !setting.initial);
    }
}

TEST_F(Saving, OneEventMakesOneWriteOfWhatWasLastFlushed) {
    model().Save();
    run->Settle();
    // What the start itself had to write is done by now, so the count covers only the three calls
    // below.
    host.storage.writes = 0;
    model().Buy(50);
    model().SetTowerForIndex(0, "TowerArcher");
    model().UpdateLastTime();
    EXPECT_EQ(host.storage.writes, 0);

    const StoreValue stored = Stored(kStandard);
    EXPECT_EQ(host.storage.writes, 1);
    EXPECT_EQ(stored.Get("coins").AsNumber(), 550);
    EXPECT_EQ(stored.Get("towers").At(0).AsText(), "TowerArcher");
    // The state to be written was set aside before UpdateLastTime ran, so the new time is not part
    // of it.
    EXPECT_EQ(stored.Get("lastTimeUTCSeconds").AsDate(), std::nullopt);
}

TEST_F(Saving, WhileBlockedOnlyAFinishedScriptIsWritten) {
    Model::blockSaving = true;
    model().Buy(50);
    run->Settle();
    EXPECT_EQ(host.storage.writes, 0);
    model().CinematicComplete("cinematic_intro");
    model().Buy(50);
    // The intro is already listed, so this call adds no second entry and saves nothing: the store
    // keeps the 550 of the first call although the model is down to 500.
    model().CinematicComplete("cinematic_intro");
    EXPECT_EQ(Stored(kStandard).Get("coins").AsNumber(), 550);
    EXPECT_EQ(Stored(kStandard).Get("cinematics").ToJson(), R"(["cinematic_intro"])");
}

TEST_F(Saving, AFailedWriteIsReportedOnceAndMadeUpForLater) {
    model().Buy(100);
    run->Settle();
    host.storage.full = true;
    for (int i = 0; i < 3; ++i) {
        model().Buy(100);
        // A failed write leaves the old text in place, so the store stays at 500 while the model
        // goes down to 200. The Save below catches up in one write.
        EXPECT_EQ(Stored(kStandard).Get("coins").AsNumber(), 500);
    }
    EXPECT_THAT(host.device.log, ElementsAre(HasSubstr("could not be written")));
    host.storage.full = false;
    model().Save();
    EXPECT_EQ(Stored(kStandard).Get("coins").AsNumber(), 200);
}

TEST_F(Saving, ARewardIsNeverMarkedTakenWithoutItsCoins) {
    struct FullForTheCity : MemoryStorage {
        bool Write(std::string_view store, std::string_view text) override {
            return store != kStandard && MemoryStorage::Write(store, text);
        }
    } storage;
    run.emplace(Host{host.clock, storage, host.audio, host.device, host.http, host.page});
    model().EarnCoin(1000);
    model().FreeCoinsWatched();
    run->Settle();
    // The coins belong to the city store and the advert's date to the global one. When the city
    // cannot be written the date has to wait too, or the advert would count as watched with its
    // coins lost.
    EXPECT_EQ(storage.Read(kGlobal), std::nullopt);
    // The run uses storage, a local that dies with this function, while run belongs to the fixture
    // and would outlive it.
    run.reset();
}

TEST_F(Saving, UnknownKeysSurvive) {
    // The "soon" entry has the shape of a date but is none, and must still come back unchanged.
    const char* value = R"({"a":[1,2.5,null,"é",{"$date":-5}],"b":{"$date":"soon"}})";
    Start(SavedCity().Slot("future", value).Global("counts", R"({"99":7})"));
    model().SetCountValue(0, 3);
    model().Buy(1);
    EXPECT_EQ(Stored(kStandard).Get("future").ToJson(), value);
    EXPECT_EQ(Stored(kGlobal).Get("counts").ToJson(), R"({"0":3,"99":7})");
}

TEST_F(Saving, NothingGrowsPastWhatTheNextStartAccepts) {
    // A start accepts at most 500 for a tower or the palace and 499 for a level. A palace saved at
    // 501 would read back as 1, so growth has to stop at the limit.
    Start(SavedCity().Archer(0, 500).Palace(500).Level(499));
    model().UpgradeTowerAtIndex(0);
    model().UpgradePalaceTower();
    model().LevelComplete();
    // Slots run from 0 to 32, so this one is past the end: the call changes nothing and the slot
    // reads as empty.
    model().SetTowerForIndex(33, "TowerArcher");
    Restart();
    EXPECT_EQ(model().GetTowerLevelForIndex(0), 500);
    EXPECT_EQ(model().GetPalaceTowerLevel(), 500);
    EXPECT_EQ(model().GetLevel(), 499);
    EXPECT_EQ(model().GetTowerForIndex(33), "TowerEmpty");
}

TEST_F(Saving, HardcoreModeHasACityOfItsOwn) {
    model().Buy(100);
    model().ToggleHardcoreMode();
    // The standard city waits with 600 - 100 = 500 coins while the hardcore one starts at 600 and
    // is stored with 593.
    EXPECT_EQ(model().GetCoin(), 600);
    model().Buy(7);
    model().ToggleHardcoreMode();
    EXPECT_EQ(model().GetCoin(), 500);
    EXPECT_EQ(Stored("marrowick-hardcore").Get("coins").AsNumber(), 593);
}

TEST_F(DamagedSave, UnreadableTextIsKeptAndTheBackupOrTheDefaultsAreUsed) {
    // The texts are empty, cut short, zero bytes, valid JSON that is no dictionary, and a byte
    // that is not valid UTF-8.
    const std::string damages[] = {"", R"({"coins":12)", std::string(64, '\0'), "[1]", "null", "{\"a\":\"\xff\"}"};
    for (const std::string& damage : damages) {
        for (const bool soundBackup : {true, false}) {
            SCOPED_TRACE(damage);
            // A model already in use would not read the texts set below, so a new run has to start
            // first.
            Restart();
            host.device.log.clear();
            // Assigning the whole map also drops the .corrupt copy of the round before, which
            // could otherwise satisfy the check below.
            host.storage.texts = {{kStandard, damage},
                                  {"marrowick-standard.bak", soundBackup ? R"({"coins":77})" : damage}};
            EXPECT_EQ(model().GetCoin(), soundBackup ? 77 : 600);
            Restart();
            EXPECT_EQ(model().GetCoin(), soundBackup ? 77 : 600);
            model().Buy(1);
            run->Settle();
            EXPECT_EQ(host.storage.Read("marrowick-standard.corrupt"), damage);
            // The game has started twice since the log was cleared, yet the recovery may be
            // reported only once.
            EXPECT_THAT(host.device.log, ElementsAre(HasSubstr(soundBackup ? "its backup" : "the defaults")));
        }
    }
}

TEST_F(DamagedSave, AKillInTheMiddleOfARecoveryLosesNothing) {
    // This is the state after the damaged text was set aside and before a new store was written.
    // The missing store must not pass for a first start while a backup exists.
    host.storage.texts = {{"marrowick-standard.corrupt", ""}, {"marrowick-standard.bak", R"({"coins":77})"}};
    EXPECT_EQ(model().GetCoin(), 77);
}

TEST_F(DamagedSave, ABadEntryCountsAsMissingAndItsNeighboursAreKept) {
    // TowerPalace is a real tower type but has no place in a slot, so it counts as bad just like
    // "Nonsense" and 5.
    Start(SavedCity()
              .Slot("towers", R"(["TowerArcher","TowerPalace","Nonsense",5,"TowerGold","TowerSlow","TowerAura"])")
              .Slot("towerLevels", R"([60,9,9,9,501,0])")
              .Slot("towerKillCount", R"([-1,"x",8])")
              .Coins(-1)
              .Level(499, 500)
              .Palace(501)
              .General(5)
              .Global("dailyReward", "5")
              .Global("achievements", R"({"achievement0":76,"achievement2":75})"));
    std::vector<std::string> towers;
    std::vector<int> levels;
    for (int slot = 0; slot < 8; ++slot) {
        towers.push_back(model().GetTowerForIndex(slot));
        levels.push_back(model().GetTowerLevelForIndex(slot));
    }
    EXPECT_THAT(towers, ElementsAre("TowerArcher", "TowerEmpty", "TowerEmpty", "TowerEmpty", "TowerGold", "TowerSlow",
                                    "TowerAura", "TowerEmpty"));
    // Slots 1 to 3 have a valid level 9 but lost their tower, so the level falls back to 1 with
    // it. Both 501 and 0 lie outside 1 to 500, and slots 6 and 7 have no entry.
    EXPECT_THAT(levels, ElementsAre(60, 1, 1, 1, 1, 1, 1, 1));
    EXPECT_EQ(model().GetKillCount(0), 0);
    EXPECT_EQ(model().GetKillCount(2), 8);
    EXPECT_EQ(model().GetCoin(), 600);
    EXPECT_EQ(model().GetLevel(), 499);
    EXPECT_EQ(model().GetCurrentLevel(), 0);
    EXPECT_EQ(model().GetPalaceTowerLevel(), 1);
    EXPECT_EQ(model().GetSelectedGeneral(), -1);
    EXPECT_EQ(model().GetDailyReward(), -1);
    EXPECT_FALSE(AchievementManager::Instance().GetAchievement(0)->IsComplete());
    EXPECT_TRUE(AchievementManager::Instance().GetAchievement(2)->IsComplete());
}

TEST_F(DamagedSave, NoValueUnderAnyKeyStopsTheGame) {
    // Uses features that write keys of their own, then restarts, so the checks after it see what
    // came back from the stores.
    const auto play = [this] {
        model().UpdateLastTime();
        model().UpdateDailyReward(host.clock.Now());
        model().GetFreeCoinsTimeLeft();
        model().FreeCoinsWatched();
        model().UpdateBurstModeStamina();
        model().StartBurstMode();
        model().ClaimSponsorReward();
        model().SetLevel(model().GetLevel());
        model().SetCurrentLevel(model().GetCurrentLevel());
        model().CinematicComplete("golden_tree");
        CountsManager::Instance().IncreaseCount(CountsManager::COUNT_BOSS_KILLED);
        Cast("spell1");
        Restart();
    };
    play();
    // The first play ran on sound stores and supplies the keys, each of which then gets a bad
    // value. A new key is covered once play causes it to be stored.
    const StoreValue global = Stored(kGlobal);
    const StoreValue slot = Stored(kStandard);

    // Nesting this deep can exhaust the stack of a parser or destructor that calls itself once per
    // level.
    const std::string deep = std::string(20'000, '[') + std::string(20'000, ']');
    // A number like -1e300 fits no int, and converting it is undefined behaviour in C++;
    // 2147483647 is the largest 32-bit int, where adding one would overflow.
    for (const std::string& value :
         {std::string("null"), std::string("\"x\""), std::string("-1e300"), std::string("[{}]"),
          std::string(R"({"$date":-9e18,"12":2147483647})"), std::string(R"({"$date":9e15})"), deep}) {
        SCOPED_TRACE(value.substr(0, 40));
        Restart();
        for (const auto& [name, store] : {std::pair(kGlobal, &global), std::pair(kStandard, &slot)}) {
            std::string text = "{\"music\":true";
            for (const auto& entry : *store->AsDictionary()) text += ",\"" + entry.first + "\":" + value;
            host.storage.texts[name] = text + "}";
        }
        play();
        EXPECT_EQ(model().GetCoin(), 600);
        EXPECT_EQ(model().GetNumberOfTowerType("TowerEmpty"), 33);
        EXPECT_TRUE(model().HasCinematicPlayed("golden_tree"));
        EXPECT_TRUE(model().GetSpellCooldown("spell1"));
        EXPECT_GT(model().GetCountValue(CountsManager::COUNT_BOSS_KILLED), 0);
    }
    // The texts were valid JSON throughout, so their bad values count as missing and are not
    // reported as damage.
    EXPECT_THAT(host.device.log, IsEmpty());
}

TEST_F(Resetting, NothingOfTheOldGameStaysInForce) {
    for (const auto reset : {&Model::ClearSave, &Model::ResetCurrentGame}) {
        for (const bool screenStillThere : {true, false}) {
            Start(SavedCity().Archer(0, 9).Palace(4).Level(9).Coins(5));
            std::optional<RecordedBattle> battle(std::in_place);
            UnlockManager& unlocks = UnlockManager::Instance();
            model().UpgradePalaceTower();
            ASSERT_TRUE(unlocks.Update());
            ASSERT_TRUE(unlocks.GetCurrentUnlock());
            model().StartBurstMode();
            Cast("spell5");
            GeneralManager::Instance().SelectGeneralWithIndex(GeneralManager::GENERAL_VARRIN);
            GeneralManager::Instance().SelectGeneralWithIndex(GeneralManager::GENERAL_KELSAR);
            // A reset can come when no battle screen is left, and the bonuses must go all the
            // same.
            if (!screenStillThere) battle.reset();

            (model().*reset)();
            EXPECT_FALSE(model().IsBurstActive());
            EXPECT_TRUE(model().CanBurst());
            EXPECT_THAT(SavedSpellData::Instance().GetActiveSpells(), IsEmpty());
            EXPECT_FALSE(model().GetSpellCooldown("spell5"));
            EXPECT_EQ(EnemyGoldBonus::m_goldIncrease + EnemyGoldBonus::m_generalGoldBuff, 0);
            // A result of 3 needs both the palace back at level 1 and the general's bonus gone.
            EXPECT_EQ(model().GetClickDamage(), 3);
            EXPECT_EQ(model().GetSelectedGeneral(), -1);
            EXPECT_FALSE(model().HasCinematicPlayed("cinematic_intro"));
            // Four upgrades lead from level 1 to 5 again, and the unlock already read above must
            // be announced anew.
            for (int level = 1; level < 5; ++level) model().UpgradePalaceTower();
            ASSERT_TRUE(unlocks.Update());
            EXPECT_EQ(unlocks.GetCurrentUnlock()->reward.m_coins, 500);

            Restart();
            EXPECT_EQ(model().GetCoin(), 600);
            EXPECT_EQ(model().GetLevel(), 0);
            EXPECT_EQ(model().GetTowerForIndex(0), "TowerEmpty");
        }
    }
}

TEST_F(Resetting, OnlyClearingTheSaveTakesAchievementsAndStoredSettings) {
    const Achievement& archer = *AchievementManager::Instance().GetAchievement(0);
    CountsManager::Instance().SetCountMax(CountsManager::COUNT_ARCHER_LEVEL, 80);
    model().ToggleMusic();
    model().ResetCurrentGame();
    EXPECT_TRUE(archer.IsComplete());

    model().ClearSave();
    EXPECT_EQ(archer.currentProgress, 0);
    // The running game keeps its music off after the stored settings are gone, and the Save below
    // does not put the choice back, so the next start has the music on.
    EXPECT_FALSE(model().MusicEnabled());
    model().Save();
    Restart();
    EXPECT_TRUE(model().MusicEnabled());
    EXPECT_EQ(CountsManager::Instance().GetCount(CountsManager::COUNT_ARCHER_LEVEL), 0);
    // Looked up again because archer was taken from the run before the restart.
    EXPECT_EQ(AchievementManager::Instance().GetAchievement(0)->currentProgress, 0);
}

}  // namespace
}  // namespace marrowick
