/*
 * Runs the top screen from an every-frame handler and hands it the seconds measured by
 * m_sinceLastTick. The pause, minimise and advert flags are shared by the whole run. PlayingAd and
 * the app's activate and deactivate notices set them together, so that a screen can be told
 * whether an absence was caused by an advert.
 */
#include "shell/Game.h"

#include "model/Model.h"
#include "model/Utils.h"
#include "services/TesselController.h"

namespace marrowick {
namespace {

constexpr double kShakeInterval = 0.05;  // seconds between two offsets

}  // namespace

void Game::PlayingAd(bool playing) {
    adPlaying = playing;
    Pause(playing);
    // An advert that ends in the background still owes us the activate notice that it caused.
    if (playing || !sm_minimized) waitingOnMaximise = playing;
}

bool Game::Initialise() {
    // Drops the time since construction, so the first tick does not start with a long step.
    m_sinceLastTick.Lap();
    EveryFrame([this] { Tick(); });
    if (Utils::IsMobile()) {
        TesselController::Instance();
        GameRun::Current().activeChanged.Connect(*this, [this](bool active) { active ? Activate() : Deactivate(); });
    }
    return true;
}

void Game::Tick() {
    // Measured even while paused. The paused time is thus thrown away and does not arrive as one
    // huge step on resuming.
    const double dt = m_sinceLastTick.Lap();
    if (sm_pause) return;
    Shake(dt);
    GetCurrentState().Update(dt);
}

// A new rumble replaces the one under way, its strength included.
void Game::StartRumble(double duration, double offset) {
    if (!Model::Instance().ScreenShakeEnabled()) return;
    m_shakingDuration = duration;
    m_shakingTimer = 0;
    m_offset = offset;
    m_isShaking = true;
}

void Game::Shake(double dt) {
    if (!m_isShaking) return;
    m_shakingTimer += dt;
    if (m_shakingTimer >= m_shakingDuration) {
        m_isShaking = false;
        return GetCurrentState().MoveTo({});
    }
    // At 30 ticks a second dt is about 0.033, so the limit of 0.05 is passed on every second tick,
    // and the screen jumps some 15 times a second.
    m_rumbleTimer += dt;
    if (m_rumbleTimer < kShakeInterval) return;
    m_rumbleTimer = 0;
    GetCurrentState().MoveTo({Utils::RandomRange(-m_offset, m_offset), Utils::RandomRange(-m_offset, m_offset)});
}

void Game::PushState(std::shared_ptr<State> state) {
    m_aGameStates.push(state);
    // The screen is already on top of the stack here, so Enter may use GetCurrentState, but it is
    // not yet a child.
    state->Enter();
    AddChild(std::move(state));
}

void Game::PopState() {
    GetCurrentState().Exit();
    RemoveChild(GetCurrentState());
    // Popped last, because both steps above find the screen through the top of the stack. The
    // stack must not be empty on entry.
    m_aGameStates.pop();
}

void Game::SetState(std::shared_ptr<State> state) {
    PopState();
    PushState(std::move(state));
}

void Game::PushWaitingState() {
    if (m_waitingState) SetState(std::exchange(m_waitingState, nullptr));
}

void Game::Deactivate() {
    TesselController::Instance().ReportGameEvent("GameMinimized");
    Model::Instance().SetMuted(true);
    GetCurrentState().Minimize(waitingOnMaximise);
    sm_minimized = true;
}

void Game::Activate() {
    TesselController::Instance().ReportGameEvent("GameMaximized");
    // The time away is paid in coins; as one frame it would carry every enemy through its exit.
    m_sinceLastTick.Lap();
    Model::Instance().SetMuted(false);
    GetCurrentState().Maximize(waitingOnMaximise);
    // Cleared only after the screen was told. While an advert still plays it stays set, for the
    // next return.
    if (!adPlaying) waitingOnMaximise = false;
    sm_minimized = false;
}

}  // namespace marrowick
