// Windows and questions. Several may be open at once, and a script may start or end beneath them, so none of them
// pauses or resumes anything itself: each comes to the front and leaves it, and the front decides (LevelFront.cpp).
#include <algorithm>

#include "battle/Level.h"
#include "halvix/HalvixAPI.h"
#include "model/Model.h"
#include "model/UnlockManager.h"
#include "model/Utils.h"
#include "services/GoogleAPI.h"
#include "shell/Game.h"
#include "ui/kit/Messages.h"
#include "ui/kit/WindowAnimation.h"

namespace marrowick {

WindowAnimation& Level::AddWindow(std::string_view wrapper, Front::Cover cover, bool ofTheScript) {
    const Front::Ticket ticket = m_front.Enter(cover, ofTheScript);
    WindowAnimation& animation = AddChild(Create<WindowAnimation>(wrapper));
    animation.MoveTo(Game::kStageCentre);
    animation.GotoAndPlay("in");
    animation.closed = [this, ticket] {
        m_front.Leave(ticket);
        Settle();
    };
    Settle();
    return animation;
}

WindowAnimation& Level::OpenWindow(std::string_view wrapper) { return AddWindow(wrapper, Front::Cover::Window); }

WindowAnimation& Level::OpenInstructions(std::string_view wrapper) {
    return AddWindow(wrapper, Front::Cover::Window, true);
}

void Level::ShowBurstInstructions() {
    WindowAnimation& window = OpenInstructions("InstructionsBurstWindowAnimation");
    window.closed = [this, left = std::move(window.closed)] {
        left();
        BurstModePressed();
    };
}

void Level::ShowPinchInstructions() { AddWindow("InstructionsPinchWindowAnimation", Front::Cover::Overlay, true); }

// Its claim checks the moments that waited for it, which may offer the next day.
void Level::OpenDailyReward() {
    WindowAnimation& window = OpenWindow("DailyRewardWindowAnimation");
    window.closed = [this, left = std::move(window.closed)] {
        if (Model::Instance().GetDailyOffer()) m_front.DailyDue();
        left();
    };
}

void Level::OfferUnlock() {
    if (UnlockManager::Instance().Update()) OpenWindow("UnlockRewardWindowAnimation");
}

void Level::ShowSpecialInstructions() {
    constexpr std::string_view kKey = "golden_tree";
    if (Model::Instance().HasCinematicPlayed(kKey)) return;
    Model::Instance().CinematicComplete(kKey);
    OpenWindow("InstructionsSpecialWindowAnimation");
}

void Level::ShowBurstModeCooldownWindow() {
    mouseHandled = true;
    OpenWindow("BurstCooldownWindowAnimation");
}

void Level::FreeCoinsPressed() {
    mouseHandled = true;
    OpenWindow("FreeCoinsWindowAnimation");
}

void Level::ShowConfirmationWindow(std::string_view markup, std::function<void(bool)> answered) {
    Ask(Front::Cover::Question, markup, std::move(answered));
}

void Level::AskWhilePaused(std::string_view markup, std::function<void(bool)> answered, Front::Cover cover) {
    Ask(cover, markup, std::move(answered));
}

void Level::ShowLeaderboard() {
    if (Utils::IsMobile()) return GoogleAPI::Instance().ShowLeaderboard();
    if (!Model::IsHalvix()) {
        OpenWindow("LeaderboardsWindowAnimation");
        return;
    }
    // A failure opens the overlay too, but holds nothing, and an overlay may report its closing more than once.
    const auto holding = std::make_shared<std::optional<Front::Ticket>>();
    const auto arrived = [this, holding](const halvix::HalvixScores& scores) {
        if (scores.status <= 0 || *holding) return;
        *holding = m_front.Enter(Front::Cover::Window);
        Settle();
    };
    const auto closed = Guarded([this, holding] {
        if (const auto ticket = std::exchange(*holding, std::nullopt)) {
            m_front.Leave(*ticket);
            Settle();
        }
    });
    halvix::HalvixAPI::getScoreboard("burst", "", 30, "all", "desc", 1, true, {}, arrived, closed, this);
}

}  // namespace marrowick
