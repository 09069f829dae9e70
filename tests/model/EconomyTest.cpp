/*
 * Checks what depends on coins, time and palace level: prices, burst and advert waits, the daily
 * streak, achievements and unlocks. Tests move host.clock themselves, so a wait can be checked to
 * the half second; time left is given in whole seconds, rounded up. Restart ends the run without
 * saving, so whatever is read after it must have been stored by the calls before.
 */
#include "model/AchievementManager.h"
#include "model/CountsManager.h"
#include "model/ModelFixture.h"
#include "model/UnlockManager.h"

namespace marrowick {
namespace {

using Economy = ModelFixture;
using Achievements = ModelFixture;
using Unlocks = ModelFixture;

TEST_F(Economy, TheLastCoinCanBeSpentButNoMore) {
    EXPECT_FALSE(model().Buy(600.01));
    // Comparing NaN with < or > gives false, so a check that only refuses prices above the coins
    // would let it through.
    EXPECT_FALSE(model().Buy(std::nan("")));
    EXPECT_TRUE(model().Buy(600));
    EXPECT_EQ(model().GetCoin(), 0);
}

TEST_F(Economy, ClickDamageGrowsWithThePalace) {
    EXPECT_EQ(model().GetClickDamage(), 3);
    EXPECT_DOUBLE_EQ(model().GetUpgradeClickDamage(), 3.525);
    Start(SavedCity().Palace(10));
    // Each palace level multiplies the damage by 1.175: 3 x 1.175 = 3.525 for level 2, and 3 x
    // 1.175^9 = 12.807 for level 10.
    EXPECT_NEAR(model().GetClickDamage(), 12.807, 0.001);
}

TEST_F(Economy, ABurstRunCountsItsCoinsAndItsCooldownOutlivesTheProgram) {
    model().EarnCoin(1);
    model().StartBurstMode();
    model().EarnCoin(10);
    EXPECT_EQ(model().BurstModeCoins(), 10);
    model().BurstModeFinished();
    EXPECT_EQ(model().BurstModeCoins(), 0);
    EXPECT_EQ(model().GetCoin(), 611);

    host.clock.Advance(0.5);
    Restart();
    model().UpdateBurstModeStamina();
    EXPECT_EQ(model().GetBurstModeTimeleft(), 1800);
    host.clock.Advance(1799.5);
    EXPECT_EQ(model().GetBurstModeTimeleft(), 0);
    // No time left is not enough: the burst comes back only when UpdateBurstModeStamina runs, and
    // that result is stored.
    EXPECT_FALSE(model().CanBurst());
    model().UpdateBurstModeStamina();
    Restart();
    EXPECT_TRUE(model().CanBurst());
}

TEST_F(Economy, TheDailyStreakMovesOnOnlyOnTheNextDay) {
    // The day moves on from 24 hours to just under 48. Less keeps it, while 48 hours or a clock
    // set back starts again at 0, and day 4 is also followed by 0.
    const struct {
        int before;
        double seconds;
        int after;
    } cases[] = {{1, 30 * kHour, 2}, {4, 30 * kHour, 0},     {3, 0, 3},          {3, 24 * kHour - 1, 3},
                 {3, 24 * kHour, 4}, {3, 48 * kHour - 1, 4}, {3, 48 * kHour, 0}, {3, -kHour, 0}};
    for (const auto& c : cases) {
        Start(SavedCity().Global("dailyReward", std::to_string(c.before)));
        host.clock.SetNow({host.clock.Now().milliseconds + ToInt(c.seconds * 1000)});
        model().UpdateDailyReward(host.clock.Now());
        Restart();
        EXPECT_EQ(model().GetDailyReward(), c.after) << "day " << c.before << " and " << c.seconds << " s";
    }
}

TEST_F(Economy, PlayingTwiceADayKeepsTheStreakGoing) {
    std::vector<int> days;
    // Visits fall at hours 0, 13, 26, 39 and 52. The wait counts from the last step, not the last
    // visit, or no gap would ever reach 24 hours.
    for (int visit = 0; visit < 5; ++visit) {
        model().UpdateDailyReward(host.clock.Now());
        days.push_back(model().GetDailyReward());
        model().ClaimDailyReward(false);
        host.clock.Advance(13 * kHour);
    }
    EXPECT_THAT(days, testing::ElementsAre(0, 0, 1, 1, 2));
}

TEST_F(Economy, AnAdvertWaitLastsFiveMinutesAndThenLeavesTheStore) {
    EXPECT_EQ(model().GetFreeCoinsTimeLeft(), 0);
    EXPECT_EQ(model().GetSpecialBuffTimeLeft(), 300);
    model().FreeCoinsWatched();
    host.clock.Advance(299.5);
    EXPECT_EQ(model().GetFreeCoinsTimeLeft(), 1);
    EXPECT_TRUE(Stored(kGlobal).Get("freeGemsWatched").AsDate());
    host.clock.Advance(0.5);
    EXPECT_EQ(model().GetFreeCoinsTimeLeft(), 0);
    EXPECT_FALSE(Stored(kGlobal).Get("freeGemsWatched").AsDate());
}

TEST_F(Economy, AClockSetBackIsNoTimeAway) {
    Start(SavedCity().AwayFor(90));
    EXPECT_EQ(model().GetTimeSinceLastPlay(), 90);
    host.clock.SetNow({0});
    EXPECT_EQ(model().GetTimeSinceLastPlay(), 0);
}

TEST_F(Achievements, KeepTheKeysUnderWhichTheirProgressIsStored) {
    const AchievementManager& table = AchievementManager::Instance();
    EXPECT_EQ(table.GetAchievementCount(), 56);
    using testing::FieldsAre;
    // Progress is stored under these keys, so renumbering an entry would hand its progress to
    // another achievement. FieldsAre matches by position and needs the exact number of fields.
    EXPECT_THAT(*table.GetAchievement(9),
                FieldsAre("achievement9", "AURA 200", "Level up an Aura tower 200 times!", 200, 0, 4));
    EXPECT_THAT(*table.GetAchievement(42),
                FieldsAre("achievement42", "DRUSK 250", "Defeat Drusk 250 times!", 250, 0, 12));
    EXPECT_THAT(*table.GetAchievement(55),
                FieldsAre("achievement55", "MAX TOWERS", "Place a tower on all available spots!", 1, 0, 14));
}

TEST_F(Achievements, FollowTheirCounterSaveOnCompletionAndNeverGoBack) {
    constexpr int kThieves = CountsManager::COUNT_THIEF_KILLED;
    for (int kill = 0; kill < 26; ++kill) CountsManager::Instance().IncreaseCount(kThieves);
    CountsManager::Instance().SetCountMax(kThieves, 3);
    CountsManager::Instance().SetCountMax(-1, 99);
    EXPECT_EQ(AchievementManager::Instance().GetAchievement(35)->currentProgress, 25);
    EXPECT_EQ(AchievementManager::Instance().GetAchievement(36)->currentProgress, 26);

    Restart();
    // Completing achievement 35 at the 25th kill saved the counter; the 26th was only in memory
    // and went with the run.
    EXPECT_EQ(CountsManager::Instance().GetCount(kThieves), 25);
    CountsManager::Instance().SetCount(kThieves, 2);
    EXPECT_TRUE(AchievementManager::Instance().GetAchievement(35)->IsComplete());
    EXPECT_EQ(AchievementManager::Instance().GetAchievement(36)->currentProgress, 2);
}

TEST_F(Unlocks, OnlyArrivingAtExactlyTheirLevelAnnouncesThemOnce) {
    Start(SavedCity().Palace(5));
    UnlockManager& unlocks = UnlockManager::Instance();
    // Level 5 has an unlock of its own, but a city loaded at that level does not announce it, nor
    // does moving on to 6.
    EXPECT_FALSE(unlocks.Update());
    model().UpgradePalaceTower();
    EXPECT_FALSE(unlocks.Update());
    while (model().GetPalaceTowerLevel() < 20) model().UpgradePalaceTower();
    ASSERT_TRUE(unlocks.Update());
    EXPECT_EQ(unlocks.GetCurrentUnlock()->unlockTitle, "CANNON TOWER");
    // Reading the unlock takes it away, so a caller must keep the first result.
    EXPECT_EQ(unlocks.GetCurrentUnlock(), nullptr);
    EXPECT_FALSE(unlocks.Update());
}

}  // namespace
}  // namespace marrowick
