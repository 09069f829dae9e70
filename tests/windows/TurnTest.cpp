// What waits for what at a start or a return: the report of the time away for the windows in front of it, and the
// battle, standing still, for the report's own end.
#include "support/PatientPlayer.h"
#include "windows/Windows.h"

namespace marrowick {
namespace {

constexpr int kMostFrames = 60 * 30;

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

TEST(TimeAway, IsReportedOnlyOnceTheWindowsInFrontOfItHaveClosed) {
    Battle game(OnDay(1, SavedCity().Level(50).Coins(0).Unplayed("cinematic_rate_game").AwayFor(3600)));
    const Enemy& walker = game.Spawn();
    const Vector2 from = walker.Position();
    Press(game, "btnClaim");
    game.Wait(3);
    ASSERT_TRUE(game.Reachable("btnNoThanks"));
    EXPECT_EQ(game.Script(), "");
    EXPECT_FALSE(game.Visible("txtDialogue"));
    EXPECT_EQ(game.BattleState(), "pause");
    EXPECT_EQ((walker.Position() - from).Length(), 0);

    game.Click("btnNoThanks");
    ExpectStillThroughout(SitThroughTheReport(game, walker));
    EXPECT_TRUE(PatientPlayer(game).ReturnToPlay());
}

}  // namespace
}  // namespace marrowick
