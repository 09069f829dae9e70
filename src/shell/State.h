// A screen of the game, and the stack that Game keeps them on.
#pragma once

#include <memory>
#include <vector>

#include "display/Clip.h"
#include "platform/GameRun.h"

namespace marrowick {

class Game;

class State : public Clip {
public:
    using Clip::Clip;

    // Once in every tick of the top screen, with the seconds since the last one.
    virtual void Update(double /*dt*/) {}
    // Before the screen is shown, and before it is taken away.
    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Pause() {}
    virtual void Resume() {}
    // The mobile app has left the front, or come back; for a video, when the advert took the front.
    virtual void Minimize(bool /*fromAdvert*/ = false) {}
    virtual void Maximize(bool /*fromAdvert*/ = false) {}

    // Shakes the screen for some seconds by up to `offset` stage units.
    void StartRumble(double duration, double offset);

    static inline RunStatic<Game*> m_game;
};

class Stack {
public:
    void push(std::shared_ptr<State> state) { m_aStack.push_back(std::move(state)); }
    void pop() { m_aStack.pop_back(); }
    State& top() const { return *m_aStack.back(); }

private:
    std::vector<std::shared_ptr<State>> m_aStack;
};

}  // namespace marrowick
