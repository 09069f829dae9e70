/*
 * Checks what a player is paid and told for time spent away. A test either loads a saved city that
 * was left some seconds ago, or sends a running battle away with Away, and then compares the coins
 * with the seconds times the rate of the level and the farms. The script that is playing shows
 * whether the absence was reported. A loaded city also counts the seconds of its intros, while a
 * battle already running does not.
 */
#include <cmath>

#include "services/TesselController.h"
#include "support/Battle.h"

namespace marrowick {
namespace {

using testing::DoubleNear;
using testing::HasSubstr;

constexpr double kIntros = 12;  // seconds from the play button to the battle, which count as time away

TEST(TimeAway, IsPaidByFarmsAndLevelAndReported) {
    Driver game(SavedCity().Farm(0).Farm(1).Farm(2).Level(10).Coins(0).AwayFor(20000));
    // Three farms add one each to a base multiplier of 1. The rate is 4 * 3.2473 = 12.989 coins a
    // second, and 20012 seconds give about 259,942. Without the intros it would be 259,786, which
    // the pattern for the report does not match.
    const double perSecond = 4 * std::pow(1.125, 10);
    EXPECT_NEAR(game.Coins(), (20000 + kIntros) * perSecond, perSecond);
    EXPECT_EQ(game.Script(), "cinematic_absence");
    EXPECT_THAT(
        Battle::Field().GetAbsenceDialogue(),
        testing::MatchesRegex(".* from 66,70. intruders and gained 259,9.. \\(\\+Farm x4 multiplier\\) coins!"));
}

TEST(TimeAway, CountsTwelveHoursAtMostNeverLessThanNothingAndIsSilentWhenSmall) {
    struct Case {
        double away, coins;
        const char* script;
    };
    // At level 0 without farms a second pays one coin. Two days are cut to 43200 seconds, 30
    // seconds are paid as 42 but not reported, and a clock that went backwards takes nothing from
    // the player.
    for (const Case& c : {Case{2 * 86400, 43200, "cinematic_absence"}, {30, 30 + kIntros, ""}, {-5000, 0, ""}}) {
        Driver game(SavedCity().Coins(0).AwayFor(c.away));
        EXPECT_NEAR(game.Coins(), c.coins, 0.5);
        EXPECT_EQ(game.Script(), c.script);
    }
}

TEST(TimeAway, IsPaidOnceWhenTheStartOpensWithAScript) {
    Battle game(SavedCity().Level(4).Global("bossCinematicsEnabled", "true").Coins(0).AwayFor(1000));
    const double perSecond = std::pow(1.125, 4);
    EXPECT_THAT(game.Script(), HasSubstr("cinematic_boss"));
    EXPECT_THAT(game.Coins() / perSecond, DoubleNear(1000 + kIntros, 1));
    // The second start adds only its own 12 intro seconds. Paying the absence again would bring
    // more than 2000 seconds' worth.
    game.Restart();
    EXPECT_THAT(game.Coins() / perSecond, DoubleNear(1000 + 2 * kIntros, 1));
}

TEST(TimeAway, IsPaidOnceAroundTheDailyRewardAlsoForAPlayerWhoLeavesUnderIt) {
    const SavedCity city =
        SavedCity().Mobile().Coins(0).AwayFor(1000).Global("dailyReward", "-1").Global("dailyRewardTimestamp", "null");
    {
        Battle game(city);
        game.Wait(60);
        game.Click("btnClaim");
        game.Wait(1);  // the report follows once the window has gone
        EXPECT_EQ(game.Script(), "cinematic_absence");
        EXPECT_THAT(Battle::Field().GetAbsenceDialogue(), HasSubstr("gained 1,01"));
        // The 500 are the claimed reward, which the report leaves out: it names only the 1,012 or
        // so for the absence.
        EXPECT_NEAR(game.Coins(), 500 + 1000 + kIntros, 1);
    }
    // The same save again, but now the window is left unclaimed. The absence must already be paid
    // by then, and the restart adds 12 seconds and no reward.
    Battle game(city);
    game.Wait(60);
    game.Restart();
    EXPECT_NEAR(game.Coins(), 1000 + 2 * kIntros, 1);
}

TEST(TimeAway, InTheBackgroundIsReportedInPlayAndPaidSilentlyUnderAWindowOrAScript) {
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] {}, "cinematic_absence"},
        {[] { Battle::Field().ShowGeneralSelection(); }, ""},
        {[] { Battle::Field().PlayCinematic("cinematic_boss_0"); }, "cinematic_boss_0"},
    };
    for (const auto& [interruption, script] : cases) {
        Battle game(SavedCity().Mobile().Coins(0));
        const Enemy& walker = game.Spawn();
        const Vector2 before = walker.Position();
        interruption();
        game.Away(600);
        game.Frames(2);
        EXPECT_NEAR(game.Coins(), 600, 0.1);
        EXPECT_EQ(game.Script(), script);
        EXPECT_EQ(game.BattleState(), "pause");
        // The 600 seconds are paid, not played: the enemy must not have walked on through them.
        EXPECT_LT((walker.Position() - before).Length(), 2);
    }
}

// The notice is no video, which would take the app away by itself: the absence is reported once it has gone.
TEST(TimeAway, IsPaidUnderTheNoticeThatThereIsNoAdvertAndReportedAfterIt) {
    Battle game(SavedCity().Mobile().Coins(0));
    TesselController::Instance().PlayHelperAd([](bool) {});
    game.Away(600);
    game.Wait(0.5);
    EXPECT_EQ(game.Script(), "");
    game.Click("genericMessage/btnOk");
    // Closing the notice brings the report but no second payment, and the battle earned nothing
    // while the notice stood.
    EXPECT_NEAR(game.Coins(), 600, 0.1);
    EXPECT_EQ(game.Script(), "cinematic_absence");
}

}  // namespace
}  // namespace marrowick
