/*
 * Trades a video for coins through two states. init picks the first state from the time left in
 * Model, Update goes from IDLE to WAITING once that time is out and a video is loaded, and a click
 * in WAITING plays it. AdFinished pays only for a watched video, but returns to IDLE either way.
 */
#include "battle/entities/SpecialBuff.h"

#include "battle/Level.h"
#include "battle/entities/Coin.h"
#include "model/Model.h"
#include "model/SavedSpellData.h"
#include "model/Utils.h"
#include "services/TesselController.h"

namespace marrowick {
namespace {

constexpr double kBaseCoins = 200;

const Behaviour<SpecialBuff> kSpecialBuff("SpecialBuff");

}  // namespace

void SpecialBuff::init(Level& level) {
    if (!Utils::IsMobile()) {
        SetVisible(false);
        SetEnabled(false);
        return;
    }
    m_level = &level;
    On(Pointer::Click, [this] { buffPressed(); });
    SetState(Model::Instance().GetSpecialBuffTimeLeft() > 0 ? IDLE : WAITING);
}

void SpecialBuff::Update(double /*dt*/) {
    if (!m_level || m_state != IDLE || Model::Instance().GetSpecialBuffTimeLeft() > 0) return;
    const TesselController& adverts = TesselController::Instance();
    if (adverts.IsHelperLoaded() || adverts.IsSuccessLoaded()) SetState(WAITING);
}

void SpecialBuff::SetState(State state) {
    m_state = state;
    GotoAndPlay(state == IDLE ? "idle" : "grow");
}

void SpecialBuff::buffPressed() {
    // The click handler is attached only after m_level is set, so no null test is needed here.
    if (m_state != WAITING || m_level->IsScriptPlaying()) return;
    TesselController::Instance().ReportGameEvent("SpecialBuffPressed");
    TesselController::Instance().PlaySuccessAd(Guarded([this](bool watched) { AdFinished(watched); }));
}

void SpecialBuff::AdFinished(bool watched) {
    TesselController::Instance().ReportGameEvent(watched ? "SpecialBuffSuccess" : "SpecialBuffFailed");
    if (watched) {
        SavedSpellData::Instance().ResetRandomCooldown();
        const double total = Model::Instance().ScaledToLevel(kBaseCoins);
        // The count only splits the total, so a scaled total of 200 falls as 8 coins of 25 or as
        // 10 of 20.
        const int coins = ToInt(Utils::RandomRange(8, 10));
        for (int i = 0; i < coins; ++i) {
            Coin::Drop(Position() + Vector2{Utils::RandomRange(-5, 5), Utils::RandomRange(-5, 15)}, total / coins);
        }
    }
    // Reached without a watched video too, so a broken-off one also ends WAITING.
    m_level->ShowSpecialInstructions();
    Model::Instance().SpecialBuffWatched();
    SetState(IDLE);
}

}  // namespace marrowick
