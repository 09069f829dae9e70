// What waits for what at a start or a return: the day's reward for the script that opens the start, the report of the
// time away for the windows in front of it, and the battle, standing still, for the report's own end.
#include "support/Front.h"
#include "support/PatientPlayer.h"
#include "windows/Windows.h"

namespace marrowick {
namespace {

using testing::StartsWith;

constexpr int kMostFrames = 60 * 30;

// A phone whose highest level is a boss level, with the rival's taunts on: every start opens with one.
SavedCity Taunted(SavedCity city) { return city.Level(4).Global("bossCinematicsEnabled", "true"); }

// Clicks through the script that is playing, up to the window that it may open at its end, and makes sure that no
// reward is offered meanwhile.
void SitThroughTheScript(Driver& game) {
    PatientPlayer player(game);
    for (int step = 0; !game.Script().empty() && !game.Visible("btnGotIt"); ++step) {
        ASSERT_LT(step, 200);
        ASSERT_FALSE(game.Visible("btnClaim")) << game.Script();
        player.Step();
    }
    game.Wait(kOpening);
    ASSERT_EQ(game.Script(), "");
}

struct Across {
    int frames = 0;    // that the report lasted
    int unpaused = 0;  // of those, in which the battle was not paused
    double moved = 0;  // the furthest that an enemy got from where it stood when the report began
};

// Plays on, reading each line as it comes, until the report of the time away has come and gone.
Across SitThroughTheReport(Driver& game, const Enemy& walker) {
    std::optional<Vector2> from;
    Across across;
    for (int frame = 0; frame < kMostFrames; ++frame) {
        if (game.Script() == "cinematic_absence") {
            if (!from) from = walker.Position();
            ++across.frames;
            if (game.BattleState() != "pause") ++across.unpaused;
            across.moved = std::max(across.moved, (walker.Position() - *from).Length());
        } else if (from) {
            break;
        }
        if (frame % 10 == 0 && game.Visible("txtDialogue")) {
            game.Click("txtDialogue");
        } else {
            game.Frames(1);
        }
    }
    EXPECT_TRUE(from);
    EXPECT_FALSE(game.Script() == "cinematic_absence");
    return across;
}

// The report runs seconds long, and only its last step, which lets the battle go, is not paused.
void ExpectStillThroughout(const Across& across) {
    EXPECT_GT(across.frames, 90);
    EXPECT_LE(across.unpaused, 1);
    EXPECT_EQ(across.moved, 0);
}

TEST(DailyReward, IsOfferedOnceTheTauntThatOpensTheStartIsOverAndTheStreakGoesOn) {
    Driver game(OnDay(2, Taunted(SavedCity().Coins(0))));
    ASSERT_THAT(game.Script(), StartsWith("cinematic_boss_"));
    SitThroughTheScript(game);
    ASSERT_TRUE(game.Visible("btnClaim"));
    EXPECT_EQ(game.Get<Clip>("reward1").CurrentLabel(), "selected");
    const double before = game.Coins();
    Press(game, "btnClaim");
    EXPECT_THAT(game.Coins(), About(before + AtLevel(1000, 4)));
    ASSERT_TRUE(PatientPlayer(game).ReturnToPlay());

    game.Away(25 * 3600);
    game.Wait(kOpening);
    ASSERT_TRUE(game.Visible("btnClaim"));
    EXPECT_EQ(game.Get<Clip>("reward2").CurrentLabel(), "selected");
}

// A phone whose player was last given the third day's reward so many hours ago.
SavedCity GivenTheThirdDay(double hoursAgo, SavedCity city) {
    const Date last{VirtualClock().Now().milliseconds - static_cast<std::int64_t>(hoursAgo * 3600 * 1000)};
    return city.Mobile().Global("dailyReward", "2").Global("dailyRewardTimestamp", StoreValue(last).ToJson());
}

// The day that came due is on the disk at once, with the streak that it had then, whatever stood in front of its window
// when the program ended.
TEST(DailyReward, ThatCameDueIsOfferedAgainWhenTheProgramEndedBeforeItsTurn) {
    struct Case {
        const char* name;
        SavedCity city;
        void (*reach)(Driver&);
        int level;
    };
    const Case cases[] = {
        {"a taunt opens the start", GivenTheThirdDay(40, SavedCity().Level(9).Global("bossCinematicsEnabled", "true")),
         [](Driver& game) { EXPECT_THAT(game.Script(), StartsWith("cinematic_boss_")); }, 9},
        {"the player comes back under the settings", GivenTheThirdDay(20, SavedCity().Level(5)),
         [](Driver& game) {
             OpenFromMenu(game, "btnSettings");
             game.Away(20 * 3600);
             game.Wait(1);
             EXPECT_TRUE(game.Visible("btnResetSave"));
         },
         5},
    };
    for (const Case& each : cases) {
        for (const bool kill : {false, true}) {
            SCOPED_TRACE(Format("{}, and the program is {}", each.name, kill ? "killed" : "closed"));
            Driver game(each.city);
            game.Wait(2);
            each.reach(game);
            EXPECT_FALSE(DailyShown(game));
            kill ? game.Kill() : game.Quit();
            game.host.clock.Advance(10 * 3600);
            game.Launch();
            SitThroughTheScript(game);
            ASSERT_TRUE(game.Visible("btnClaim"));
            EXPECT_EQ(game.Get<Clip>("reward3").CurrentLabel(), "selected");
            const double before = game.Coins();
            Press(game, "btnClaim");
            EXPECT_THAT(game.Coins() - before, About(AtLevel(5000, each.level)));
        }
    }
}

// A day that comes due while the last one is still on offer waits on the disk with that offer, and is checked as of its
// own moment once the offer has been claimed, however late the program starts again.
TEST(DailyReward, ThatCameDueBehindAnOfferStillStandingOutlivesTheProgram) {
    for (const bool kill : {false, true}) {
        SCOPED_TRACE(kill ? "killed" : "closed");
        Driver game(GivenTheThirdDay(30, SavedCity().Level(5)));
        game.Wait(kOpening);
        ASSERT_TRUE(game.Visible("btnClaim"));
        EXPECT_EQ(game.Get<Clip>("reward3").CurrentLabel(), "selected");
        game.Away(30 * 3600);
        game.Wait(1);
        kill ? game.Kill() : game.Quit();
        game.host.clock.Advance(30 * 3600);
        game.Launch();
        game.Wait(kOpening);
        ASSERT_TRUE(game.Visible("btnClaim"));
        EXPECT_EQ(game.Get<Clip>("reward3").CurrentLabel(), "selected");
        double before = game.Coins();
        Press(game, "btnClaim");
        EXPECT_THAT(game.Coins() - before, About(AtLevel(5000, 5)));
        game.Wait(kOpening);
        ASSERT_TRUE(game.Visible("btnClaim"));
        EXPECT_EQ(game.Get<Clip>("reward4").CurrentLabel(), "selected");
        before = game.Coins();
        Press(game, "btnClaim");
        EXPECT_THAT(game.Coins() - before, About(AtLevel(10'000, 5)));
    }
}

TEST(DailyReward, WaitsForTheWarningThatOpensTheStartAndForItsWindow) {
    Driver game(OnDay(2, SavedCity().Level(2).Coins(0).Unplayed("cinematic_raid")));
    ASSERT_EQ(game.Script(), "cinematic_raid");
    SitThroughTheScript(game);
    ASSERT_TRUE(game.Visible("btnGotIt"));
    EXPECT_FALSE(game.Visible("btnClaim"));
    Press(game, "btnGotIt");
    ASSERT_TRUE(game.Visible("btnClaim"));
    EXPECT_EQ(game.Get<Clip>("reward1").CurrentLabel(), "selected");
}

TEST(TimeAway, KeepsTheBattleStillThroughItsReportAfterTheDailyReward) {
    Battle game(OnDay(1, SavedCity().Coins(0).AwayFor(3600)));
    const Enemy& walker = game.Spawn();
    game.Click("btnClaim");
    ExpectStillThroughout(SitThroughTheReport(game, walker));
    EXPECT_TRUE(PatientPlayer(game).ReturnToPlay());
}

// The lesson lies over the battle in play, and the report does not start beneath it.
TEST(TimeAway, IsReportedAfterTheLessonOnZoomingThatEndsTheTutorial) {
    Battle game(SavedCity().Mobile().Unplayed("cinematic_intro_mobile"));
    PatientPlayer player(game);
    for (int step = 0; !game.Visible("btnGotIt"); ++step) {
        ASSERT_LT(step, 1000);
        player.Step();
    }
    game.Wait(kOpening);
    ASSERT_EQ(game.BattleState(), "play");
    game.Away(3600);
    game.Wait(3);
    EXPECT_EQ(game.Script(), "");
    EXPECT_FALSE(game.Visible("txtDialogue"));
    const Enemy& walker = game.Spawn();
    game.Click("btnGotIt");
    ExpectStillThroughout(SitThroughTheReport(game, walker));
    EXPECT_TRUE(PatientPlayer(game).ReturnToPlay());
}

// The notice that no video was ready is no video, and leaving under it is an absence like any other.
TEST(TimeAway, LeftUnderTheNoticeThatNoVideoWasReadyIsReportedOnceItHasBeenAnswered) {
    Battle game(OnDay(1, SavedCity().Level(5).Coins(0)));
    const Enemy& walker = game.Spawn();
    Press(game, "btnDouble");
    ASSERT_TRUE(game.Visible("genericMessage"));
    const double before = game.Coins();
    game.Away(3600);
    EXPECT_THAT(game.Coins() - before, About(3600 * std::pow(1.125, 5)));
    game.Wait(3);
    EXPECT_EQ(game.Script(), "");
    game.Click("genericMessage/btnOk");
    ExpectStillThroughout(SitThroughTheReport(game, walker));
    EXPECT_TRUE(PatientPlayer(game).ReturnToPlay());
}

TEST(TimeAway, IsReportedOnlyOnceTheWindowsInFrontOfItHaveClosed) {
    Battle game(OnDay(1, SavedCity().Level(50).Coins(0).Unplayed("cinematic_rate_game").AwayFor(3600)));
    const Enemy& walker = game.Spawn();
    const Vector2 from = walker.Position();
    Press(game, "btnNoThanks");
    game.Wait(3);
    ASSERT_TRUE(game.Reachable("btnClaim"));
    EXPECT_EQ(game.Script(), "");
    EXPECT_FALSE(game.Visible("txtDialogue"));
    EXPECT_EQ(game.BattleState(), "pause");
    EXPECT_EQ((walker.Position() - from).Length(), 0);

    game.Click("btnClaim");
    ExpectStillThroughout(SitThroughTheReport(game, walker));
    EXPECT_TRUE(PatientPlayer(game).ReturnToPlay());
}

}  // namespace
}  // namespace marrowick
