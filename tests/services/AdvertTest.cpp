/*
 * Plays the controller's success and helper videos on a simulated phone, and checks what is
 * reported, what the requester is told and whether the battle stands still meanwhile. A test
 * builds its phone first, then makes requests through the one shared controller. TakeEvents hands
 * over what was reported since the last call, so tests call it early to drop events they don't
 * compare. The screen's counts of updates and presses show whether time or taps got through to the
 * battle.
 */
#include <gmock/gmock.h>

#include "Phone.h"
#include "services/TesselController.h"

namespace marrowick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Ending = SandboxAdverts::Ending;

TesselController& Controller() { return TesselController::Instance(); }

// What a requester has been told.
struct Answers : std::vector<bool> {
    // Keeps a pointer to this object, which must stay in place until the answer has come. Each
    // call adds an entry, so a comparison with a single true also rules out a second answer.
    TesselController::Callback Callback() {
        return [this](bool result) { push_back(result); };
    }
};

TEST(Adverts, LoadASecondAfterTheStartAndAgainWhileUnavailable) {
    Phone phone({.start = false, .sandbox = true});
    phone.sandbox.adverts.helperAvailable = false;
    // The two waits lie on either side of the first second: nothing is loaded at 0.9, and both
    // videos have been asked for by 1.8.
    phone.Wait(0.9);
    EXPECT_THAT(phone.TakeEvents(), ElementsAre("GameStarted"));
    phone.Wait(0.9);
    EXPECT_THAT(phone.TakeEvents(),
                ElementsAre("ShowSuccessVideo", "ShowHelperVideo", "ShowSuccessVideoReady", "HelperUnavailable"));
    EXPECT_TRUE(Controller().IsSuccessLoaded());
    EXPECT_FALSE(Controller().IsHelperLoaded());

    // Only the helper video is asked for again, since the success video is already loaded.
    phone.sandbox.adverts.helperAvailable = true;
    phone.Wait(5);
    EXPECT_THAT(phone.TakeEvents(), ElementsAre("ShowHelperVideo", "ShowHelperReady"));
    // This list is never emptied, so it holds the refused request for the helper video as well as
    // the repeated one.
    EXPECT_THAT(phone.sandbox.adverts.calls,
                ElementsAre("initialize()", R"(setHelperAdsVars("mediabrix", "{ "useMBbutton":false } "))",
                            R"(loadSuccessAd("", "", true))", R"(loadHelperAd("", "", "", "", true))",
                            R"(loadHelperAd("", "", "", "", true))"));
}

TEST(Adverts, HoldTheGameAndAnswerTrueOnceHoweverTheyEnd) {
    const struct {
        Ending ending;
        std::vector<std::string> events;
    } cases[] = {
        {Ending::Granted,
         {"playVideoSuccess", "videoComplete - success - true", "SuccessAdSkipped", "videoComplete - success - false"}},
        {Ending::Dismissed, {"playVideoSuccess", "SuccessAdSkipped", "videoComplete - success - false"}},
        {Ending::Failed, {"playVideoSuccess", "videoComplete - success - false"}},
    };
    for (const auto& [ending, events] : cases) {
        SCOPED_TRACE(static_cast<int>(ending));
        Phone phone;
        phone.sandbox.adverts.ending = ending;
        // Drops the events of the start, leaving those of the video for the comparison below.
        phone.TakeEvents();
        Answers answers;
        Controller().PlaySuccessAd(answers.Callback());
        EXPECT_EQ(phone.sandbox.adverts.calls.back(), R"(showSuccessAd(none, "sandbox"))");
        phone.Wait(2);
        EXPECT_EQ(phone.Text("txtCoverTitle"), "Test advert");
        EXPECT_EQ(phone.screen->updates, 0);
        EXPECT_THAT(answers, IsEmpty());

        // Stops as soon as the video is used up, before the next one loads. The events of that
        // load are then expected separately, at the end of the case.
        ASSERT_TRUE(phone.WaitUntil([] { return !Controller().IsSuccessLoaded(); }));
        EXPECT_THAT(phone.TakeEvents(), ElementsAreArray(events));
        phone.Wait(2);
        // Only a failure leaves a notice in front, and the battle stays held until it is
        // confirmed.
        if (ending == Ending::Failed) {
            EXPECT_EQ(phone.Text("genericMessage/txtMessage"), "Continue?");
            EXPECT_EQ(phone.screen->updates, 0);
            phone.Click("btnOk");
            phone.Wait(1);
        }
        // The requester hears true even where the events report a success of false.
        EXPECT_THAT(answers, ElementsAre(true));
        EXPECT_GT(phone.screen->updates, 0);
        EXPECT_FALSE(phone.Visible("genericMessage"));
        EXPECT_THAT(phone.TakeEvents(), ElementsAre("ShowSuccessVideo", "ShowSuccessVideoReady"));
    }
}

// The first callback runs when its own video is already used up, so the request made inside it
// finds no success video and turns to the helper. The events taken there belong to the first video
// and would otherwise mix with those of the second.
TEST(Adverts, FallBackOnTheHelperVideoWhenACallbackAsksForAnother) {
    Phone phone;
    Answers answers;
    Controller().PlaySuccessAd([&](bool) {
        phone.TakeEvents();
        Controller().PlaySuccessAd(answers.Callback());
    });
    phone.Click("btnCloseAdvert");
    EXPECT_THAT(phone.TakeEvents(), ElementsAre("SuccessAdNotReady", "playVideoHelper"));
    // The end of the first video must not clear the state that the second has just set.
    EXPECT_TRUE(Game::IsPlayingAd());
    phone.Wait(4);
    EXPECT_THAT(phone.TakeEvents(), testing::IsSupersetOf({"videoComplete - helper - true", "HelperAdSkipped"}));
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(Game::IsPlayingAd());
}

TEST(Adverts, ADismissalAfterContinueOnlyResetsTheVideo) {
    Phone phone;
    Answers answers;
    Controller().PlayHelperAd(answers.Callback());
    // Hides the advert without ending it, so that the notice can be confirmed first and the
    // advert's own end comes late.
    phone.Get("sandboxCover").SetVisible(false);
    phone.Wait(1);
    phone.Click("btnOk");
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(Controller().IsContinueMessageDisplayed());

    phone.TakeEvents();
    phone.sandbox.adverts.End(Ending::Dismissed);
    // Delivers the end without a wait, in which a new load could add events of its own.
    GameRun::Current().DeliverCallbacks();
    EXPECT_THAT(phone.TakeEvents(), IsEmpty());
    EXPECT_FALSE(Controller().IsHelperLoaded());
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST(Adverts, WithoutTheServiceANoticeKeepsTheReward) {
    Phone phone({.sandbox = false});
    Answers answers;
    Controller().PlaySuccessAd(answers.Callback());
    phone.Wait(10);
    EXPECT_EQ(phone.Text("genericMessage/txtMessage"), "We were unable to find an Ad, but you still keep your reward!");
    EXPECT_EQ(phone.screen->updates, 0);
    // The place is looked up beforehand, because the second click falls where the button was after
    // the first has closed the notice. It must not bring a second answer.
    const Vector2 ok = phone.Locate("btnOk");
    phone.Click(ok);
    phone.Click(ok);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_GT(phone.screen->updates, 0);
}

// A second request, made by a control beside the pop-up, would replace the callback that resumes a raid.
TEST(Adverts, BothPopUpsBlockTheWholeOfAWideScreenFromTheirFirstFrame) {
    for (const bool sandbox : {false, true}) {
        Phone phone({.width = Stage::kWidest, .sandbox = sandbox});
        const auto tapAround = [&] {
            // The outer points are each 892 from 512, the middle of a stage 1024 wide, so they lie
            // far out in the side areas that only a wide screen shows.
            for (const Vector2 point : {Vector2{-380, 4}, {100, 400}, {1404, 764}}) phone.Click(point);
        };
        Controller().PlayHelperAd({});
        phone.sandbox.adverts.End(Ending::Failed);
        // No frame has passed since the request, so a pop-up that began to block only at its first
        // update would let these taps through.
        tapAround();
        phone.Wait(1);
        tapAround();
        EXPECT_EQ(phone.screen->presses, 0) << sandbox;

        phone.Click("btnOk");
        phone.Wait(1);
        tapAround();
        // The same three points now count as three presses, which shows that the zero above came
        // from the pop-up and not from taps that miss the battle.
        EXPECT_EQ(phone.screen->presses, 3) << sandbox;
    }
}

TEST(Adverts, TheWorldIsNeitherPannedNorZoomedUnderAPopUp) {
    Driver game(SavedCity().Mobile());
    const DisplayObject& world = game.Get("world");
    // The second round repeats both gestures without a pop-up and must see the world move and
    // scale, or the first round would prove nothing.
    for (const bool popUp : {true, false}) {
        if (popUp) Controller().PlayHelperAd({});
        game.Wait(1);
        const Vector2 position = world.Position();
        game.Drag({700, 150}, {300, 150});
        EXPECT_EQ(world.Position() == position, popUp);
        const double scale = world.ScaleX();
        game.Pinch(0.8, {512, 300});
        EXPECT_EQ(world.ScaleX() == scale, popUp);
        if (popUp) game.Click("genericMessage/btnOk");
    }
}

TEST(GameEvents, ReachAnalyticsOnTheMobileEdition) {
    Phone phone;
    EXPECT_THAT(phone.TakeEvents(), Contains("GameStarted").Times(1));
    phone.Away(5);
    // The name, the key and the number arrive as one event, joined by hyphens.
    Controller().ReportGameEventWithValue("BossWaveComplete", "Wave", 4);
    EXPECT_THAT(phone.TakeEvents(), ElementsAre("GameMinimized", "GameMaximized", "BossWaveComplete-Wave-4"));
}

}  // namespace
}  // namespace marrowick
