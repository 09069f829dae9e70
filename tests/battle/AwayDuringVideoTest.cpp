#include <cmath>

#include "services/TesselController.h"
#include "support/Battle.h"
#include "support/PatientPlayer.h"

namespace marrowick {
namespace {

using Ending = SandboxAdverts::Ending;

// A video takes the front, so the battle does not see the player leave it, nor come back.
TEST(TimeAway, UnderAVideoIsPaidOnceAndTheVideoStillAnswersOnce) {
    const std::pair<const char*, std::optional<Ending>> cases[] = {
        {"while it plays", std::nullopt}, {"when it has failed and only its pop-up is left", Ending::Failed}};
    for (const auto& [name, ending] : cases) {
        SCOPED_TRACE(name);
        Battle game(SavedCity().Mobile().Level(3).Farm(0).Farm(1).Coins(0), {.sandbox = true});
        game.Wait(2);  // for a video to be ready
        int answers = 0;
        TesselController::Instance().PlayHelperAd([&answers](bool watched) { answers += watched ? 1 : 100; });
        game.Frames(1);
        ASSERT_TRUE(game.sandbox.adverts.IsPlaying());
        if (ending) game.sandbox.adverts.End(*ending);
        const double coinsBefore = game.Coins();

        const double hourAway = 3600 * 3 * std::pow(1.125, 3);
        game.Away(3600);
        EXPECT_NEAR(game.Coins() - coinsBefore, hourAway, 1);
        const double coinsBack = game.Coins();
        ASSERT_TRUE(PatientPlayer(game).ReturnToPlay());
        game.Wait(5);
        // A few seconds of play earn far less than the hour would again.
        EXPECT_LT(game.Coins() - coinsBack, hourAway / 4);
        EXPECT_EQ(answers, 1);
    }
}

}  // namespace
}  // namespace marrowick
