#include "play/Books.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "model/Utils.h"
#include "platform/Format.h"

namespace marrowick {
namespace {

constexpr double kDay = 86'400;      // seconds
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

void Books::Shown(Kind kind, const std::string& text, double seconds) {
    const char* name = kind == Kind::Daily ? "day's reward" : "unlock's reward";
    const auto paid = Find(m_ended, kind, text, true);
    const bool again =
        paid != m_ended.end() && (kind == Kind::Unlock || (seconds >= paid->shownAt && seconds - paid->shownAt < kDay));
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

void Books::Claimed(Kind kind, const std::string& text, bool doubled, double before, double after, bool loosely) {
    const char* name = kind == Kind::Daily ? "day's reward" : "unlock's reward";
    const double paid = after - before;
    // A reward that the game has settled already is claimed for nothing.
    if (const auto settled = Find(m_open, kind, text, true); settled != m_open.end() && paid == 0) {
        m_open.erase(settled);
        return;
    }
    const auto reward = Find(m_open, kind, text, false);
    if (reward == m_open.end()) return Expect(false, Format("a {} of {} was claimed, but never shown", name, text));
    const double shownAt = reward->shownAt;
    m_open.erase(reward);
    const double times = doubled ? 2 : 1;
    const double least = LeastShownAs(text) * times;
    if (!Measurable(before, least)) {
        ++m_unmeasured;
        return;
    }
    // When a frame of the battle may have come with it, a little more.
    const bool more = loosely && paid >= least && paid < least * 1.5;
    Expect(ShowsAs(paid / times, text, before) || more,
           Format("the {} shown as {}, {}, paid {} coins ({} before, {} after)", name, text,
                  doubled ? "doubled by a video" : "claimed", paid, before, after));
    m_run.push_back({kind, text, true, false, shownAt});
    ++m_paid;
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
    double paid = after - before;
    // The day's reward that was never claimed is paid as the next day comes.
    if (std::abs(paid - due) > tolerance) paid = due + SettledBy(Kind::Daily, paid - due, before);
    Expect(std::abs(paid - due) <= tolerance,
           Format("{} s away at {} coins a second paid {} coins, not {}", seconds, coinsPerSecond, paid, due));
}

void Books::Ended(bool saved) {
    std::erase_if(m_open, [](const Reward& reward) { return reward.paid; });
    for (Reward& reward : m_open) reward.carried = true;
    m_ended = std::exchange(m_run, {});
    m_endedSaved = saved;
}

void Books::Reset() {
    m_open.clear();
    m_run.clear();
    m_ended.clear();
}

}  // namespace marrowick
