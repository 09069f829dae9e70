// What the city earns while the game is closed or in the background. It is paid the moment the player is back, before
// any frame renews the stamp, so that no window or script can lose it or pay it twice; so is the day checked. The
// report, and the window of the day's reward, wait their turns in the front.
#include <cmath>

#include "battle/Level.h"
#include "model/Model.h"
#include "model/Utils.h"
#include "platform/Format.h"

namespace marrowick {
namespace {

constexpr double kLongestAbsence = 12 * 3600;
constexpr double kGrowth = 1.125;  // from one level to the next

}  // namespace

Level::Absence Level::PayAbsence() const {
    Model& model = Model::Instance();
    const double seconds = std::min(model.TakeTimeAway(), kLongestAbsence);
    const double coins = seconds * (GetFarmCount() + 1) * std::pow(kGrowth, model.GetCurrentLevel());
    model.EarnCoin(coins);
    return {seconds, coins};
}

// Every second in the background is paid, also while a video has the front: an advert stops the frames, and with
// them the stamp, so it is renewed here. Only a video takes the app away by itself; whoever leaves under the notice
// that none was ready is really away.
void Level::Minimize(bool fromAdvert) {
    Model::Instance().UpdateLastTime();
    if (fromAdvert) return;
    m_minimized = true;
    m_front.AppLeft();
    Settle();
}

// The day's window and the report take their turns, whatever was in front when the player left. Under a video, which
// takes the screen by itself, the payment is silent; a new day may have begun all the same.
void Level::Maximize(bool fromAdvert) {
    const Absence absence = PayAbsence();
    if (std::exchange(m_minimized, false) && !fromAdvert) m_front.ReportDue(absence);
    CheckTheDay();
    m_front.AppReturned();
    Settle();
}

// At once, whatever is in front, so that a new day reaches the disk with its offer: only its window waits its turn, and
// an offer on the disk comes again at the next start. A day's offer that still stands keeps the moment, to be checked
// as of itself once that offer has been claimed.
void Level::CheckTheDay() {
    if (!Utils::IsMobile()) return;
    Model& model = Model::Instance();
    model.UpdateDailyReward(CurrentHost().clock.Now());
    if (model.GetDailyOffer()) m_front.DailyDue();
}

std::string Level::GetAbsenceDialogue() const {
    return Format(
        "During our absence, our brave soldiers and farmers defended our land from {} intruders and gained {} "
        "(+Farm x{} multiplier) coins!",
        Utils::StringFormatNumber(m_absence.seconds * 10 / 3 + 1), Utils::StringFormatNumber(m_absence.coins),
        GetFarmCount() + 1);
}

}  // namespace marrowick
