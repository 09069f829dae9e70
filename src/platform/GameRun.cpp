/*
 * Holds the run's lifetime, its random sequence and its timer queue. After keeps the timers sorted
 * by due time, DeliverCallbacks takes the due ones off the front, and Settle follows each
 * callback. Construction publishes the run as the current one, and destruction withdraws it last.
 */
#include "platform/GameRun.h"

#include <algorithm>
#include <iterator>

#include "platform/Format.h"

namespace marrowick {
namespace {

// Built on first use, so a static in another source file can register during start-up in whatever
// order the files initialise. The list outlives each run.
std::vector<std::function<void()>>& StaticRestorers() {
    static std::vector<std::function<void()>> restorers;
    return restorers;
}

}  // namespace

GameRun::GameRun(const Host& runHost) : host(runHost), m_randomState(runHost.seed) {
    if (sm_current) Fail("a second run was started before the first had ended");
    sm_current = this;
}

GameRun::~GameRun() {
    m_timers.clear();
    m_kept.clear();
    // Newest first: a singleton may rely on those that it asked for while it was built.
    while (!m_singletons.empty()) m_singletons.pop_back();
    for (const auto& restore : m_restorers) restore();
    for (const auto& restore : StaticRestorers()) restore();
    // Cleared last, because destructors and restorers above may still ask for the current run.
    sm_current = nullptr;
}

// SplitMix64.
double GameRun::Random() {
    std::uint64_t bits = m_randomState += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    // The top 53 bits scaled by 2^-53 fill a double exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

void GameRun::After(std::int64_t milliseconds, std::function<void()> callback) {
    const std::int64_t due = host.clock.Milliseconds() + milliseconds;
    // Inserting before the first strictly later timer keeps equal due times in the order they were
    // posted.
    const auto later = std::find_if(m_timers.begin(), m_timers.end(), [due](const Timer& t) { return t.due > due; });
    m_timers.insert(later, {due, std::move(callback)});
}

void GameRun::DeliverCallbacks() {
    const std::int64_t now = host.clock.Milliseconds();
    const auto later = std::find_if(m_timers.begin(), m_timers.end(), [now](const Timer& t) { return t.due > now; });
    // Moved out first, since a callback may call After, which changes m_timers and would
    // invalidate its iterators.
    m_due.assign(std::make_move_iterator(m_timers.begin()), std::make_move_iterator(later));
    m_timers.erase(m_timers.begin(), later);
    for (const Timer& timer : m_due) {
        timer.callback();
        Settle();
    }
    m_due.clear();
}

void GameRun::Settle() {
    m_kept.clear();
    settled.Emit();
}

void GameRun::AddStatic(std::function<void()> restore) { StaticRestorers().push_back(std::move(restore)); }

}  // namespace marrowick
