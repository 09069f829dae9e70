// The books of the rewards and of the time away, kept from what a player sees: the amount that a reward window shows
// as it opens, the balance just before and just after each claim, the clocks that the test moves, and what the disk
// holds after a claim. They know nothing of how the game keeps its own.
//
// An unlock's reward is known by its text: the amount that its window shows, and its title after a bar. The day's
// reward is the books' own: each check that a start or a return makes due moves the streak by the clocks alone, to the
// next day 24 to 48 h after the last check that counted, back to day 1 after 48 h or more or with a clock set back,
// and offers that day's coins at the city's level as it was checked. A check that comes while a day is on offer waits
// for its claim, and is made then as of its own moment, in turn; the program's end loses none. The first check gives
// the first day whenever it runs, so the next start may make it again, if the disk holds no check. The window of the
// day's reward must show the day and the amount that the books reckon. A reward is paid by its claim, once (twice its
// amount when a video doubles it), or by the game itself when a later reward of its kind takes its place, and then its
// claim pays nothing. A burst run's result pays nothing on its own, its double pays the run's coins once more, and the
// run's coins must have reached the balance as they were earned. A claim whose offer has gone from the disk has its
// coins there too. A reward still on offer when the program ends may come again at the next start; one that was paid
// may come again only if the program was killed before the payment was saved.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace marrowick {

class Books {
public:
    enum class Kind { Daily, Unlock, Burst };

    // The save that the game starts from has checked the day at that moment (milliseconds), found day 1, and offers
    // nothing.
    void Saved(std::int64_t checked) { m_streaks = {Streak{true, checked, checked, 0, std::nullopt, 0, {}, false}}; }
    // A start or a return made the day's check due, at a moment of the clock known to lie between the two
    // (milliseconds), with the city at that level.
    void Checked(std::int64_t earliest, std::int64_t latest, int level);
    // A reward window has opened with that text as its amount (for the day's reward, then a bar and its day as shown),
    // at that moment of the clock.
    void Shown(Kind kind, const std::string& text, double seconds);
    // Its claim took the balance from one amount to the other. A doubled claim is paid by a video.
    void Claimed(Kind kind, const std::string& text, bool doubled, double before, double after);
    // Its claim could not be measured.
    void Forgo(Kind kind, const std::string& text);
    // What the disk holds now: the day's offer or none, the palace level of the unlock on offer (0 for none), and the
    // balance.
    void OnDisk(bool dailyOffered, int unlockOffered, double coins);
    // The balance moved by that much without a claim, and the game may have paid a reward on offer with it. Answers
    // what is left of the change.
    double SettledBy(Kind kind, double change, double balance);
    // The time away, as the clocks moved it, at so many coins a second, took the balance so far.
    void Away(double seconds, double coinsPerSecond, double before, double after, double slack = 0);
    // A burst run has begun with the balance at that amount. One that buys anything cannot be measured.
    void BurstStarted(double balance) { m_burstStart = balance; }
    void BurstSpent() { m_burstStart.reset(); }
    // Its result window has opened, showing the run's coins as that text, with the balance at that amount.
    void BurstEnded(const std::string& coins, double balance);
    // A new step of the player: what the game owed as the last one showed a new day has been paid, or never will be.
    void NextStep() { m_owedNow = 0; }
    bool HasUnsaved() const { return !m_unsaved.empty(); }
    // The program has ended, with a save or killed, and left on the disk that moment (milliseconds) as the last check
    // of the day, or none.
    void Ended(bool saved, std::optional<std::int64_t> checked);
    // The start after that is over: what comes from now on is new.
    void Started() { m_ended.clear(); }
    // A new game owes nothing of the old one, and has no streak.
    void Reset();

    const std::optional<std::string>& Fault() const { return m_fault; }
    int Offered() const { return m_offered; }
    int Paid() const { return m_paid; }
    int Unmeasured() const { return m_unmeasured; }
    int Bursts() const { return m_bursts; }
    double SecondsAway() const { return m_secondsAway; }

private:
    struct Reward {
        Kind kind;
        std::string text;
        bool paid = false;     // by the game, before its claim
        bool carried = false;  // from a run that has ended, and not yet shown again
        double shownAt = 0;    // seconds
        double coins = 0;      // of the day's reward, as the books reckon it
    };
    // A claim whose offer the disk may still hold.
    struct Claim {
        Kind kind;
        std::string text;
        double balance;  // just after it
        bool checked;    // its own look has passed
    };
    // A moment of a check, known to lie between two, with the city at a level.
    struct Moment {
        std::int64_t earliest, latest;  // milliseconds
        int level;
        bool operator==(const Moment&) const = default;
    };
    // The day's reward as the clocks make it. Only a check that falls on the very edge of a day has two.
    struct Streak {
        bool stamped = false;
        std::int64_t stampFrom = 0, stampTo = 0;  // milliseconds
        int day = 0;
        std::optional<double> offer;  // coins, while unclaimed
        double owed = 0;              // of offers that a later day took the place of, to be paid by the game
        std::vector<Moment> waiting;  // checks that came while a day was on offer
        // The first check, which gives the first day whenever it runs, may not have been saved by the time the
        // program ends.
        bool first = false;
        bool operator==(const Streak&) const = default;
    };
    static std::vector<Streak> Check(const Streak& streak, const Moment& at);
    static void Keep(std::vector<Streak>& streaks, const Streak& streak);
    // The day's reward of so many coins has been claimed.
    void Claimed(double coins);
    std::vector<Reward>::iterator Find(std::vector<Reward>& rewards, Kind kind, const std::string& text, bool paid);
    void Expect(bool holds, const std::string& what);
    void ShownDaily(const std::string& text, double seconds);
    // Whether the change holds, alone or with what the game owes of days that a new one took the place of, which it
    // then takes as paid.
    bool Holds(double change, const std::function<bool(double)>& holds);

    std::vector<Reward> m_open;   // shown in this run, or carried over from an ended one, and not yet claimed
    std::vector<Reward> m_run;    // paid in this run
    std::vector<Reward> m_ended;  // paid in the run that has just ended, while its next start goes on
    bool m_endedSaved = false;
    std::vector<Claim> m_unsaved;
    std::vector<Streak> m_streaks{Streak{}};
    std::optional<double> m_burstStart;  // the balance as the burst run began
    double m_owedNow = 0;                // by the game, in this step, for days that a new one took the place of
    std::optional<std::string> m_fault;
    int m_offered = 0;
    int m_paid = 0;
    int m_unmeasured = 0;
    int m_bursts = 0;
    double m_secondsAway = 0;
};

}  // namespace marrowick
