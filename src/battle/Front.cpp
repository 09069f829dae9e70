/*
 * Records which covers are open and what the current script asks for, and works out from that what
 * the battle may do. Decide, Next and ClickGoesTo derive their answers afresh on each call, so a
 * caller has to ask again after a change. What a script asks for is ignored while none plays.
 */
#include "battle/Front.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace marrowick {
namespace {

constexpr double kWorthReporting = 50;  // coins

}  // namespace

Front::Ticket Front::Enter(Cover cover, bool ofTheScript) {
    // Tickets and script ids start at 1, which leaves 0 for none. Instructions entered while no
    // script plays get 0, and so hold a later script like any other cover.
    m_entries.push_back({++m_lastTicket, cover, ofTheScript && m_script ? m_script->id : 0});
    return m_lastTicket;
}

void Front::Leave(Ticket ticket) {
    std::erase_if(m_entries, [ticket](const Entry& entry) { return entry.ticket == ticket; });
}

void Front::ScriptStarted(const Hud& shown) {
    m_script = Script{.id = ++m_lastScript, .hud = shown};
    m_cinematic = true;
}

void Front::ScriptEnded() {
    m_script.reset();
    m_cinematic = false;
}

bool Front::ScriptMayRun() const {
    // With no entries this is true, so the script runs. Instructions left by script 1 hold script
    // 2, as the ids differ.
    return m_script && std::all_of(m_entries.begin(), m_entries.end(),
                                   [id = m_script->id](const Entry& entry) { return entry.script == id; });
}

void Front::SetCinematic(bool cinematic) {
    m_cinematic = cinematic;
    if (!cinematic && m_script) m_script->paused = false;
}

void Front::ScriptPauses(bool paused) {
    if (m_script) m_script->paused = paused;
}

void Front::ScriptShowsHud(bool shown) {
    if (m_script) m_script->hud.fill(shown);
}

void Front::ScriptShowsHud(size_t anchor, bool shown) {
    if (m_script && anchor < kAnchors) m_script->hud[anchor] = shown;
}

void Front::ScriptBlocksClickAttack(bool blocked) {
    if (m_script) m_script->clickAttackBlocked = blocked;
}

void Front::ScriptBlocksInput(bool blocked) {
    if (m_script) m_script->inputBlocked = blocked;
}

void Front::ReportDue(Absence absence) {
    m_report.seconds += absence.seconds;
    m_report.coins += absence.coins;
}

Front::Arrival Front::Waiting() const {
    if (m_dailyDue) return Arrival::DailyCheck;
    if (m_report.coins > kWorthReporting) return Arrival::Report;
    return Arrival::None;
}

// A daily check or a report that is returned stays due, and comes back on the next call, until
// TakeDaily or TakeReport clears it.
Front::Arrival Front::Next() {
    if (!IsClear() || m_appAway) return Arrival::None;
    const Arrival next = Waiting();
    // Reached only when nothing is in front, so 30 coins dropped here do not add to 30 from a
    // later absence.
    if (next == Arrival::None) m_report = {};
    return next;
}

Front::Absence Front::TakeReport() { return std::exchange(m_report, {}); }

bool Front::HoldsBattle() const {
    return std::any_of(m_entries.begin(), m_entries.end(), [](const Entry& entry) { return Pauses(entry.cover); });
}

Front::Listener Front::ClickGoesTo() const {
    if (!m_entries.empty()) return Listener::Front;
    return m_script ? Listener::Script : Listener::Battle;
}

Front::Verdict Front::Decide() const {
    const bool hidden =
        std::any_of(m_entries.begin(), m_entries.end(), [](const Entry& entry) { return HidesHud(entry.cover); });
    const bool paused = HoldsBattle() || (m_script && m_script->paused);
    Verdict verdict;
    // A pause outranks the cinematic but leaves its flag alone, so the cinematic resumes when the
    // pause ends.
    verdict.battle = paused ? Battle::Pause : m_cinematic ? Battle::Cinematic : Battle::Play;
    if (hidden) {
        verdict.hud.fill(false);
    } else if (m_script) {
        verdict.hud = m_script->hud;
        // What waits behind the script takes the HUD away again in the frame in which the script ends.
        if (std::all_of(verdict.hud.begin(), verdict.hud.end(), std::identity()) && Waiting() != Arrival::None) {
            // A script that shows only some of the groups keeps them, even with an arrival
            // waiting.
            verdict.hud.fill(false);
        }
    } else {
        verdict.hud.fill(true);
    }
    // Only covers disable the HUD; one that a script hides stays enabled.
    verdict.hudEnabled = !hidden;
    verdict.clickAttackBlocked = paused || (m_script && m_script->clickAttackBlocked);
    verdict.inputBlocked = m_script && m_script->inputBlocked;
    return verdict;
}

}  // namespace marrowick
