/*
 * Sorts the game's calls by name and keeps their results in memory. Sign-in results and the
 * closing of the leaderboard go back as posted notices, while scores, events and signing out take
 * effect within the call. The wish to sign in on startup has to arrive before "start" to count.
 */
#include "hosts/sandbox/SandboxGames.h"

#include <algorithm>

#include "com/google/api/games/Games.h"
#include "platform/Format.h"

namespace marrowick {
namespace {

using com::google::api::games::Games;
using com::google::api::games::SignIn;

constexpr size_t kScoresShown = 7;

}  // namespace

ExtensionValue SandboxGames::Answer(std::string_view name, std::span<const ExtensionValue> arguments) {
    // The value of interest comes last. Where it is not of the wanted kind, a score counts as 0
    // and an event as an empty text.
    const ExtensionValue last = arguments.empty() ? ExtensionValue() : arguments.back();
    if (name == "isSignedIn") return signedIn;
    if (name == "promptUserToSignInOnStartup") m_signInOnStart = last.IsTrue();
    if (name == "beginUserInitiatedSignIn" || (name == "start" && m_signInOnStart)) BeginSignIn();
    if (name == "signOut") signedIn = false;
    if (name == "TrackGameEvent") events.push_back(last.As<std::string>().value_or(""));
    if (name == "Leaderboards.submitScore") Submit(last.As<double>().value_or(0));
    if (name == "Leaderboards.show" || name == "Leaderboards.showAll") ShowLeaderboard();
    return {};
}

void SandboxGames::BeginSignIn() {
    GameRun::Current().Post([this] {
        // Read when the posted step runs, so signInSucceeds can still be changed after the call.
        signedIn = signInSucceeds;
        status.Emit({std::string(signedIn ? SignIn::SUCCESS : SignIn::FAIL)});
    });
}

void SandboxGames::Submit(double score) {
    // Keeps the falling order, with an equal score behind those already there: 90 put into 100,
    // 90, 50 gives 100, 90, 90, 50.
    scores.insert(std::upper_bound(scores.begin(), scores.end(), score, std::greater()), score);
}

void SandboxGames::ShowLeaderboard() {
    // A board that is already up stays as it is; scores submitted since it opened show only when
    // it is opened again.
    if (IsLeaderboardShown()) return;
    std::string rows = scores.empty() ? "No scores yet" : "";
    for (size_t i = 0; i < std::min(scores.size(), kScoresShown); ++i) rows += Format("{}.  {}\n", i + 1, scores[i]);
    m_leaderboard =
        &Cover::Show("Test leaderboard", rows, {{"btnCloseLeaderboard", "Close", [this] { CloseLeaderboard(); }}});
}

void SandboxGames::CloseLeaderboard() {
    if (!IsLeaderboardShown()) return;
    m_leaderboard->RemoveFromParent();
    Notify(Games::kWindowClosed);
}

}  // namespace marrowick
