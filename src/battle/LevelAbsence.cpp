// What the city earns while the game is closed or in the background. It is paid the moment the player is back, before
// any frame renews the stamp, so that no window or script can lose it or pay it twice. Its report, and the check of
// the day's reward, wait until the windows and the script in front of them have gone.
#include <cmath>

#include "battle/Level.h"
#include "model/Model.h"
#include "model/Utils.h"
#include "platform/Format.h"
#include "shell/Game.h"

namespace marrowick {
namespace {

constexpr double kLongestAbsence = 12 * 3600;
constexpr double kGrowth = 1.125;       // from one level to the next
constexpr double kWorthReporting = 50;  // coins

}  // namespace

Level::Absence Level::PayAbsence() const {
    Model& model = Model::Instance();
    const double seconds = std::min(model.TakeTimeAway(), kLongestAbsence);
    const double coins = seconds * (GetFarmCount() + 1) * std::pow(kGrowth, model.GetCurrentLevel());
    model.EarnCoin(coins);
    return {seconds, coins};
}

// Every second in the background is paid, also while a video has the front: an advert stops the frames, and with
// them the stamp, so it is renewed here.
void Level::Minimize(bool fromAdvert) {
    Model::Instance().UpdateLastTime();
    if (fromAdvert || Game::IsPlayingAd() || m_state != LEVEL_PLAY) return;
    m_minimizePaused = true;
    PauseGame(true);
}

void Level::Maximize(bool fromAdvert) {
    const Absence absence = PayAbsence();
    // Under a video, a window or a script the payment is silent.
    if (fromAdvert || !std::exchange(m_minimizePaused, false)) return;
    m_absence = absence;
    HandleMaximize();
}

void Level::HandleMaximize() {
    if (!HandleDailyReward()) HandleDailyRewardClose();
}

// Answers whether the window has opened.
bool Level::HandleDailyReward() {
    m_dailyCheckDue = false;
    if (!Utils::IsMobile()) return false;
    Model& model = Model::Instance();
    // A new day has begun, or the program ended before the last one was claimed.
    model.UpdateDailyReward();
    if (!model.GetDailyOffer()) return false;
    OpenWindow("DailyRewardWindowAnimation");
    return true;
}

void Level::HandleDailyRewardClose() {
    // The report waits for the windows in front of it, among them the daily window that calls this as it closes.
    if (m_absence.coins > kWorthReporting) m_reportDue = true;
    ResumeWhenFree();
}

// Only once no script plays.
bool Level::TakeTurn() {
    if ((!m_dailyCheckDue && !m_reportDue) || IsAnythingInFront()) return false;
    if (m_dailyCheckDue) return HandleDailyReward();
    m_reportDue = false;
    PlayCinematic("cinematic_absence");
    if (!IsScriptPlaying()) return false;
    // Paused from its first frame to its own end, whatever window closes meanwhile.
    PauseGame(true);
    ShowUI(false);
    return true;
}

std::string Level::GetAbsenceDialogue() const {
    return Format(
        "During our absence, our brave soldiers and farmers defended our land from {} intruders and gained {} "
        "(+Farm x{} multiplier) coins!",
        Utils::StringFormatNumber(m_absence.seconds * 10 / 3 + 1), Utils::StringFormatNumber(m_absence.coins),
        GetFarmCount() + 1);
}

}  // namespace marrowick
