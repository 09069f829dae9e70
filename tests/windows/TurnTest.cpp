// What waits for what at a start or a return: the battle, standing still, for the end of the report of the time away.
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

}  // namespace
}  // namespace marrowick
