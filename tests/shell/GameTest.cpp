/*
 * Checks what the game's shell tells the current screen about time, absences and shaking, and what
 * it does to sound and savings when the app is left. Most tests put a Recorder on screen, which
 * notes every time step and every leaving or return, then stall the app, send it away or play an
 * advert, and compare the notes. The others read the model or the stored text.
 */
#include "shell/Game.h"

#include <gmock/gmock.h>

#include "hosts/headless/devices/SavedCity.h"
#include "hosts/headless/driver/Driver.h"
#include "model/Model.h"

namespace marrowick {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

struct Recorder : State {
    using State::State;
    void Update(double dt) override { steps.push_back(dt); }
    void Minimize(bool fromAdvert) override { notices += fromAdvert ? "video " : "away "; }
    void Maximize(bool fromAdvert) override { notices += fromAdvert ? "over " : "back "; }

    std::vector<double> steps;
    std::string notices;
};

// The game holds the state once it is pushed, so the reference stays good while the Recorder is
// the current screen.
Recorder& ShowRecorder() {
    const auto recorder = Construct<Recorder>("Cursor");
    State::m_game->SetWaitingState(recorder);
    State::m_game->PushWaitingState();
    return *recorder;
}

TEST(FrameLoop, CarriesStallsButNotAdvertsOrAbsencesEvenAfterMonths) {
    Driver game(SavedCity().Mobile());
    // Sixty days are 5,184,000,000 milliseconds, more than 32 bits hold, so the later steps also
    // show that the clock keeps its precision.
    game.Stall(60 * 86400);
    const Recorder& screen = ShowRecorder();
    game.Stall(3);
    Game::PlayingAd(true);
    game.Wait(5);
    Game::PlayingAd(false);
    game.Frames(1);
    game.Away(3600);
    const auto oneFrame = DoubleNear(1 / 30.0, 0.001);
    // The stall arrives whole as 3 seconds. The 5 seconds of the advert add no step, and the hour
    // away comes back as a single ordinary frame.
    EXPECT_THAT(screen.steps, ElementsAre(DoubleNear(3, 0.001), oneFrame, oneFrame));
}

TEST(Leaving, ForAnAdvertIsNoAbsenceButTheNextTimeIs) {
    for (const bool advertTakesFocus : {true, false}) {
        Driver game(SavedCity().Mobile());
        const Recorder& screen = ShowRecorder();
        Game::PlayingAd(true);
        // Without this absence the advert leaves no notice, and it must not make the next, real
        // absence count as "video".
        if (advertTakesFocus) game.Away(30);
        Game::PlayingAd(false);
        game.Away(30);
        EXPECT_EQ(screen.notices, advertTakesFocus ? "video over away back " : "away back ");
    }
}

TEST(Leaving, MutesTheGameWithoutLosingTheSoundSettings) {
    Driver game(SavedCity().Mobile().Global("music", "false"));
    game.GetApp().SetActive(false);
    // The second notice in a row must not take the muted state for the player's own settings, or
    // sound would stay off on the return.
    game.GetApp().SetActive(false);
    EXPECT_FALSE(Model::Instance().SFXEnabled());
    game.GetApp().SetActive(true);
    EXPECT_TRUE(Model::Instance().SFXEnabled());
    EXPECT_FALSE(Model::Instance().MusicEnabled());

    // Killed while muted, so the mute must not have reached the saved settings.
    game.GetApp().SetActive(false);
    game.Kill();
    game.Launch();
    EXPECT_TRUE(Model::Instance().SFXEnabled());
}

TEST(Quitting, SavesTheLastEarnings) {
    Driver game(SavedCity().Coins(10));
    Model::Instance().EarnCoin(5);
    game.Quit();
    EXPECT_THAT(game.host.storage.texts["marrowick-standard"], testing::HasSubstr("\"coins\":15"));
}

TEST(ScreenShake, MovesTheScreenWithinItsOffsetOnlyWhenSwitchedOn) {
    for (const bool enabled : {true, false}) {
        Driver game(SavedCity().Global("screenShakeEnabled", enabled ? "true" : "false"));
        State& screen = ShowRecorder();
        screen.StartRumble(0.5, 2);
        game.Frames(4);
        EXPECT_EQ(screen.Position().Length() > 0, enabled);
        // The limit holds for each axis by itself; the distance may reach about 2.83.
        EXPECT_LE(std::max(std::abs(screen.X()), std::abs(screen.Y())), 2);
        game.Wait(0.5);
        EXPECT_EQ(screen.Position(), Vector2{});
    }
}

}  // namespace
}  // namespace marrowick
