// A player without a plan: seeded clicks, double clicks, keys, drags, pinches, absences, stalls, resets and restarts,
// and ends of the program under windows, videos and reports.
//
// It keeps the books of the whole game, over every restart: the time away must be paid once for each second away,
// and the rewards offered must come to the coins paid for them and those still on offer.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "hosts/headless/driver/Driver.h"
#include "model/Model.h"

namespace marrowick {

class Monkey {
public:
    Monkey(Driver& game, unsigned seed) : m_game(game), m_random(seed) {}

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
    // Rewards, over the whole game: offered, paid and still on offer.
    Model::Ledger Books() const;
    double RewardsOnOffer() const;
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
    void PressKey() { m_game.Key(OneOf(std::string_view("CCCDEEGGGZX\x11"))); }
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

    Driver& m_game;
    std::mt19937 m_random;
    std::vector<std::string> m_trail;
    double m_secondsPlayed = 0;
    bool m_hasReset = false;
    bool m_restarted = false;
    bool m_left = false;
    Model::Ledger m_ended;  // of the runs that have ended, as their saves left them
    std::optional<std::string> m_fault;
    Covered m_covered;
};

}  // namespace marrowick
