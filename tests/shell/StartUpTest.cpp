/*
 * Follows the way from the loading screen to the battle: the bar and play button depend on how
 * much of the package has loaded, and play leads through the intros to the level. The tests set
 * the loaded share on the headless device and then run frames, since the screen changes only as
 * frames pass.
 */
#include <gmock/gmock.h>

#include "hosts/headless/devices/SavedCity.h"
#include "hosts/headless/driver/Driver.h"
#include "model/Model.h"
#include "platform/Settings.h"

namespace marrowick {
namespace {

using testing::ElementsAre;

TEST(StartUp, OffersPlayOnlyWhenEverythingHasArrived) {
    Driver game([](HeadlessHost& host) { host.device.loaded = 0.25; }, {.start = false});
    // The width at 0.25 serves as the measure, so 0.75 must give three times as much whatever the
    // bar's full size.
    const double quarter = game.Get("loadingBar").Width();
    EXPECT_FALSE(game.Visible("btnPlay"));
    game.host.device.loaded = 0.75;
    game.Frames(1);
    EXPECT_NEAR(game.Get("loadingBar").Width(), 3 * quarter, 0.01);
    game.host.device.loaded = 1;
    game.Frames(1);
    EXPECT_TRUE(game.Reachable("btnPlay"));
    EXPECT_FALSE(game.Visible("loadingProgressBar"));
    EXPECT_EQ(game.host.device.pointer, PointerLook::Hidden);
}

TEST(StartUp, RunsThroughBothIntrosWhoseJinglesPlayEvenWithoutSound) {
    Driver game(SavedCity(), {.start = false});
    game.Click("btnPlayNoSound");
    game.Click("btnPlay");  // too late
    ASSERT_TRUE(game.WaitUntil([&] { return game.Screen() == "SponsorIntroFlash"; }, 2.1));
    EXPECT_EQ(game.GetApp().FrameRate(), 60);
    game.Click({100, 100});
    // The counts are exact: after 361 + 230 = 591 frames the second intro is still shown, and one
    // more frame must open the level.
    game.Frames(361);
    EXPECT_EQ(game.Screen(), "SponsorIntroFlash");
    game.Frames(230);
    EXPECT_EQ(game.Screen(), "OrvaneIntro");
    game.Frames(1);
    EXPECT_EQ(game.Screen(), "Level");

    EXPECT_EQ(game.GetApp().FrameRate(), 30);
    // The click during the first intro opened the site, once, and did not cut the intro short.
    EXPECT_THAT(game.host.device.opened, ElementsAre(settings::SPONSOR_SITE));
    EXPECT_EQ(game.host.audio.Count("halvixintro"), 1);
    EXPECT_EQ(game.host.audio.Count("audio_bloops_04"), 1);
    EXPECT_FALSE(Model::Instance().MusicEnabled());
}

TEST(StartUp, TheMobileEditionTakesPlayAtOnceButWaitsForThePackage) {
    Driver game(SavedCity().Mobile(), {.start = false});
    game.host.device.loaded = 0.5;
    // The share was lowered after the driver had launched the app, so a fresh start is needed to
    // load with it.
    game.Restart();
    game.Click("btnMobilePlay");
    game.Wait(5);
    EXPECT_EQ(game.Screen(), "LoadingScreen");
    game.host.device.loaded = 1;
    game.Wait(2.1);
    EXPECT_EQ(game.Screen(), "SponsorIntroStateImages");
}

}  // namespace
}  // namespace marrowick
