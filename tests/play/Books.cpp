#include "play/Books.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>

#include "model/Utils.h"
#include "platform/Format.h"

namespace marrowick {
namespace {

constexpr double kDay = 86'400;                                                     // seconds
constexpr std::array<double, 5> kDailyLadder = {500, 1'000, 2'500, 5'000, 10'000};  // coins by day, at level 0
constexpr double kDailyGrowth = 1.275;                                              // from one level to the next
constexpr double kPrecision = 1e-9;  // of a sum of doubles, relative to the balance
constexpr std::array<std::string_view, 22> kSuffixes = {"",  "K", "M", "B", "T", "q", "Q", "s", "S", "O", "N",
                                                        "d", "U", "D", "!", "@", "#", "$", "%", "^", "&", "*"};

// A reward's text is its amount as shown, then what else tells it from another of the same amount, after a bar.
std::string AmountOf(const std::string& text) { return text.substr(0, text.find('|')); }

// The least amount that shows as that text.
double LeastShownAs(const std::string& text) {
    std::string digits = AmountOf(text);
    std::erase(digits, ',');
    char* end = nullptr;
    double coins = std::strtod(digits.c_str(), &end);
    const auto suffix = std::find(kSuffixes.begin(), kSuffixes.end(), std::string_view(end));
    if (suffix != kSuffixes.end()) coins *= std::pow(1000.0, static_cast<double>(suffix - kSuffixes.begin()));
    return coins;
}

// Give or take the rounding of the sum that the balance is.
bool ShowsAs(double coins, const std::string& text, double balance) {
    const double slack = kPrecision * std::max(std::abs(balance), std::abs(coins));
    return std::ranges::any_of(std::array{coins, coins - slack, coins + slack},
                               [&](double each) { return Utils::StringFormatNumber(each) == AmountOf(text); });
}

// Whether a balance that large moves visibly by that reward.
bool Measurable(double balance, double coins) { return std::abs(balance) * kPrecision < coins; }

// Give or take the rounding of the sum that the balance is.
bool Matches(double paid, double coins, double balance) {
    return std::abs(paid - coins) <= kPrecision * std::max({std::abs(balance), std::abs(coins), std::abs(paid)});
}

// What a check finds, by the whole seconds since the last check that counted.
enum class Elapsed { Back, SameDay, NextDay, Later };

Elapsed Classify(std::int64_t milliseconds) {
    const std::int64_t seconds = milliseconds / 1000;  // toward zero
    constexpr auto kDaySeconds = static_cast<std::int64_t>(kDay);
    if (seconds < 0) return Elapsed::Back;
    if (seconds < kDaySeconds) return Elapsed::SameDay;
    return seconds < 2 * kDaySeconds ? Elapsed::NextDay : Elapsed::Later;
}

std::string DailyText(int day, double coins) { return Format("{}|DAY {}", Utils::StringFormatNumber(coins), day + 1); }

}  // namespace

std::vector<Books::Reward>::iterator Books::Find(std::vector<Reward>& rewards, Kind kind, const std::string& text,
                                                 bool paid) {
    // The newest first: of two alike, it lies on top.
    const auto found = std::find_if(rewards.rbegin(), rewards.rend(), [&](const Reward& reward) {
        return reward.kind == kind && reward.text == text && reward.paid == paid;
    });
    return found == rewards.rend() ? rewards.end() : std::prev(found.base());
}

void Books::Expect(bool holds, const std::string& what) {
    if (!holds && !m_fault) m_fault = what;
}

void Books::Checked(std::int64_t earliest, std::int64_t latest, int level) {
    std::vector<Streak> found;
    for (Streak& streak : m_streaks) {
        if (streak.offer) {
            // A day still on offer is claimed first, and the moment checked after that, as of itself.
            streak.waiting.push_back({earliest, latest, level});
            Keep(found, streak);
        } else {
            for (const Streak& each : Check(streak, {earliest, latest, level})) Keep(found, each);
        }
    }
    m_streaks = std::move(found);
}

void Books::Keep(std::vector<Streak>& streaks, const Streak& streak) {
    if (std::ranges::find(streaks, streak) == streaks.end()) streaks.push_back(streak);
}

std::vector<Books::Streak> Books::Check(const Streak& streak, const Moment& at) {
    const auto offer = [&](Streak next, int day) {
        next.first = !next.stamped;
        next.stamped = true;
        next.stampFrom = at.earliest;
        next.stampTo = at.latest;
        next.day = day;
        if (next.offer) next.owed += *next.offer;
        next.offer = kDailyLadder.at(static_cast<size_t>(day)) * std::pow(kDailyGrowth, at.level);
        return next;
    };
    if (!streak.stamped) return {offer(streak, 0)};
    std::vector<Streak> next;
    // A moment known only within bounds may fall on either side of the edge of a day.
    const Elapsed least = Classify(at.earliest - streak.stampTo);
    const Elapsed most = Classify(at.latest - streak.stampFrom);
    for (auto elapsed = static_cast<int>(least); elapsed <= static_cast<int>(most); ++elapsed) {
        switch (static_cast<Elapsed>(elapsed)) {
            case Elapsed::SameDay: next.push_back(streak); break;
            case Elapsed::NextDay: next.push_back(offer(streak, (streak.day + 1) % 5)); break;
            case Elapsed::Later: next.push_back(offer(streak, 0)); break;
            case Elapsed::Back: {
                // The streak starts again, but offers only if that changes the day.
                Streak back = streak.day == 0 ? streak : offer(streak, 0);
                back.stampFrom = at.earliest;
                back.stampTo = at.latest;
                next.push_back(back);
                break;
            }
        }
    }
    return next;
}

void Books::ShownDaily(const std::string& text, double seconds) {
    std::string reckoned;
    std::vector<Streak> kept;
    for (const Streak& streak : m_streaks) {
        if (!streak.offer) continue;
        reckoned += (reckoned.empty() ? "" : " or ") + DailyText(streak.day, *streak.offer);
        if (DailyText(streak.day, *streak.offer) == text) kept.push_back(streak);
    }
    if (kept.empty()) {
        return Expect(false, Format("the day's reward shown as {}, where the clocks make it {}", text,
                                    reckoned.empty() ? "nothing" : reckoned));
    }
    m_streaks = std::move(kept);
    // The game pays a day that was never claimed as it offers the next.
    m_owedNow += std::exchange(m_streaks.front().owed, 0);
    for (Streak& streak : m_streaks) streak.owed = 0;
    const double coins = *m_streaks.front().offer;
    if (std::ranges::any_of(m_open,
                            [&](const Reward& each) { return each.kind == Kind::Daily && each.text == text; })) {
        for (Reward& each : m_open) each.carried &= !(each.kind == Kind::Daily && each.text == text);
        return;
    }
    m_open.push_back({Kind::Daily, text, false, false, seconds, coins});
    ++m_offered;
}

void Books::Shown(Kind kind, const std::string& text, double seconds) {
    if (kind == Kind::Daily) return ShownDaily(text, seconds);
    const char* name = kind == Kind::Burst ? "burst run's result" : "unlock's reward";
    const auto paid = Find(m_ended, kind, text, true);
    const bool again = paid != m_ended.end();
    if (again) {
        Expect(!m_endedSaved, Format("the {} of {} was paid and saved, and is offered again", name, text));
        // Killed before the save: the coins have gone with it.
        m_ended.erase(paid);
        --m_paid;
        m_open.push_back({kind, text, false, false, seconds});
        return;
    }
    const auto carried = std::find_if(m_open.begin(), m_open.end(), [&](const Reward& reward) {
        return reward.carried && reward.kind == kind && reward.text == text;
    });
    if (carried != m_open.end()) {
        carried->carried = false;
        return;
    }
    m_open.push_back({kind, text, false, false, seconds});
    ++m_offered;
}

void Books::Claimed(Kind kind, const std::string& text, bool doubled, double before, double after) {
    const char* name = kind == Kind::Daily   ? "day's reward"
                       : kind == Kind::Burst ? "burst run's result"
                                             : "unlock's reward";
    const double paid = after - before;
    // A reward that the game has settled already is claimed for nothing.
    if (const auto settled = Find(m_open, kind, text, true); settled != m_open.end() && paid == 0) {
        m_open.erase(settled);
        return;
    }
    const auto reward = Find(m_open, kind, text, false);
    if (reward == m_open.end()) return Expect(false, Format("a {} of {} was claimed, but never shown", name, text));
    Reward claimed = *reward;
    m_open.erase(reward);
    const double times = doubled ? 2 : 1;
    // Continuing from a burst run's result pays nothing; its double pays the run's coins once more.
    const double least = kind == Kind::Daily   ? claimed.coins * times
                         : kind == Kind::Burst ? (doubled ? LeastShownAs(text) : 0)
                                               : LeastShownAs(text) * times;
    if (kind == Kind::Daily) Claimed(claimed.coins);
    if (least > 0 && !Measurable(before, least)) {
        ++m_unmeasured;
        return;
    }
    const auto holds = [&](double coins) {
        if (kind == Kind::Daily) return Matches(coins, least, before);
        if (kind == Kind::Burst) return doubled ? ShowsAs(coins, text, before) : Matches(coins, 0, before);
        return ShowsAs(coins / times, text, before);
    };
    Expect(Holds(paid, holds), Format("the {} shown as {}, {}, paid {} coins ({} before, {} after)", name, text,
                                      doubled               ? "doubled by a video"
                                      : kind == Kind::Burst ? "continued"
                                                            : "claimed",
                                      paid, before, after));
    if (kind == Kind::Burst) return;
    claimed.paid = true;
    m_run.push_back(claimed);
    m_unsaved.push_back({kind, text, after, false});
    ++m_paid;
}

// The moments that waited for the claim are checked now, in turn.
void Books::Claimed(double coins) {
    std::vector<Streak> found;
    for (Streak streak : m_streaks) {
        if (streak.offer != coins) {
            Keep(found, streak);
            continue;
        }
        streak.offer.reset();
        streak.first = false;
        const std::vector<Moment> waited = std::exchange(streak.waiting, {});
        std::vector<Streak> checked{streak};
        for (const Moment& at : waited) {
            std::vector<Streak> next;
            for (Streak each : checked) {
                // A day that an earlier one offers makes the rest wait again, behind its claim.
                if (each.offer) {
                    each.waiting.push_back(at);
                    Keep(next, each);
                    continue;
                }
                for (const Streak& after : Check(each, at)) Keep(next, after);
            }
            checked = std::move(next);
        }
        for (const Streak& each : checked) Keep(found, each);
    }
    m_streaks = std::move(found);
}

// The game pays a day that was never claimed as it offers the next, whatever else the change holds.
bool Books::Holds(double change, const std::function<bool(double)>& holds) {
    if (holds(change)) return true;
    const double owed = m_owedNow + m_streaks.front().owed;
    if (owed == 0 || !holds(change - owed)) return false;
    m_owedNow = 0;
    for (Streak& streak : m_streaks) streak.owed = 0;
    return true;
}

void Books::OnDisk(bool dailyOffered, int unlockOffered, double coins) {
    std::erase_if(m_unsaved, [&](Claim& claim) {
        const bool offered = claim.kind == Kind::Daily ? dailyOffered : unlockOffered != 0;
        // Its own save took the offer back with the coins; a later one may have spent some since.
        if (!offered && !claim.checked) {
            Expect(Matches(coins, claim.balance, claim.balance) || coins > claim.balance,
                   Format("the {} of {} has gone from the disk, which holds {} coins, not the {} that it paid up to",
                          claim.kind == Kind::Daily ? "day's reward" : "unlock's reward", claim.text, coins,
                          claim.balance));
        }
        claim.checked = true;
        return !offered;
    });
}

void Books::BurstEnded(const std::string& coins, double balance) {
    ++m_bursts;
    const std::optional<double> start = std::exchange(m_burstStart, std::nullopt);
    if (!start || !Measurable(balance, LeastShownAs(coins))) {
        ++m_unmeasured;
    } else {
        Expect(
            ShowsAs(balance - *start, coins, balance),
            Format("a burst run's result shows {} coins, and the balance went from {} to {}", coins, *start, balance));
    }
    m_open.push_back({Kind::Burst, coins, false, false, 0, 0});
}

void Books::Forgo(Kind kind, const std::string& text) {
    if (const auto reward = Find(m_open, kind, text, false); reward != m_open.end()) m_open.erase(reward);
    ++m_unmeasured;
}

double Books::SettledBy(Kind kind, double change, double balance) {
    const auto reward = std::find_if(m_open.rbegin(), m_open.rend(), [&](const Reward& each) {
        return each.kind == kind && !each.paid && ShowsAs(change, each.text, balance);
    });
    if (change == 0 || reward == m_open.rend()) return change;
    reward->paid = true;
    reward->carried = false;
    m_run.push_back({kind, reward->text, true, false, reward->shownAt});
    ++m_paid;
    return 0;
}

void Books::Away(double seconds, double coinsPerSecond, double before, double after, double slack) {
    m_secondsAway += seconds;
    const double due = seconds * coinsPerSecond;
    if (due > 0 && !Measurable(before, due)) {
        ++m_unmeasured;
        return;
    }
    const double tolerance = kPrecision * std::max(std::abs(before), due) + slack;
    const double paid = after - before;
    Expect(Holds(paid, [&](double coins) { return std::abs(coins - due) <= tolerance; }),
           Format("{} s away at {} coins a second paid {} coins, not {}", seconds, coinsPerSecond, paid, due));
}

void Books::Ended(bool saved, std::optional<std::int64_t> checked) {
    // A burst run, and its result, are not saved.
    std::erase_if(m_open, [](const Reward& reward) { return reward.paid || reward.kind == Kind::Burst; });
    m_burstStart.reset();
    if (!saved) {
        // A claim whose offer the disk still holds is offered again, without its coins.
        for (const Claim& claim : m_unsaved) {
            const auto paid = Find(m_run, claim.kind, claim.text, true);
            if (claim.kind != Kind::Daily || paid == m_run.end()) continue;
            for (Streak& streak : m_streaks) {
                if (DailyText(streak.day, paid->coins) == claim.text) streak.offer = paid->coins;
            }
        }
    }
    m_unsaved.clear();
    // Of the streaks that the clocks allow, those that the disk holds.
    std::vector<Streak> kept;
    std::string reckoned;
    for (const Streak& streak : m_streaks) {
        reckoned += Format(" {}..{}", streak.stampFrom, streak.stampTo);
        if (checked && streak.stamped && streak.stampFrom <= *checked && *checked <= streak.stampTo) {
            Keep(kept, streak);
        } else if (!checked && (!streak.stamped || streak.first)) {
            // The first check had not reached the disk, and the next start makes it again, with what waited for it.
            Keep(kept, Streak{});
        }
    }
    if (kept.empty()) {
        Expect(false, Format("the disk holds the day's check of {}, where the clocks make it one of{}",
                             checked ? Format("{}", *checked) : "none", reckoned));
    } else {
        m_streaks = std::move(kept);
    }
    for (Reward& reward : m_open) reward.carried = true;
    m_ended = std::exchange(m_run, {});
    m_endedSaved = saved;
}

void Books::Reset() {
    m_open.clear();
    m_run.clear();
    m_ended.clear();
    m_unsaved.clear();
    m_streaks = {Streak{}};
    m_burstStart.reset();
    m_owedNow = 0;
}

}  // namespace marrowick
