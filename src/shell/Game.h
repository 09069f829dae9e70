// The spine of the program: it keeps the screens, drives the top one with the time that has passed, stands still
// for adverts, passes on the mobile app's comings and goings, and shakes the screen.
#pragma once

#include <memory>

#include "display/Stage.h"
#include "shell/State.h"

namespace marrowick {

class Game : public Container {
public:
    static constexpr int STAGE_WIDTH = Stage::kWidth;
    static constexpr int STAGE_HEIGHT = Stage::kHeight;
    static constexpr Vector2 kStageCentre{STAGE_WIDTH / 2.0, STAGE_HEIGHT / 2.0};
    static inline RunStatic<Stage*> sm_stage;

    Game() { State::m_game = this; }

    static bool IsMinimized() { return sm_minimized; }
    static void Pause(bool paused) { sm_pause = paused; }
    // Stops the frame loop for an advert or one of its notices. The focus that an advert takes is not an absence.
    static void PlayingAd(bool playing);
    // For a notice that has no video behind it: whoever leaves the app under it is really away.
    static void ExpectNoAdvertFocus() { waitingOnMaximise = false; }
    static bool IsPlayingAd() { return adPlaying; }

    // Starts the frame loop.
    bool Initialise();
    // Does nothing while the screen-shake setting is off.
    void StartRumble(double duration, double offset);

    void PushState(std::shared_ptr<State> state);
    void PopState();
    void SetState(std::shared_ptr<State> state);
    void SetWaitingState(std::shared_ptr<State> state) { m_waitingState = std::move(state); }
    void PushWaitingState();
    State& GetCurrentState() const { return m_aGameStates.top(); }

private:
    void Tick();
    void Shake(double dt);
    void Deactivate();
    void Activate();

    static inline RunStatic<bool> sm_pause;
    static inline RunStatic<bool> sm_minimized;
    static inline RunStatic<bool> adPlaying;
    static inline RunStatic<bool> waitingOnMaximise;

    Stack m_aGameStates;
    std::shared_ptr<State> m_waitingState;
    Stopwatch m_sinceLastTick;

    bool m_isShaking = false;
    double m_shakingTimer = 0;
    double m_shakingDuration = 0;
    double m_rumbleTimer = 0;
    double m_offset = 0;
};

}  // namespace marrowick
