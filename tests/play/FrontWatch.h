// Watches, from the screen alone, that one thing at a time stands in front of the battle, however it is played:
// - while the same modal window has stood since the last look, no line of a script has been typed on,
//   no enemy has moved, and once the HUD has had the time to slide away it is not shown;
// - the report of the time away never plays under a window;
// - on the mobile edition, after a return or a start that began a new day of the daily reward, its window comes
//   before the battle is back in play.
// A new day is judged from the clock and from the daily reward's stamp and offer in the host's stores, as the last look
// found them: that is what the check of the return goes by.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hosts/headless/driver/Driver.h"
#include "platform/Mortal.h"

namespace marrowick {

class Clip;
class Enemy;

class FrontWatch {
public:
    // Of a game that has started.
    explicit FrontWatch(Driver& game) : m_game(game) { ReadTheDisk(); }

    // After each action: compares what is shown now with what the last look saw.
    void Look();
    // Just after the game is back from the background or has been started again, and before the next look. Between
    // the last look and the absence the stores are taken to be unchanged.
    void Returned(bool restarted = false);

    // The first thing found wrong, with what was in front at the time.
    const std::optional<std::string>& Fault() const { return m_fault; }

    struct Counts {
        int looks = 0;
        int underWindow = 0;  // looks at which the same window had stood since the one before
        int reports = 0;      // looks at the report playing
        int newDays = 0;      // returns and starts that began a new day, on the mobile edition
        int dailyInTime = 0;  // of those, the ones whose window came before the battle was in play
    };
    const Counts& GetCounts() const { return m_counts; }

private:
    struct Walker {
        Ref<const Enemy> enemy;
        int life;
        Vector2 position;
    };

    bool InPlay();
    void Expect(bool holds, const std::string& what);
    void LookAtWindow(const std::string& said, int frame);
    void RememberEnemies();
    void ReadTheDisk();

    Driver& m_game;
    Ref<const Clip> m_window;  // in front at the last look
    int m_windowSince = 0;     // the battle's frame when it was first seen
    std::string m_said;
    std::vector<Walker> m_walkers;
    // The daily reward as the disk held it at the last look.
    std::optional<Date> m_dailyStamp;
    bool m_dailyOffered = false;
    bool m_dailyDue = false;
    Counts m_counts;
    std::optional<std::string> m_fault;
};

}  // namespace marrowick
