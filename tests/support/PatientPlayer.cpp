#include "support/PatientPlayer.h"

namespace marrowick {
namespace {

// What closes a notice, a question or a window, in the order in which they can lie over each other.
constexpr const char* kWaysOut[] = {
    "btnCloseAdvert",    "btnCloseLeaderboard",
    "exitButton",        "genericMessage/btnOk",
    "message/btnCancel", "btnGotIt",
    "btnClaim",          "btnContinue",
    "btnNoThanks",       "btnClose",
};

constexpr Vector2 kOpenGround{512, 470};

}  // namespace

bool PatientPlayer::InPlay() const {
    return m_game.BattleState() == "play" && m_game.Script().empty() && !m_game.Visible("blocker") &&
           !m_game.Visible("btnCloseLeaderboard") && !m_game.Visible("btnCloseAdvert");
}

void PatientPlayer::Click(Vector2 point) {
    if (m_pace == Pace::Frantic) {
        const Vector2 pixel = Stage::Current().ToScreen(point);
        m_game.GetApp().PressPointer(pixel);
        m_game.GetApp().ReleasePointer(pixel);
    }
    m_game.Click(point);
    if (m_pace == Pace::Slow) m_game.Wait(0.3);
}

// A target in the world may have been zoomed or panned off the screen.
void PatientPlayer::BringIntoView(Vector2 point) {
    if (Rect{0, 0, Stage::kWidth, Stage::kHeight}.Contains(point)) return;
    if (m_game.host.device.mobile) return m_game.Pinch(0.8, kOpenGround);
    m_game.Key('X');
}

void PatientPlayer::Step() {
    for (const char* way : kWaysOut) {
        if (m_game.Reachable(way)) return Click(m_game.Locate(way));
    }
    if (const std::optional<Vector2> target = m_game.Focus()) {
        Click(*target);
        return BringIntoView(*target);
    }
    if (m_game.Visible("txtDialogue")) return Click(m_game.Locate("txtDialogue"));
    m_game.Frames(1);
}

bool PatientPlayer::ReturnToPlay(double seconds) {
    const double end = static_cast<double>(m_game.host.clock.Milliseconds()) + seconds * 1000;
    while (!InPlay()) {
        if (static_cast<double>(m_game.host.clock.Milliseconds()) > end) return false;
        Step();
    }
    return true;
}

}  // namespace marrowick
