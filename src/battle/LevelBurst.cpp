// Burst mode: an endless run by night on the highest level, until one enemy gets through or the player gives up.
#include "battle/Level.h"
#include "display/TextField.h"
#include "model/Model.h"
#include "model/SoundManager.h"
#include "model/Utils.h"
#include "services/TesselController.h"
#include "ui/hud/LevelPanel.h"
#include "ui/hud/PremiumButton.h"
#include "ui/kit/GameButton.h"

namespace marrowick {

void Level::InitBurstButtons() {
    m_btnPremium.eventButtonPressed = [this] {
        constexpr std::string_view kInstructions = "cinematic_burst_instructions";
        mouseHandled = true;
        Model::Instance().HasCinematicPlayed(kInstructions) ? BurstModePressed() : PlayCinematic(kInstructions);
        TesselController::Instance().ReportGameEvent("BurstModeStarted");
    };
    m_btnPremium.eventButtonPressedOnCooldown = [this] {
        if (Utils::IsMobile() && !Model::Instance().IsBurstActive()) ShowBurstModeCooldownWindow();
    };
    m_btnCloseBurst.eventButtonPressed = [this] { CloseBurstMode(); };
    m_btnCloseBurst.SetVisible(false);
}

void Level::UpdateBurstModeTimer() {
    Model& model = Model::Instance();
    model.UpdateBurstModeStamina();
    m_btnPremium.OnCooldown(!model.CanBurst());
    TextField& timer = m_btnPremium.GetTimerText();
    timer.SetVisible(!model.CanBurst());
    if (timer.Visible()) timer.SetText(Utils::FormatTimeFromSeconds(model.GetBurstModeTimeleft()));
}

void Level::ShowNight(bool show) {
    for (const std::string_view overlay : {"skyAnimation", "nightAnimation"}) {
        m_worldLayer.Child(overlay).GotoAndPlay(show ? "show" : "hide");
    }
}

void Level::BurstModePressed() {
    Model& model = Model::Instance();
    if (!model.CanBurst()) return;
    m_btnPremium.SetVisible(false);
    m_btnCloseBurst.SetVisible(true);
    SoundManager::Instance().PlayMusic(SoundManager::MUSIC_BURST);
    model.StartBurstMode();
    m_levelPanel.BurstModeStarted();
    m_preBurstLevel = m_currentLevel;
    ResetLevelEnemies(model.GetLevel());
    ShowNight(true);
}

void Level::CloseBurstMode() {
    AskWhilePaused(
        "Are you sure you want to exit Burst mode?", [this](bool yes) { CloseBurstModeConfirmation(yes); },
        Front::Cover::Window);
}

void Level::CloseBurstModeConfirmation(bool yes) {
    if (yes) BurstModeComplete();
}

void Level::BurstModeComplete() {
    if (!Model::Instance().IsBurstActive() || m_burstEnd != BurstEnd::NotYet) return;
    m_burstEnd = BurstEnd::Banner;
    // The banner and the result window after it are one thing in front: nothing comes forward between them.
    m_burstBanner = m_front.Enter(Front::Cover::Question);
    Settle();
    m_btnCloseBurst.SetVisible(false);
    RemoveAllEnemies();
    m_levelPanel.BurstModeComplete();
}

void Level::WaveCompleteAnimationFinished() {
    if (m_burstEnd != BurstEnd::Banner) return;
    m_burstEnd = BurstEnd::Result;
    // The run's coins, the last of which have come in under the banner, join the cooldown that it spent on the disk.
    Model::Instance().Save();
    OpenWindow("BurstCompleteAnimation");
    m_front.Leave(m_burstBanner);
    Settle();
}

void Level::BurstModeEnded() {
    m_burstEnd = BurstEnd::NotYet;
    m_btnPremium.SetVisible(true);
    m_btnCloseBurst.SetVisible(false);
    PlayLevelMusic();
    Model::Instance().BurstModeFinished();
    m_levelPanel.BurstModeEnded();
    m_levelPanel.SelectLevel(m_preBurstLevel, true);
    ShowNight(false);
}

}  // namespace marrowick
