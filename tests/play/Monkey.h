// A player without a plan: seeded clicks, double clicks, keys, drags, pinches, absences, stalls, resets and restarts.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "hosts/headless/driver/Driver.h"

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
    void ResetSave();
    void UpsetServices();
    void Play(double seconds);

    Driver& m_game;
    std::mt19937 m_random;
    std::vector<std::string> m_trail;
    double m_secondsPlayed = 0;
    bool m_hasReset = false;
    bool m_restarted = false;
};

}  // namespace marrowick
