// Turns the fingers on a touch screen into the game's input: one finger is the pointer, and two are a pinch. Once a
// second finger has come down, nothing is clicked or dragged until all have lifted. Positions are screen pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Numbers.h"

namespace marrowick {

class App;

class Fingers {
public:
    using Id = std::int64_t;

    explicit Fingers(App& app) : m_app(app) {}

    void Press(Id id, Vector2 pixel);
    // These two ignore a finger that is not down.
    void Move(Id id, Vector2 pixel);
    void Release(Id id, Vector2 pixel);
    // Lifts every finger without a click.
    void Cancel();

private:
    struct Finger {
        Id id;
        Vector2 pixel;
    };

    std::vector<Finger>::iterator Find(Id id);
    double Spread() const { return (m_down[0].pixel - m_down[1].pixel).Length(); }
    void EndPointing();

    App& m_app;
    std::vector<Finger> m_down;  // oldest first
    bool m_pointing = false;
};

}  // namespace marrowick
