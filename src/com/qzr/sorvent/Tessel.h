// The publisher's advertising service, reached through its native extension. Every call goes out under its own name
// with its arguments in order. On a device without the extension the calls do nothing, and answer false or no text.
//
// Rewarded adverts are of three kinds: success (a reward for an achievement), helper (help for a player who is stuck)
// and neutral. The wrapper keeps no state of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "com/qzr/sorvent/TesselEvent.h"
#include "platform/DeviceServices.h"

namespace com::qzr::sorvent {

// Each wrapper passes __func__, its own name, to Call, so a method's name is part of the native
// protocol: renaming one changes what the extension is asked for, and the compiler cannot notice.
// Parameter names are free to change; the order and the types of the arguments are not, since Call
// forwards them as they come.
class Tessel : public marrowick::Mortal {
public:
    using Text = std::string_view;
    using TextResult = std::optional<std::string>;

    static constexpr Text kExtensionId = "com.qzr.sorvent";

    // The instance comes from GameRun::Singleton, so callers that go through here share one bridge
    // and one event target.
    static Tessel& getInstance();
    // Without the extension it returns early: m_bridge stays null, no "initialize" goes out and no
    // status connection is made.
    Tessel();

    // Notices are dropped while there is no target.
    void setEventDispatcher(TesselEventTarget* eventDispatcher) { mEventDispatcher = eventDispatcher; }
    // Turns the notice's code into the event's type and its level into the param. For the code
    // "onHelperRewardedAdReady" with the level "stuck", the target gets that type and the param
    // "stuck", which is the filter name to give to showHelperAd.
    void handleStatusEvent(const marrowick::StatusNotice& notice);

    // Setting up and loading rewarded adverts. The variables are JSON text.
    void setSuccessAdsVars(Text strNetwork, Text strJsonVars) { Call(__func__, strNetwork, strJsonVars); }
    void setHelperAdsVars(Text strNetwork, Text strJsonVars) { Call(__func__, strNetwork, strJsonVars); }
    void setNeutralAdsVars(Text strNetwork, Text strJsonVars) { Call(__func__, strNetwork, strJsonVars); }
    void setSuccessAdsAutoMode(Text strSuccessAchievement, Text strSuccessReward, bool useGameGUI) {
        Call(__func__, strSuccessAchievement, strSuccessReward, useGameGUI);
    }
    void setHelperAdsAutoMode(Text strHelperCaption, Text strHelperEnticementText, Text strHelperReward,
                              Text strHelperButtonLabel, bool useGameGUI) {
        Call(__func__, strHelperCaption, strHelperEnticementText, strHelperReward, strHelperButtonLabel, useGameGUI);
    }
    void setNeutralAdsAutoMode(Text strNeutralCaption, Text strNeutralBody, bool useGameGUI) {
        Call(__func__, strNeutralCaption, strNeutralBody, useGameGUI);
    }
    void filterSuccessAds(Text filterName, Text filterKeywords) { Call(__func__, filterName, filterKeywords); }
    void filterHelperAds(Text filterName, Text filterKeywords) { Call(__func__, filterName, filterKeywords); }
    void filterNeutralAds(Text filterName, Text filterKeywords) { Call(__func__, filterName, filterKeywords); }
    void rewardedAdSetupComplete() { Call(__func__); }
    void loadSuccessAd(Text strAchievement, Text strReward, bool useGameGUI) {
        Call(__func__, strAchievement, strReward, useGameGUI);
    }
    void loadHelperAd(Text strCaption, Text strEnticementText, Text strReward, Text strButtonLabel, bool useGameGUI) {
        Call(__func__, strCaption, strEnticementText, strReward, strButtonLabel, useGameGUI);
    }
    void loadNeutralAd(Text strCaption, Text strBody, bool useGameGUI) {
        Call(__func__, strCaption, strBody, useGameGUI);
    }

    // A rewarded advert that is ready, known by the filter name of its "ready" notice.
    void showSuccessAd(std::optional<Text> tag, Text filterName) { Call(__func__, tag, filterName); }
    // An absent tag is still passed on, as an empty optional, so filterName remains the second
    // argument whether or not there is a tag.
    void showHelperAd(std::optional<Text> tag, Text filterName) { Call(__func__, tag, filterName); }
    void showNeutralAd(std::optional<Text> tag, Text filterName) { Call(__func__, tag, filterName); }
    // The result is an optional and has to be tested before use, since without the extension there
    // is no text. The same holds for the other getters of this group.
    TextResult getSuccessAdNetworkName(Text filterName) { return Call(__func__, filterName).As<std::string>(); }
    TextResult getSuccessAdNetworkType(Text filterName) { return Call(__func__, filterName).As<std::string>(); }
    TextResult getSuccessAdNetworkTags(Text filterName) { return Call(__func__, filterName).As<std::string>(); }
    TextResult getHelperAdNetworkName(Text filterName) { return Call(__func__, filterName).As<std::string>(); }
    TextResult getHelperAdNetworkType(Text filterName) { return Call(__func__, filterName).As<std::string>(); }
    TextResult getHelperAdNetworkTags(Text filterName) { return Call(__func__, filterName).As<std::string>(); }
    TextResult getNeutralAdNetworkName(Text filterName) { return Call(__func__, filterName).As<std::string>(); }
    TextResult getNeutralAdNetworkType(Text filterName) { return Call(__func__, filterName).As<std::string>(); }
    TextResult getNeutralAdNetworkTags(Text filterName) { return Call(__func__, filterName).As<std::string>(); }
    // IsTrue() folds the answer into a bool, so false stands both for a native "no" and for a
    // device without the extension; a caller cannot tell the two apart.
    bool doesSuccessAdProvideGUI(Text filterName) { return Call(__func__, filterName).IsTrue(); }
    bool doesHelperAdProvideGUI(Text filterName) { return Call(__func__, filterName).IsTrue(); }
    bool doesNeutralAdProvideGUI(Text filterName) { return Call(__func__, filterName).IsTrue(); }

    // Other adverts.
    void showInterstitialAd() { Call(__func__); }
    void suspendAdsForHours(int hours) { Call(__func__, hours); }
    void enterGameScreen(Text name, bool allowOverlays) { Call(__func__, name, allowOverlays); }
    void leaveGameScreen() { Call(__func__); }
    bool isAdOverlayReady() { return Call(__func__).IsTrue(); }
    // The four coordinates go out first, as doubles, then the duration as an int and the flag as a
    // bool. A call with (0, 0, 320, 50, 300, true) sends these six values in that order after the
    // name.
    void showAdOverlay(double x1, double y1, double x2, double y2, int nAnimDuration, bool bShowRectangle) {
        Call(__func__, x1, y1, x2, y2, nAnimDuration, bShowRectangle);
    }
    void advanceAdOverlay() { Call(__func__); }
    void hideAdOverlay(int nAnimDuration) { Call(__func__, nAnimDuration); }

    // The publisher's own pages and offers.
    void showMoreGames() { Call(__func__); }
    void showNewsletter() { Call(__func__); }
    void showFreeGames() { Call(__func__); }
    void promptIncentive(Text incentiveName, Text incentiveText) { Call(__func__, incentiveName, incentiveText); }
    bool isIncentiveRewardGranted(Text incentiveName) { return Call(__func__, incentiveName).IsTrue(); }

    // Notifications.
    void enableLocalNotification(Text message) { Call(__func__, message); }
    // This has a name of its own rather than being an overload of enableLocalNotification, because
    // overloads share one __func__ and would reach the extension under the same name.
    void enableLocalNotificationWithDelay(Text title, Text message, int delaySeconds) {
        Call(__func__, title, message, delaySeconds);
    }
    void disableLocalNotification() { Call(__func__); }
    bool arePushNotificationsAvailable() { return Call(__func__).IsTrue(); }
    bool arePushNotificationsEnabled() { return Call(__func__).IsTrue(); }
    void setPushNotificationsChannel(Text channel) { Call(__func__, channel); }
    void enablePushNotifications() { Call(__func__); }
    void disablePushNotifications() { Call(__func__); }

    // Multiplayer.
    void showMultiplayerWall() { Call(__func__); }
    void updateMultiplayerScore(int score) { Call(__func__, score); }
    void completeMultiplayerGame(int score) { Call(__func__, score); }
    void cancelMultiplayerGame() { Call(__func__); }

    // Reports and commands to the service.
    void reportAchievement(Text achievementName) { Call(__func__, achievementName); }
    void reportPurchase(Text productName, double productPrice) { Call(__func__, productName, productPrice); }
    void reportAttribution(Text vendor, Text userType) { Call(__func__, vendor, userType); }
    void reportGameEvent(Text eventName) { Call(__func__, eventName); }
    void reportGameEventWithValue(Text eventName, Text valueName, int valueData) {
        Call(__func__, eventName, valueName, valueData);
    }
    // The value that Call returns is dropped here, so the caller learns nothing from the call
    // itself.
    void executeCommand(Text command, Text parameters) { Call(__func__, command, parameters); }
    void logMessage(Text module, Text message) { Call(__func__, module, message); }

private:
    // Takes any number of arguments of mixed types by const reference. The name has to come from
    // the wrapper: __func__ read in here would be "Call" for every method.
    template <class... Arguments>
    marrowick::ExtensionValue Call(Text name, const Arguments&... arguments) {
        // m_bridge may be null at this point. The wrappers do not test it and leave that case to
        // CallExtension.
        return marrowick::CallExtension(m_bridge, name, arguments...);
    }

    // Set once by the constructor, and null on a device without the extension. This class never
    // deletes it.
    marrowick::Extension* m_bridge = nullptr;
    // Tested before each notice is passed on, and replaced only through setEventDispatcher.
    marrowick::Ref<TesselEventTarget> mEventDispatcher;
};

}  // namespace com::qzr::sorvent
