// A stand-in for the games services and analytics: a sign-in, a leaderboard that keeps the submitted scores, and a
// record of the game events.
#pragma once

#include "hosts/sandbox/Cover.h"
#include "hosts/sandbox/SandboxExtension.h"

namespace marrowick {

class SandboxGames : public SandboxExtension {
public:
    bool IsLeaderboardShown() const { return m_leaderboard && m_leaderboard->OnStage(); }
    // So does the cover's button "btnCloseLeaderboard".
    void CloseLeaderboard();

    bool signInSucceeds = true;
    bool signedIn = false;
    std::vector<double> scores;       // best first
    std::vector<std::string> events;  // oldest first

private:
    ExtensionValue Answer(std::string_view name, std::span<const ExtensionValue> arguments) override;
    void BeginSignIn();
    void Submit(double score);
    void ShowLeaderboard();

    bool m_signInOnStart = false;
    Ref<Cover> m_leaderboard;
};

}  // namespace marrowick
