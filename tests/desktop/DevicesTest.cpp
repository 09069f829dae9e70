/*
 * Checks how the desktop host turns fingers, the mouse wheel and keys into what the game
 * understands, and how its mixer reports the end of a sound. Input is sent to a real stage, and
 * the fixture notes what arrives there in the order it came, so a missing event and a superfluous
 * one both show.
 */
#include <gmock/gmock.h>

#include "hosts/desktop/Input.h"
#include "hosts/desktop/KeyCodes.h"
#include "hosts/desktop/Mixer.h"
#include "hosts/headless/driver/Driver.h"
#include "platform/Format.h"

namespace marrowick {
namespace {

using testing::ElementsAre;

// A record of the clicks and pinches that reach the stage.
class Touching : public testing::Test {
protected:
    Touching() {
        Stage& stage = m_game.GetApp().GetStage();
        stage.On(Pointer::Click, [this](const PointerEvent& e) { m_seen.push_back(Format("click {}", e.position.x)); });
        stage.zoomed.Connect(stage, [this](double factor, Vector2 centre) {
            m_seen.push_back(Format("pinch {:.2f} at {}", factor, centre.x));
        });
    }

    Driver m_game{{}, {.start = false}};
    std::vector<std::string> m_seen;
};

TEST_F(Touching, TwoFingersPinchAndNeitherClicks) {
    Fingers fingers(m_game.GetApp());
    fingers.Press(7, {100, 300});
    fingers.Press(8, {200, 300});
    // The fingers go from 100 to 200 apart, a factor of 2.00, with the centre at (100 + 300) / 2 =
    // 200. Once they have pinched, the finger that stays down neither pinches nor clicks.
    fingers.Move(8, {300, 300});
    fingers.Release(8, {300, 300});
    fingers.Move(7, {110, 300});
    fingers.Release(7, {110, 300});

    fingers.Press(7, {40, 300});
    fingers.Cancel();
    fingers.Release(7, {40, 300});

    // A new finger clicks as usual, so the pinch and the cancelled touch left nothing behind.
    fingers.Press(9, {50, 300});
    fingers.Release(9, {50, 300});
    EXPECT_THAT(m_seen, ElementsAre("pinch 2.00 at 200", "click 50"));
}

TEST_F(Touching, TheWheelPinchesOnTheMobileEditionAlone) {
    // The window has the size of the stage, so the mouse's 256 is also 256 on the stage.
    const GlWindow window(GlWindow::Kind::Offscreen, Stage::kWidth, Stage::kHeight);
    for (const bool mobile : {false, true}) {
        Input(m_game.GetApp(), window.Handle(), mobile)
            .Handle({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 2, .mouseX = 256, .mouseY = 300}});
    }
    EXPECT_THAT(m_seen, ElementsAre("pinch 1.21 at 256"));
}

TEST(Keys, HaveTheCodesOfABrowserOnAnyLayout) {
    // A Latin letter follows the layout, so this key counts as A. The next two have no such
    // letter, and the key's position decides: Q and 1.
    EXPECT_EQ(KeyCodeOf({SDL_SCANCODE_Q, SDLK_a}), 65);
    EXPECT_EQ(KeyCodeOf({SDL_SCANCODE_Q, U'й'}), 81);
    EXPECT_EQ(KeyCodeOf({SDL_SCANCODE_1, SDLK_AMPERSAND}), 49);
    EXPECT_EQ(KeyCodeOf({SDL_SCANCODE_KP_9, SDLK_KP_9}), 105);
    EXPECT_EQ(KeyCodeOf({SDL_SCANCODE_SLASH, SDLK_SLASH}), 191);
    EXPECT_EQ(KeyCodeOf({SDL_SCANCODE_MUTE, SDLK_MUTE}), std::nullopt);
}

TEST(Mixing, EveryEffectEndsOnceUnlessStoppedWithOrWithoutADevice) {
    for (const char* driver : {"dummy", "none"}) {
        // The hint must be set before the mixer opens its device. "dummy" is SDL's silent driver,
        // while "none" leaves the mixer without a device.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        HeadlessHost host;
        GameRun run(host.AsHost());
        const AssetFolder assets;
        Mixer mixer(assets);

        constexpr int kMoreThanTheVoices = 40;
        int ended = 0;
        const Audio::Playback stopped = mixer.Play("sfx_button_press", [] { ADD_FAILURE() << "it was stopped"; });
        for (int i = 0; i < kMoreThanTheVoices; ++i) mixer.Play("sfx_button_press", [&] { ++ended; });
        // The endings are reported before the stop but delivered only after it, so a stopped sound
        // must stay silent even if its end was already noted.
        mixer.ReportEndings();
        mixer.Stop(stopped);
        // Gives up after about 30 seconds, 3000 tries of 10 milliseconds.
        for (int tries = 0; ended < kMoreThanTheVoices && tries < 3000; ++tries) {
            SDL_Delay(10);
            mixer.ReportEndings();
            run.DeliverCallbacks();
        }
        EXPECT_EQ(ended, kMoreThanTheVoices) << driver;
    }
}

}  // namespace
}  // namespace marrowick
