/*
 * Forwards each method as a named call over one bridge, which initialize opens and dispose closes.
 * Notices come back the other way: HandleStatus runs the sign-in actions and then relays the
 * notice to the listeners in Context. Only isSignedIn uses the result of its call.
 */
#include "com/google/api/games/Games.h"

namespace com::google::api::games {
namespace {

using marrowick::ExtensionValue;
using marrowick::StatusNotice;

// The run's bridge. Listeners hear it through `status`, so that closing it silences them all.
struct Context : marrowick::Mortal {
    static Context& Instance() { return marrowick::GameRun::Singleton<Context>(); }

    void Close() {
        // Has to happen while the pointer is still held. The null check lets Close run before
        // anything was opened, as it does in the first initialize.
        if (bridge) bridge->status.Disconnect(*this);
        bridge = nullptr;
    }

    marrowick::Extension* bridge = nullptr;
    // Close leaves these connections alone, so listeners may be added before initialize and still
    // hear a bridge that is opened later.
    marrowick::Signal<const StatusNotice&> status;
};

// The native side of some calls expects one empty argument rather than none.
const ExtensionValue kNoValue;

// Fetches the bridge anew for each call, since initialize may have replaced it.
template <class... Arguments>
ExtensionValue Call(std::string_view name, const Arguments&... arguments) {
    return marrowick::CallExtension(Context::Instance().bridge, name, arguments...);
}

// Takes a copy, since the action may replace itself.
void RunIfSet(Games::Action action) {
    if (action) action();
}

void HandleStatus(const StatusNotice& notice) {
    if (notice.code == SignIn::SUCCESS) RunIfSet(Games::funcSignInSuccess.Value());
    if (notice.code == SignIn::FAIL) RunIfSet(Games::funcSignInFail.Value());
    // Relays sign-in results as well, after the actions above have run.
    Context::Instance().status.Emit(notice);
}

}  // namespace

void Games::initialize() {
    Context& context = Context::Instance();
    // Without this a second initialize would leave the old bridge connected to HandleStatus.
    context.Close();
    context.bridge = marrowick::OpenExtension(kExtensionId);
    if (context.bridge) context.bridge->status.Connect(context, HandleStatus);
}

void Games::dispose() {
    // Must be sent before Close, which clears the bridge that the call goes through.
    Call("dispose");
    Context::Instance().Close();
}

void Games::addStatusEventListener(const marrowick::Mortal& owner, StatusListener listener) {
    Context::Instance().status.Connect(owner, std::move(listener));
}

void Games::removeStatusEventListener(const marrowick::Mortal& owner) { Context::Instance().status.Disconnect(owner); }

void Games::start() { Call("start", kNoValue); }
void Games::promptUserToSignInOnStartup(bool prompt) { Call("promptUserToSignInOnStartup", prompt); }
void Games::beginUserInitiatedSignIn() { Call("beginUserInitiatedSignIn", kNoValue); }
bool Games::isSignedIn() { return Call("isSignedIn", kNoValue).IsTrue(); }
void Games::signOut() { Call("signOut", kNoValue); }

void Games::InitialiseFacebook() { Call("InitialiseFacebook", kNoValue); }
void Games::LogFacebookEvent() { Call("LogFacebookEvent", kNoValue); }
void Games::InitialiseTracking(Text trackingId, int number) { Call("InitialiseTracking", trackingId, number); }
// The native name differs from the method's, here and in ReportGameClick, so search for the quoted
// text when tracing a call.
void Games::ReportGameEvent(Text eventName) { Call("TrackGameEvent", eventName); }
void Games::ReportGameClick(Text category, Text action, Text label) {
    Call("TrackClickEvent", category, action, label);
}

void Games::initAdMob() { Call("init"); }
void Games::show(Text adUnitId, int size, int horizontalAlignment, int verticalAlignment, std::optional<Text> option) {
    // The option keeps its place as the last argument even when it is empty.
    Call("show", adUnitId, size, horizontalAlignment, verticalAlignment, option);
}
void Games::hide() { Call("hide"); }
void Games::cacheInterstitial(Text adUnitId, std::optional<Text> option) {
    Call("cacheInterstitial", adUnitId, option);
}
void Games::showInterstitial() { Call("showInterstitial"); }

// The prefix keeps these calls apart from the advert's plain "show" and from those of the
// achievements.
void iLeaderboards::showAll() const { Call("Leaderboards.showAll", kNoValue); }
void iLeaderboards::show(std::string_view leaderboardId) const { Call("Leaderboards.show", leaderboardId); }
void iLeaderboards::submitScore(std::string_view leaderboardId, double score) const {
    Call("Leaderboards.submitScore", leaderboardId, score);
}

void iAchievements::show() const { Call("Achievements.show", kNoValue); }
void iAchievements::reveal(std::string_view achievementId) const { Call("Achievements.reveal", achievementId); }
void iAchievements::unlock(std::string_view achievementId) const { Call("Achievements.unlock", achievementId); }
void iAchievements::increment(std::string_view achievementId, int steps) const {
    Call("Achievements.increment", achievementId, steps);
}

}  // namespace com::google::api::games
