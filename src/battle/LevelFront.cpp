// The one place where what is in front of the battle shows: what the front decides, written to the battle's state,
// the HUD and the clicks, and what comes forward in turn once the front has cleared.
#include <algorithm>

#include "battle/Level.h"
#include "model/Model.h"
#include "shell/Game.h"
#include "ui/kit/Messages.h"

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

// The day's reward comes first. The day itself was checked when the start or the return made it due, unless an offer
// stood then: that moment is checked once the offer has been claimed.
bool Level::TakeTurn() {
    Model& model = Model::Instance();
    switch (m_front.Next()) {
        case Front::Arrival::None: return false;
        case Front::Arrival::DailyCheck:
            // A new day has begun, or the program ended before the last one was claimed.
            m_front.TakeDaily();
            if (model.GetDailyOffer()) OpenDailyReward();
            return true;
        case Front::Arrival::Report:
            m_absence = m_front.TakeReport();
            PlayCinematic("cinematic_absence");
            // It asks for no HUD, and would find it shown after plain play.
            if (IsScriptPlaying()) ScriptShowsHud(false);
            return true;
    }
    return false;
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

}  // namespace marrowick
