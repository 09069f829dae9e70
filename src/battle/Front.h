// What stands in front of the battle, and what that leaves the battle to do. It decides; the battle screen shows.
//
// From the back: the script that plays, if one does, then the windows, questions and adverts in the order in which
// they came. The front-most of them hears the clicks. A script behind a window is held, and neither types nor hears a
// click until the window has gone, except behind the instructions that it opened itself. From that order alone come
// whether the battle plays, stands or runs a cinematic, which groups of the HUD are shown and whether it is enabled,
// whether a click may strike an enemy, and what may come forward once nothing is in front: the day's reward, then the
// report of the time away, then play. Whatever is due meanwhile waits its turn.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/Numbers.h"

namespace marrowick {

class Front {
public:
    // What a window or a question does to what lies behind it.
    enum class Cover {
        Window,    // the battle stands and the HUD slides away
        Overlay,   // the battle goes on beneath, but the HUD slides away
        Question,  // the battle goes on beneath, and the HUD stays
        Hold,      // the battle stands, and the HUD stays
        Video,  // an advert's: the battle stands, and the HUD stays, until the frame in which its answer pays is over
    };
    enum class Battle { Play, Pause, Cinematic };
    // Who hears a click on the battle screen, after the controls under the pointer.
    enum class Listener { Front, Script, Battle };
    enum class Arrival { None, DailyCheck, Report };
    // The groups of the HUD, as the screen lists them.
    static constexpr size_t kAnchors = 4;
    using Hud = std::array<bool, kAnchors>;

    struct Verdict {
        Battle battle = Battle::Play;
        Hud hud{};  // shown, by group
        bool hudEnabled = true;
        bool clickAttackBlocked = false;
        bool inputBlocked = false;  // a click on the ground keeps the selection

        bool operator==(const Verdict&) const = default;
    };

    struct Absence {
        double seconds = 0;
        double coins = 0;
    };

    using Ticket = int;

    // ---- windows and questions, front-most last

    // Instructions that the script which plays opens are its own, and do not hold it.
    Ticket Enter(Cover cover, bool ofTheScript = false);
    // A ticket that has left already is ignored.
    void Leave(Ticket ticket);

    // ---- the script: what it asks lasts until it ends or another replaces it

    // With the HUD as the screen shows it, in the cinematic state.
    void ScriptStarted(const Hud& shown);
    void ScriptEnded();
    bool IsScriptPlaying() const { return m_script.has_value(); }
    // Tells one script from another; 0 while none plays.
    int ScriptId() const { return m_script ? m_script->id : 0; }
    // Whether the script may go on: nothing stands in front of it but its own instructions.
    bool ScriptMayRun() const;

    // The battle's state when nothing holds it: a cinematic, or play, which also ends the script's pause.
    void SetCinematic(bool cinematic);
    void ScriptPauses(bool paused);
    // The whole HUD stays away while something waits behind the script: it would come in for a frame, and go again.
    void ScriptShowsHud(bool shown);
    void ScriptShowsHud(size_t anchor, bool shown);
    void ScriptBlocksClickAttack(bool blocked);
    void ScriptBlocksInput(bool blocked);

    // ---- the app in the background, and what a return makes due

    // Nothing comes forward meanwhile. The battle has no frames then, and stands as it was: a script's cinematic
    // still keeps what it changes from the save.
    void AppLeft() { m_appAway = true; }
    void AppReturned() { m_appAway = false; }
    // The day's window is due: the day itself has been checked, and its offer saved, at the moment it became due.
    void DailyDue() { m_dailyDue = true; }
    // Absences add up until they are reported.
    void ReportDue(Absence absence);

    // What may come forward now: nothing while anything is in front or the app is away. A report that is not worth
    // a script is dropped when its turn comes.
    Arrival Next();
    void TakeDaily() { m_dailyDue = false; }
    Absence TakeReport();

    // ---- what follows from the order

    Verdict Decide() const;
    Listener ClickGoesTo() const;
    // A window or a question keeps the battle standing.
    bool HoldsBattle() const;
    bool IsClear() const { return m_entries.empty() && !m_script; }

private:
    struct Entry {
        Ticket ticket;
        Cover cover;
        int script;  // the script whose instructions these are, or 0
    };

    struct Script {
        int id = 0;
        bool paused = false;
        Hud hud{};
        bool clickAttackBlocked = false;
        bool inputBlocked = false;
    };

    // What would come forward once nothing is in front.
    Arrival Waiting() const;
    static bool Pauses(Cover cover) { return cover == Cover::Window || cover == Cover::Hold || cover == Cover::Video; }
    static bool HidesHud(Cover cover) { return cover == Cover::Window || cover == Cover::Overlay; }

    std::vector<Entry> m_entries;
    Ticket m_lastTicket = 0;
    std::optional<Script> m_script;
    int m_lastScript = 0;
    bool m_cinematic = false;
    bool m_appAway = false;
    bool m_dailyDue = false;
    Absence m_report;
};

}  // namespace marrowick
