// Windows and questions, and the one place where what is in front of the battle shows. Several may be open at once,
// and a script may start or end beneath them, so none of them pauses or resumes anything itself: each comes to the
// front and leaves it, and the front decides.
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

// The one writer of what the front decides. Whatever comes forward changes the front again, so the HUD is shown only
// once nothing more can come; what comes finds the battle's state, and with it the saving, as the front left it.
void Level::Settle() {
    if (!m_built || std::exchange(m_settling, true)) return;
    do {
        PresentState(m_front.Decide());
    } while (TakeTurn());
    m_settling = false;
    Present(m_front.Decide());
}

void Level::PresentState(const Front::Verdict& verdict) {
    constexpr BattleState kStates[] = {LEVEL_PLAY, LEVEL_PAUSE, LEVEL_CINEMATIC};
    m_state = kStates[static_cast<size_t>(verdict.battle)];
    Model::blockSaving = m_state == LEVEL_CINEMATIC;
    Enemy::m_blockClickAttack = verdict.clickAttackBlocked;
    blockMouseInput = verdict.inputBlocked;
}

void Level::Present(const Front::Verdict& verdict) {
    PresentState(verdict);
    if (m_presented == verdict) return;
    if (!m_presented || m_presented->hud != verdict.hud) ShowHud(verdict.hud);
    if (!m_presented || m_presented->hudEnabled != verdict.hudEnabled) EnableUI(verdict.hudEnabled);
    // Whatever slides the whole HUD away in play also takes the world out of reach.
    m_worldLayer.SetInteractive(m_state != LEVEL_PLAY ||
                                std::any_of(verdict.hud.begin(), verdict.hud.end(), std::identity()));
    m_presented = verdict;
}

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

// A question leaves the front once its answer has been acted on, so that what the answer brings forward (the end of a
// burst run, an advert) comes before anything that has waited behind the question.
void Level::Ask(Front::Cover cover, std::string_view markup, std::function<void(bool)> answered) {
    const Front::Ticket ticket = m_front.Enter(cover);
    auto& question = AddChild(Create<ConfirmationMessageAnimation>("ConfirmationMessageAnimation"));
    question.MoveTo(Game::kStageCentre);
    question.message.Init(markup, [this, ticket, answered = std::move(answered)](bool yes) {
        answered(yes);
        m_front.Leave(ticket);
        Settle();
    });
    Settle();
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
