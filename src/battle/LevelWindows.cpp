// Windows and questions. Several may be open at once, and a script may start or end beneath them, so none of them
// resumes the battle itself: each holds it, and the last to let go leaves it to a script or to play.
#include <algorithm>

#include "battle/Level.h"
#include "halvix/HalvixAPI.h"
#include "model/Model.h"
#include "model/Utils.h"
#include "services/GoogleAPI.h"
#include "shell/Game.h"
#include "ui/kit/Messages.h"
#include "ui/kit/WindowAnimation.h"

namespace marrowick {

void Level::Hold() {
    ++m_holds;
    Settle();
    Enemy::m_blockClickAttack = true;
}

void Level::HoldForWindow() {
    Hold();
    EnableUI(false);
    ShowUI(false);
}

void Level::Release() {
    --m_holds;
    ResumeWhenFree();
}

bool Level::IsAnythingInFront() const {
    // The page's library has no ranges algorithms.
    const auto& children = Children();
    return m_holds > 0 ||
           std::any_of(children.begin(), children.end(), [](const std::shared_ptr<DisplayObject>& child) {
               return dynamic_cast<const WindowAnimation*>(child.get()) ||
                      dynamic_cast<const ConfirmationMessageAnimation*>(child.get());
           });
}

void Level::ResumeWhenFree() {
    if (m_holds > 0) return;
    EnableUI(true);
    // Every script ends by bringing the HUD back and returning to play, and a pause that it took lasts until it lifts
    // it itself.
    if (IsScriptPlaying()) {
        Settle();
        Enemy::m_blockClickAttack = m_state == LEVEL_PAUSE;
        return;
    }
    if (TakeTurn()) return;
    SetState(LEVEL_PLAY);
    ShowUI(true);
}

WindowAnimation& Level::AddWindow(std::string_view wrapper) {
    WindowAnimation& animation = AddChild(Create<WindowAnimation>(wrapper));
    animation.MoveTo(Game::kStageCentre);
    animation.GotoAndPlay("in");
    animation.closed = [this] { Release(); };
    return animation;
}

WindowAnimation& Level::OpenWindow(std::string_view wrapper) {
    HoldForWindow();
    return AddWindow(wrapper);
}

// The script that asks for it has seen to the pause and the HUD.
WindowAnimation& Level::OpenInstructions(std::string_view wrapper) {
    Hold();
    return AddWindow(wrapper);
}

void Level::ShowBurstInstructions() {
    OpenInstructions("InstructionsBurstWindowAnimation").closed = [this] {
        Release();
        BurstModePressed();
    };
}

void Level::ShowPinchInstructions() {
    AddWindow("InstructionsPinchWindowAnimation").closed = [this] { ResumeWhenFree(); };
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

ConfirmationMessageWindow& Level::ShowConfirmationWindow() {
    auto& question = AddChild(Create<ConfirmationMessageAnimation>("ConfirmationMessageAnimation"));
    question.MoveTo(Game::kStageCentre);
    return question.message;
}

void Level::AskWhilePaused(std::string_view markup, std::function<void(bool)> answered) {
    Hold();
    ShowConfirmationWindow().Init(markup, [this, answered = std::move(answered)](bool yes) {
        Release();
        answered(yes);
    });
}

void Level::ShowLeaderboard() {
    if (Utils::IsMobile()) return GoogleAPI::Instance().ShowLeaderboard();
    if (!Model::IsHalvix()) {
        OpenWindow("LeaderboardsWindowAnimation");
        return;
    }
    // A failure opens the overlay too, but holds nothing, and an overlay may report its closing more than once.
    const auto holding = std::make_shared<bool>();
    const auto arrived = [this, holding](const halvix::HalvixScores& scores) {
        *holding = scores.status > 0;
        if (*holding) HoldForWindow();
    };
    const auto closed = Guarded([this, holding] {
        if (std::exchange(*holding, false)) Release();
    });
    halvix::HalvixAPI::getScoreboard("burst", "", 30, "all", "desc", 1, true, {}, arrived, closed, this);
}

}  // namespace marrowick
