/*
 * Checks what the rewards pay and how often: the daily ladder, the unlock reward, the rating
 * prompt, the free coins, and the result and cooldown of a burst run. A test writes a SavedCity,
 * starts a Battle from it, brings up the window and presses its button, often through Hammer,
 * whose ten clicks turn a repeated payment into a wrong balance. The balance starts at zero where
 * an exact sum is compared, so that the figure is the reward alone. Besides the balance, the tests
 * read the save on the disk and what the headless host recorded: pages opened, forms posted,
 * scores and events.
 */
#include "model/UnlockManager.h"
#include "platform/Settings.h"
#include "support/PatientPlayer.h"
#include "windows/Windows.h"

namespace marrowick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(DailyReward, ShowsTheLadderAndPaysTodaysStepOnce) {
    const std::pair<const char*, double> ladder[] = {
        {"500", 500}, {"1,000", 1000}, {"2,500", 2500}, {"5,000", 5000}, {"10,000", 10'000}};
    // The two ends of the ladder. For day 1, OnDay stores maxDailyReward - 1, the index of the
    // last step, so the first pass also covers the wrap to the start; for day 5 it stores 3, and
    // step 4 is due.
    for (const int today : {0, 4}) {
        Battle game(OnDay(today + 1, SavedCity().Coins(0)));
        for (int day = 0; day < 5; ++day) {
            EXPECT_EQ(game.Text(Format("reward{}/txtValue", day)), ladder[day].first);
            EXPECT_EQ(game.Get<Clip>(Format("reward{}", day)).CurrentLabel(), day == today ? "selected" : "unselected");
        }
        Hammer(game, "btnClaim");
        EXPECT_EQ(game.Coins(), ladder[today].second);
    }
}

// The save is at level 10, yet 500 is paid flat: scaled as AtLevel does it, the sum would be about
// 5,676.
TEST(UnlockReward, OnTheWebOffersOnlyTheFixedAmountAndPaysItOnce) {
    Battle game(SavedCity().Level(10).Palace(9).Coins(0));
    RaisePalace(game);
    EXPECT_EQ(game.Text("featureType"), "UNLOCKED NEW TOWER!");
    EXPECT_EQ(game.Text("window/txtTitle"), "SLOW TOWER");
    EXPECT_EQ(game.Get<Clip>("reward").CurrentLabel(), "slow");
    EXPECT_FALSE(game.Visible("btnDouble"));
    // With no second button beside it, the claim button stands in the middle of the 1,024 wide
    // screen.
    EXPECT_NEAR(game.Locate("btnClaim").x, 512, 0.01);
    Hammer(game, "btnClaim");
    EXPECT_EQ(game.Coins(), 500);
}

TEST(UnlockReward, DoublingLeavesTheTablesAmountAlone) {
    Battle game(SavedCity().Mobile().Palace(24).Coins(0));
    Saved().UpgradePalaceTower();
    ASSERT_TRUE(UnlockManager::Instance().Update());
    // Asked of a temporary copy, so that whatever the call changes in the manager's own state
    // stays with the copy and the window still finds the unlock. The reference outlives that copy,
    // which holds only as long as the record belongs to the table.
    const Unlock& record = *UnlockManager(UnlockManager::Instance()).GetCurrentUnlock();  // the live table's
    Battle::Field().OpenWindow("UnlockRewardWindowAnimation");
    game.Wait(kOpening);
    EXPECT_EQ(game.Text("txtReward"), "5,000");
    Hammer(game, "btnDouble");
    ASSERT_TRUE(PatientPlayer(game).ReturnToPlay());
    EXPECT_EQ(game.Coins(), 10'000);
    // Twice 5,000 was paid, but the record must keep its 5,000: a doubling written into the table
    // would raise the amount for whoever reads it next.
    EXPECT_EQ(record.reward.m_coins, 5000);
}

TEST(RatePrompt, PaysOnceForAVisitHoweverFastThePressesAndNeverReturns) {
    for (const bool rate : {true, false}) {
        Battle game(SavedCity().Level(50).Coins(0).Unplayed("cinematic_rate_game"));
        Hammer(game, rate ? "btnRate" : "btnNoThanks");
        EXPECT_EQ(game.Coins(), rate ? 1e9 : 0);
        // The payment is on the disk as soon as the prompt has been answered, so a crash
        // afterwards can neither lose it nor bring it back.
        EXPECT_EQ(CoinsOnDisk(game), game.Coins());
        EXPECT_THAT(game.host.device.opened, Contains(settings::STORE_PAGE).Times(rate ? 1 : 0));
        game.Away(0);
        EXPECT_FALSE(game.Visible("btnRate"));
    }
}

// Neither is offered again, and a script can keep the closing app from saving.
TEST(Rewards, OutlastAnAppThatIsClosedDuringTheReportOfTheTimeAway) {
    const std::pair<const char*, SavedCity> rewards[] = {
        {"btnClaim", OnDay(1, SavedCity())}, {"btnRate", SavedCity().Level(50).Unplayed("cinematic_rate_game")}};
    for (auto [button, city] : rewards) {
        Battle game(city.AwayFor(1000));
        game.Click(button);
        const double taken = game.Coins();
        game.Wait(2);
        // Quitting has to fall within the report; without this check the test could pass without
        // reaching the case it is about.
        ASSERT_EQ(game.Script(), "cinematic_absence");
        game.Quit();
        // At least, not exactly: the balance may still grow between the reading above and the end
        // of the app.
        EXPECT_GE(CoinsOnDisk(game), taken) << button;
    }
}

TEST(FreeCoins, EachPagePaysOnceInASave) {
    const std::array<std::string_view, 3> offers[] = {
        {"facebook", settings::DEVELOPER_FACEBOOK, "FreeCoinsOrvaneFacebookClaimed"},
        {"twitter", settings::DEVELOPER_TWITTER, "FreeCoinsOrvaneTwitterClaimed"},
        {"sponsor", settings::SPONSOR_FACEBOOK, "FreeCoinsSponsorClaimed"}};
    Battle game(SavedCity().Mobile().Level(10).Coins(0), {.sandbox = true});
    int taken = 0;
    for (const auto& [panel, page, event] : offers) {
        OpenFromMenu(game, "btnFacebook");
        // The marks inside the panels bear the same names, so the panels are looked up from the window.
        const auto centre = [&](std::string_view name) { return game.Get<Clip>("window").Child(name).StagePosition(); };
        // Panels claimed in earlier rounds are pressed again first; they must neither pay nor open
        // their page a second time.
        for (int again = 0; again < taken; ++again) game.Click(centre(offers[again][0]));
        game.Click(centre(panel));
        game.Click(centre(panel));
        // The sum grows by one reward a round, about 11,353, then 22,706, then 34,058. The count
        // is raised here, and the next check relies on the new value.
        EXPECT_THAT(CoinsOnDisk(game), About(++taken * AtLevel(1000, 10)));
        ASSERT_EQ(std::ssize(game.host.device.opened), taken);
        EXPECT_EQ(game.host.device.opened.back(), page);
        EXPECT_THAT(game.sandbox.games.events, Contains(event).Times(1));
        Press(game, "btnClose");
        game.Wait(kOpening);
    }
}

// The highest level is 40 and the current one 3, so 250 kills make 10,000 points; the current
// level would give 750. The run must leave the player on level 3.
TEST(BurstResult, ScoresKillsTimesTheHighestLevelAndSubmitsItOnAPhone) {
    Battle game(SavedCity().Mobile().Level(40, 3).Coins(0), {.sandbox = true});
    FinishBurst(game, 250, 1234);
    EXPECT_EQ(game.Text("window/txtKills"), "250");
    EXPECT_EQ(game.Text("window/txtLevel"), "40");
    EXPECT_EQ(game.Text("window/txtScore"), "10,000");
    EXPECT_EQ(game.Text("window/txtCoins"), "1,234");
    Hammer(game, "btnContinue");
    EXPECT_THAT(game.sandbox.games.scores, ElementsAre(10'000));
    EXPECT_THAT(game.sandbox.games.events, Contains("BurstModeComplete").Times(1));
    EXPECT_THAT(game.sandbox.games.events,
                testing::IsSupersetOf({"LevelStarted", "NewLevelSelected", "BurstModeStarted"}));
    EXPECT_EQ(game.Coins(), 1234);
    EXPECT_EQ(Saved().GetCurrentLevel(), 3);
}

TEST(BurstResult, OnTheWebGoesOnlyToTheSponsorsPortal) {
    for (const bool onPortal : {true, false}) {
        Battle game([onPortal](HeadlessHost& host) {
            SavedCity().Level(40).WriteTo(host);
            host.device.packageAddress = Format("https://{}/game", onPortal ? settings::PORTAL_DOMAIN : "else.example");
            host.page.available = true;
            host.page.address = host.device.packageAddress;
        });
        // Drops whatever the start has posted, so that the count below is of the burst run alone.
        game.host.http.posts.clear();
        FinishBurst(game, 3, 0);
        EXPECT_FALSE(game.Visible("btnDouble"));
        ASSERT_EQ(game.host.http.posts.size(), onPortal ? 1u : 0u);
        if (!onPortal) continue;
        // Three kills at highest level 40 make the 120.
        EXPECT_THAT(game.host.http.posts[0].request.form, HasSubstr("level=burst&metadata=&mode=&score=120&sort=desc"));
    }
}

TEST(BurstCooldown, CountsDownWhileTheBattleIsPausedAndStaysOpenAtZero) {
    Battle game(SavedCity().Mobile());
    OpenBurstCooldown(game);
    // The 1,675 seconds and the 2:05 still shown make up a cooldown of 1,800. The 200 that follow
    // overrun the rest by 75, and the display must stop at zero instead of going negative.
    game.Stall(1675);
    EXPECT_EQ(game.Text("time_left"), "2:05");
    game.Stall(200);
    game.Wait(kOpening);
    EXPECT_EQ(game.Text("time_left"), "0:00");
}

}  // namespace
}  // namespace marrowick
