#include <gmock/gmock.h>

#include "com/google/api/games/Ads.h"
#include "com/google/api/games/GameIds.h"
#include "com/google/api/games/Games.h"
#include "com/qzr/sorvent/Tessel.h"
#include "hosts/headless/devices/HeadlessHost.h"
#include "hosts/sandbox/SandboxExtension.h"

namespace marrowick {
namespace {

using namespace com::google::api::games;
using namespace com::qzr::sorvent;
using testing::ElementsAre;

// A device whose one extension answers every call alike.
struct Wrappers : testing::Test, DeviceServices {
    struct Parrot : SandboxExtension {
        ExtensionValue Answer(std::string_view, std::span<const ExtensionValue>) override { return answer; }
        ExtensionValue answer;
    };

    // The id is compared when a wrapper asks, not when the run is made, so a test can still choose
    // the extension in its body.
    Extension* OpenExtension(std::string_view id) override { return id == installed ? &extension : nullptr; }
    SocialNetwork* OpenSocialNetwork() override { return nullptr; }
    InAppStore* OpenStore() override { return nullptr; }

    Host DeviceHost() {
        Host devices = host.AsHost();
        devices.services = this;
        return devices;
    }

    std::string installed;
    Parrot extension;
    HeadlessHost host;
    // Must stay last: DeviceHost() copies from host and hands out this fixture as the services, so
    // the members above have to exist before the run and outlive it.
    GameRun run{DeviceHost()};
};

TEST_F(Wrappers, AdvertCallsGoOutUnderTheirOwnNamesAndBringBackResults) {
    installed = "com.qzr.sorvent";
    Tessel& service = Tessel::getInstance();
    service.showAdOverlay(1.5, 2, 3, 4, 250, false);
    service.showNeutralAd("tag", "filter");
    extension.answer = true;
    EXPECT_TRUE(service.isIncentiveRewardGranted("gift"));
    extension.answer = std::string_view("video");
    EXPECT_EQ(service.getHelperAdNetworkType("filter"), "video");
    // The extension records strings in quotes and numbers bare. The initialize() in front comes
    // from getting the instance, not from a call in this test.
    EXPECT_THAT(extension.calls, ElementsAre("initialize()", "showAdOverlay(1.5, 2, 3, 4, 250, false)",
                                             R"(showNeutralAd("tag", "filter"))", R"(isIncentiveRewardGranted("gift"))",
                                             R"(getHelperAdNetworkType("filter"))"));
}

TEST_F(Wrappers, AdvertNoticesReachOnlyALivingTarget) {
    installed = "com.qzr.sorvent";
    Tessel& service = Tessel::getInstance();
    std::vector<std::string> heard;
    // No dispatcher is set yet, so this notice is dropped, not kept for a later target.
    extension.status.Emit({"onCommandResultReceived", "early"});
    {
        // The scope ends the target's life while it is still set as the dispatcher; the late
        // notice must then go nowhere rather than to a dead object.
        TesselEventTarget target;
        target.addEventListener(TesselEvent::TESSEL_COMMAND_RESULT_RECEIVED,
                                [&](const TesselEvent& event) { heard.push_back(event.param); });
        service.setEventDispatcher(&target);
        extension.status.Emit({"onCommandResultReceived", "done"});
        // A notice of another kind, which must not reach a listener for command results.
        extension.status.Emit({"onVirtualCurrencyGranted", "5"});
    }
    extension.status.Emit({"onCommandResultReceived", "late"});
    EXPECT_THAT(heard, ElementsAre("done"));
}

TEST_F(Wrappers, AreQuietWithoutTheirExtensions) {
    // With this answer, a false below can only mean that the extension was not asked.
    extension.answer = true;
    Games::initialize();
    EXPECT_FALSE(Games::isSignedIn());
    EXPECT_FALSE(Tessel::getInstance().isAdOverlayReady());
    EXPECT_EQ(Tessel::getInstance().getSuccessAdNetworkName(""), std::nullopt);
}

TEST_F(Wrappers, GamesCallsAndNoticesEndWithDispose) {
    installed = "com.google.api.games";
    std::string heard;
    struct : Mortal {
    } listener;
    Games::initialize();
    Games::setSignInSuccessListener([&] { heard += "in "; });
    Games::addStatusEventListener(listener, [&](const StatusNotice& notice) { heard += notice.code + ' '; });
    // No fail listener is set yet, so only the general listener hears this and adds the code. It
    // is then removed, and the next two notices add "out " and "in ".
    extension.status.Emit({"SIGN_IN_FAIL"});
    Games::removeStatusEventListener(listener);
    Games::setSignInFailListener([&] { heard += "out "; });
    extension.status.Emit({"SIGN_IN_FAIL"});
    extension.status.Emit({"SIGN_IN_SUCCESS"});

    // Some calls go out under other names: this one as TrackClickEvent, and initAdMob as init. An
    // argument left out of show or showAll is recorded as none.
    Games::ReportGameClick("a", "b", "c");
    Games::initAdMob();
    Games::show("unit", AdParams::SIZE_BANNER, AdParams::HALIGN_CENTER, AdParams::VALIGN_BOTTOM);
    Games::Achievements.increment("slayer", 2);
    Games::Leaderboards.showAll();
    Games::dispose();
    // After dispose, neither this call nor the notice that follows may leave a trace.
    Games::hide();
    extension.status.Emit({"SIGN_IN_SUCCESS"});
    EXPECT_EQ(heard, "SIGN_IN_FAIL out in ");
    EXPECT_THAT(extension.calls,
                ElementsAre(R"(TrackClickEvent("a", "b", "c"))", "init()", R"(show("unit", 1, 14, 12, none))",
                            R"(Achievements.increment("slayer", 2))", "Leaderboards.showAll(none)", "dispose()"));
}

TEST_F(Wrappers, GameIdsTakeTheFirstStringOfAName) {
    EXPECT_EQ(GameIds::getIdByName("board"), std::nullopt);
    // The first entry named "board" is an item, not a string, and is passed over, as is the string
    // without a name. Of the two strings left, the earlier one wins, giving "1".
    GameIds::initialize(*XmlElement::Parse(
        R"(<ids><item name="board">0</item><string/><string name="board">1</string><string name="board">2</string></ids>)"));
    EXPECT_EQ(GameIds::getIdByName("board"), "1");
    EXPECT_EQ(GameIds::getIdByName("other"), std::nullopt);
}

}  // namespace
}  // namespace marrowick
