// The base of a window that steps on every displayed frame, the battle paused or not.
#pragma once

#include "display/Clip.h"
#include "platform/GameRun.h"

namespace marrowick {

class GameWindow : public Clip {
public:
    explicit GameWindow(const Blueprint& blueprint) : Clip(blueprint) {
        EveryFrame([this] { Update(static_cast<double>(CurrentHost().clock.Milliseconds())); });
    }

    // With the millisecond clock.
    virtual void Update(double /*t*/) {}
};

}  // namespace marrowick
