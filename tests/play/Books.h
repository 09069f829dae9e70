// The books of the rewards and of the time away, kept from what a player sees: the amount that a reward window shows
// as it opens, the balance just before and just after each claim, and the clocks that the test moves. They know
// nothing of how the game keeps its own.
//
// A reward is known by its kind and its text: the amount that its window shows, and for an unlock its title after a
// bar. It is paid by its claim, once (twice its amount when a video doubles it), or by the game itself when a later
// reward of its kind takes its place, and then its claim pays nothing. A reward still on offer when the program ends
// may come again at the next start; one that was paid may come again only if the program was killed before the
// payment was saved. A day's reward is offered anew once a day has passed.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace marrowick {

class Books {
public:
    enum class Kind { Daily, Unlock };

    // A reward window has opened with that text as its amount, at that moment of the clock.
    void Shown(Kind kind, const std::string& text, double seconds);
    // Its claim took the balance from one amount to the other. A doubled claim is paid by a video.
    // Loosely: a frame of the battle may have come with it, and earned a little.
    void Claimed(Kind kind, const std::string& text, bool doubled, double before, double after, bool loosely = false);
    // Its claim could not be measured.
    void Forgo(Kind kind, const std::string& text);
    // The balance moved by that much without a claim, and the game may have paid a reward on offer with it. Answers
    // what is left of the change.
    double SettledBy(Kind kind, double change, double balance);
    // The time away, as the clocks moved it, at so many coins a second, took the balance so far.
    void Away(double seconds, double coinsPerSecond, double before, double after, double slack = 0);
    // The program has ended, with a save or killed.
    void Ended(bool saved);
    // The start after that is over: what comes from now on is new.
    void Started() { m_ended.clear(); }
    // A new game owes nothing of the old one.
    void Reset();

    const std::optional<std::string>& Fault() const { return m_fault; }
    int Offered() const { return m_offered; }
    int Paid() const { return m_paid; }
    int Unmeasured() const { return m_unmeasured; }
    double SecondsAway() const { return m_secondsAway; }

private:
    struct Reward {
        Kind kind;
        std::string text;
        bool paid = false;     // by the game, before its claim
        bool carried = false;  // from a run that has ended, and not yet shown again
        double shownAt = 0;    // seconds
    };
    std::vector<Reward>::iterator Find(std::vector<Reward>& rewards, Kind kind, const std::string& text, bool paid);
    void Expect(bool holds, const std::string& what);

    std::vector<Reward> m_open;   // shown in this run, or carried over from an ended one, and not yet claimed
    std::vector<Reward> m_run;    // paid in this run
    std::vector<Reward> m_ended;  // paid in the run that has just ended, while its next start goes on
    bool m_endedSaved = false;
    std::optional<std::string> m_fault;
    int m_offered = 0;
    int m_paid = 0;
    int m_unmeasured = 0;
    double m_secondsAway = 0;
};

}  // namespace marrowick
