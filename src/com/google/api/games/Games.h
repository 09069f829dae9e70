// The platform's games services (sign-in, leaderboards, achievements), analytics and banner adverts, all reached
// through one native extension. Before `initialize`, after `dispose` and on a device without the extension, every call
// is quiet, nobody is signed in and no notice arrives.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/DeviceServices.h"
#include "platform/GameRun.h"

namespace com::google::api::games {

// The codes of the sign-in notices.
struct SignIn {
    static constexpr std::string_view SUCCESS = "SIGN_IN_SUCCESS";
    static constexpr std::string_view FAIL = "SIGN_IN_FAIL";
};

class iLeaderboards {
public:
    void showAll() const;
    void show(std::string_view leaderboardId) const;
    void submitScore(std::string_view leaderboardId, double score) const;
};

class iAchievements {
public:
    void show() const;
    void reveal(std::string_view achievementId) const;
    void unlock(std::string_view achievementId) const;
    void increment(std::string_view achievementId, int steps) const;
};

class Games {
public:
    using Text = std::string_view;
    using Action = std::function<void()>;
    using StatusListener = std::function<void(const marrowick::StatusNotice&)>;

    static constexpr Text kExtensionId = "com.google.api.games";
    // The code of the notice that a view which the game opened has closed.
    static constexpr Text kWindowClosed = "WINDOW_CLOSED";

    static constexpr iAchievements Achievements{};
    static constexpr iLeaderboards Leaderboards{};
    static inline marrowick::RunStatic<Action> funcSignInSuccess;
    static inline marrowick::RunStatic<Action> funcSignInFail;

    Games() = delete;

    static void initialize();
    static void dispose();
    // A listener is known by its owner, and goes with it.
    static void addStatusEventListener(const marrowick::Mortal& owner, StatusListener listener);
    static void removeStatusEventListener(const marrowick::Mortal& owner);

    static void start();
    static void promptUserToSignInOnStartup(bool prompt);
    static void setSignInSuccessListener(Action action) { funcSignInSuccess = std::move(action); }
    static void setSignInFailListener(Action action) { funcSignInFail = std::move(action); }
    static void beginUserInitiatedSignIn();
    static bool isSignedIn();
    static void signOut();

    static void InitialiseFacebook();
    static void LogFacebookEvent();
    static void InitialiseTracking(Text trackingId, int number);
    static void ReportGameEvent(Text eventName);
    static void ReportGameClick(Text category, Text action, Text label);

    static void initAdMob();
    // The size and the alignments are those of AdParams.
    static void show(Text adUnitId, int size, int horizontalAlignment, int verticalAlignment,
                     std::optional<Text> option = {});
    static void hide();
    static void cacheInterstitial(Text adUnitId, std::optional<Text> option = {});
    static void showInterstitial();
};

}  // namespace com::google::api::games
