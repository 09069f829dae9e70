// A player without a plan: seeded clicks, double clicks, keys, drags, pinches, absences, stalls, resets and restarts,
// and ends of the program under windows, videos and reports.
//
// It keeps the books of the whole game, over every restart, from what it sees: each reward must pay what its window
// showed, the day's reward must be the one that its own clocks make due, a burst run's coins must have reached the
// balance, the disk must hold the coins of every claim whose offer it no longer holds, and the time away must be paid
// for each second that the clocks moved. It sees each payment alone: the two clicks of a double click apart, and the
// frame in which a video answers. It watches the front as well: one thing at a time, and the day's reward after a
// return that began a new day.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "hosts/headless/driver/Driver.h"
#include "play/Books.h"
#include "play/FrontWatch.h"

namespace marrowick {

class State;

class Monkey {
public:
    // Of a game that has started, from a save that checked the day at that moment of the clock, or never.
    Monkey(Driver& game, unsigned seed, std::optional<std::int64_t> dailyChecked);

    // Does one thing, and lets a little time pass.
    void Act();

    // Seconds of frames played, without absences, stalls and intros.
    double SecondsPlayed() const { return m_secondsPlayed; }
    // Whether the last action has replaced the battle screen by a new game's.
    bool HasReset() const { return m_hasReset; }
    // The last few actions, for a failure's message.
    std::string Trail() const;
    // What the books have found wrong, if anything.
    const std::optional<std::string>& Fault() const { return m_fault; }
    const Books& GetBooks() const { return m_books; }
    const FrontWatch& GetWatch() const { return m_watch; }
    // Clicks whatever is in front until the battle is in play again, minding the books.
    [[nodiscard]] bool ReturnToPlay();
    // Something that the test does itself, minding the books.
    void Do(const std::function<void()>& action, char key = 0);
    // How often it has left or ended the game with something in front of the battle, and with a video.
    struct Covered {
        int ends = 0;
        int videos = 0;
    };
    Covered CoveredEnds() const { return m_covered; }

private:
    double Between(double low, double high) { return low + (high - low) * (m_random() / 4294967296.0); }
    template <class List>
    auto OneOf(const List& list) {
        return *(std::begin(list) + m_random() % std::size(list));
    }
    Vector2 Anywhere() { return {Between(-100, 1124), Between(0, 768)}; }
    // Mostly a control that the pointer can reach just now.
    Vector2 Somewhere();

    void Click();
    void DoubleClick();
    void Hover() { m_game.Hover(Somewhere()); }
    void Drag();
    void Pinch();
    void PressKey();
    void Idle() { Play(Between(1, 25)); }
    void Stall() { m_game.Stall(OneOf(std::array{0.5, 3.0, 60.0, 3600.0})); }
    void Leave();
    void Restart();
    void EndUnderCover();
    // Ends the run as the player or the system would, and starts the game again after that many seconds.
    void EndAndLaunch(bool kill, double secondsAway);
    void Expect(bool holds, std::string_view what);
    void Note(std::string_view action);
    void ResetSave();
    void UpsetServices();
    void Play(double seconds);
    // A video that doubles a reward, watched frame by frame, so that its payment is seen alone.
    void WatchVideo();
    // The reward windows that have opened, been claimed or gone since the last look, and what that did to the balance
    // since then.
    void Look(char key = 0);
    // The reward windows that have opened since the last look.
    void Spot();
    // The day's check that a start or a return made due, at a moment of the clock between the two.
    void Checked(std::int64_t earliest, std::int64_t latest);
    // A burst run begins, buys, or ends, as the last look found it.
    void FollowBurst();
    void ReadTheDisk();

    struct RewardWindow {
        Ref<Clip> window;
        Books::Kind kind;
        std::string text;
        bool doubling = false;  // its video plays
    };
    Driver& m_game;
    std::mt19937 m_random;
    std::vector<std::string> m_trail;
    double m_secondsPlayed = 0;
    bool m_hasReset = false;
    bool m_restarted = false;
    Books m_books;
    FrontWatch m_watch;
    std::vector<RewardWindow> m_windows;   // open, and not yet claimed
    std::vector<RewardWindow> m_doubling;  // closed, with the video that pays them still to answer
    std::optional<std::string> m_fault;
    Covered m_covered;
    // As the last look found them.
    double m_before = 0;
    bool m_videoBefore = false;
    std::int64_t m_lookedAt = 0;  // milliseconds of the clock
    Ref<const State> m_screen;    // the battle screen
    bool m_burst = false;
    std::string m_bought;  // the towers and the palace as the burst run found them
};

}  // namespace marrowick
