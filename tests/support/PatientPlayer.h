// A player who only does as told: clicks through the lines, follows the arrow, and closes whatever is open.
#pragma once

#include "hosts/headless/driver/Driver.h"

namespace marrowick {

class PatientPlayer {
public:
    enum class Pace {
        Slow,     // one click, then a breath
        Frantic,  // a double click in every frame
    };

    explicit PatientPlayer(Driver& game, Pace pace = Pace::Slow) : m_game(game), m_pace(pace) {}

    // Whether the battle is in play, with nothing over it.
    bool InPlay() const;
    // One click, if there is anything to click, and the time that it takes.
    void Step();
    // False when that many seconds have not been enough.
    [[nodiscard]] bool ReturnToPlay(double seconds = 300);

private:
    void Click(Vector2 point);
    void BringIntoView(Vector2 point);

    Driver& m_game;
    Pace m_pace;
};

}  // namespace marrowick
