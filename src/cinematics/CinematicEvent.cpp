/*
 * Turns the type name of a script element into an event object that the player of scripts can run.
 * Most table entries combine a class, which says when a deed is done and when the event is
 * finished, with a function, which says what is done. Initialise keeps the element's attributes,
 * Setup or the first Update runs the deed, and later updates say whether the turn is over. Deeds
 * act through sm_level, sm_conversation and the LockManager singleton, so those must be set before
 * the first event is set up.
 */
#include "cinematics/CinematicEvent.h"

#include "battle/Level.h"
#include "cinematics/ConversationPanel.h"
#include "cinematics/LockManager.h"
#include "platform/Format.h"
#include "platform/Xml.h"

namespace marrowick {
namespace {

// Passed to every camera shake here. A script chooses the duration only.
constexpr double kShakeOffset = 5;

// An event that keeps its attributes at hand.
class ScriptedEvent : public CinematicEvent {
public:
    // A copy is needed, since the parsed script is gone once PlayCinematic returns, while the
    // attributes are read when the event's turn comes.
    void Initialise(const XmlElement& element) override { m_element = element; }

    // The view points into m_element, so it must not outlive the event.
    std::string_view Text(std::string_view attribute) const {
        const std::string* value = m_element.Attribute(attribute);
        return value ? *value : std::string_view();
    }
    // Text that does not parse as a number counts as 0 too, just like a missing attribute.
    double Number(std::string_view attribute) const { return ParseNumber(Text(attribute)).value_or(0); }

private:
    XmlElement m_element;
};

using Deed = void (*)(Level& level, const ScriptedEvent& event);

// Does one thing on its first update, and is finished.
class Command : public ScriptedEvent {
public:
    explicit Command(Deed deed) : m_deed(deed) {}

    // Returning true lets the manager set up the next event within the same update, so that
    // event's Setup already sees the deed done.
    bool Update(double /*dt*/) override {
        m_deed(*sm_level, *this);
        return true;
    }

private:
    Deed m_deed;
};

// Does one thing as soon as its turn comes, a frame earlier than a command would.
class Opening : public ScriptedEvent {
public:
    explicit Opening(Deed deed) : m_deed(deed) {}

    // Update is inherited and returns true, so the event still holds its turn until the next
    // update.
    void Setup() override { m_deed(*sm_level, *this); }

private:
    Deed m_deed;
};

// Lasts until its line is whole. A click makes it so.
class Line : public Opening {
public:
    using Opening::Opening;

    // The manager updates the panel before the event, so the update that types the last character
    // also ends the line. No click is needed to go on. A script that wants one puts a wait for
    // input after the line.
    bool Update(double /*dt*/) override { return sm_conversation->DialogueComplete(); }
    // Only reveals the rest of the text. The event itself ends at the next update.
    void HandleMouseClick() override { sm_conversation->FastForward(); }
};

// Lasts until the control that it points at has been clicked.
class Pointing : public Line {
public:
    using Line::Line;

    // If the deed finds no control to focus and nothing was focused before, there is no target and
    // the event ends at its first update, so a wrong name does not hold up the script. Clicks
    // still complete the text, as in a line.
    bool Update(double /*dt*/) override { return LockManager::Instance().IsFocusComplete(); }
};

class CinematicEventWait : public ScriptedEvent {
    // Read when the turn comes and not when the script is loaded, because Update uses the field up
    // as its countdown.
    void Setup() override { m_duration = Number("duration"); }
    // With a duration of 0.5 and updates of 0.2, 0.3 and then 0.1 remain, and the third update
    // ends the wait. The 0.1 by which it overshoots is not carried into the next event. A missing
    // duration ends at the first update.
    bool Update(double dt) override { return (m_duration -= dt) <= 0; }

    double m_duration = 0;
};

class CinematicEventWaitForInput : public CinematicEvent {
    // Clicks come between updates, so the flag keeps one until it is asked for. The manager passes
    // clicks to the current event only, so a click made during an earlier line does not count
    // here.
    bool Update(double /*dt*/) override { return m_inputRecieved; }
    void HandleMouseClick() override { m_inputRecieved = true; }

    bool m_inputRecieved = false;
};

class CinematicEventWaitForEnemyDeath : public ScriptedEvent {
    bool Update(double /*dt*/) override { return sm_level->GetEnemiesDefeated() == ToInt(Number("requiredCount")); }
};

// Points at one living enemy after the other, until none is left.
class CinematicEventFocusEnemies : public CinematicEvent {
    // Runs at the start of the turn and again from Update for each further enemy. When none is
    // alive it clears the target and leaves the focus as it is.
    void Setup() override {
        Enemy* enemy = sm_level->GetAliveEnemy();
        m_focusedEnemy = enemy ? EnemyTarget(*enemy) : EnemyTarget();
        if (enemy) LockManager::Instance().FocusObjectManual(*enemy);
    }

    bool Update(double /*dt*/) override {
        // Keeps the turn while the enemy pointed at is alive. An enemy that no longer exists and
        // one that is dead are treated alike.
        if (const Enemy* enemy = m_focusedEnemy.Get(); enemy && enemy->IsAlive()) return false;
        // Must come before Setup, which does not touch the focus when no enemy is left. The arrow
        // would otherwise keep the old one.
        LockManager::Instance().RemoveCurrentFocus();
        Setup();
        // Asks about the target that Setup has just chosen. With two enemies, the death of the
        // first moves the arrow and gives false, and the death of the second finds none and gives
        // true.
        return !m_focusedEnemy.Get();
    }

    void HandleMouseClick() override { sm_conversation->FastForward(); }

    EnemyTarget m_focusedEnemy;
};

using Event = const ScriptedEvent&;

ConversationPanelAnimation& Conversation() { return *CinematicEvent::sm_conversation; }

void StartConvo(Level& /*level*/, Event e) {
    Conversation().StartConversation(e.Text("name"), e.Text("dialogue"), e.Text("portrait"));
}
void ContinueConvo(Level& /*level*/, Event e) { Conversation().ContinueConversation(e.Text("dialogue")); }
void ChangeSpeaker(Level& /*level*/, Event e) {
    Conversation().SwapSpeaker(e.Text("name"), e.Text("dialogue"), e.Text("portrait"));
}
// The script gives the name and the portrait, but the words come from the level, so a dialogue
// attribute is not read.
void StartConvoAbsence(Level& level, Event e) {
    Conversation().StartConversation(e.Text("name"), level.GetAbsenceDialogue(), e.Text("portrait"));
}
void EndConvo(Level& /*level*/, Event /*e*/) { Conversation().EndConversation(); }
void ShakeCamera(Level& level, Event e) { level.StartRumble(e.Number("duration"), kShakeOffset); }
// Only the exact text "1" locks. Anything else, a missing attribute or "true" included, unlocks.
void Lock(Level& /*level*/, Event e) { LockManager::Instance().LockAll(e.Text("lock") == "1"); }
void FocusObject(Level& /*level*/, Event e) { LockManager::Instance().FocusObject(e.Text("focusedObject")); }
void FocusObjectBottom(Level& /*level*/, Event e) {
    LockManager::Instance().FocusObjectBottom(e.Text("focusedObject"));
}
void SpawnEnemy(Level& level, Event e) {
    // Without a pathIndex the enemy is spawned on path 0.
    level.ForceSpawnEnemy(e.Text("enemyUniqueName"), ToInt(e.Number("pathIndex")));
}
void HardcoreFailed(Level& level, Event /*e*/) { level.m_triggerReset = true; }

// The flag is a template argument because a Deed is a plain function pointer and cannot carry a
// value of its own. Call below fixes its arguments in the same way.
template <bool kShow>
void ShowHudGroup(Level& level, Event e) {
    level.ScriptShowsHudGroup(kShow, e.Text("ui"));
}

// Calls an operation of the battle screen.
template <auto kOperation, auto... kArguments>
void Call(Level& level, Event /*e*/) {
    (level.*kOperation)(kArguments...);
}

// Gives every combination of class and deed the same signature, so that all fit one table. With no
// deed the class is built by its default constructor, and Make<CinematicEvent> yields an event
// that does nothing and ends at its first update.
template <class Kind, Deed... kDeed>
std::unique_ptr<CinematicEvent> Make() {
    return std::make_unique<Kind>(kDeed...);
}

// An event's id is its place in this table.
constexpr std::pair<std::string_view, std::unique_ptr<CinematicEvent> (*)()> kEventTypes[] = {
    {"CEVENT_START_CONVO", Make<Line, StartConvo>},
    {"CEVENT_CONTINUE_CONVO", Make<Line, ContinueConvo>},
    {"CEVENT_END_CONVO", Make<Command, EndConvo>},
    {"CEVENT_SWAP_SPEAKER", Make<Line, ChangeSpeaker>},
    {"CEVENT_FREEZE", Make<CinematicEvent>},
    {"CEVENT_UNFREEZE", Make<Command, Call<&Level::SetState, Level::LEVEL_PLAY>>},
    {"CEVENT_SHAKE_CAMERA", Make<Command, ShakeCamera>},
    {"CEVENT_WAIT_FOR_INPUT", Make<CinematicEventWaitForInput>},
    {"CEVENT_WAIT", Make<CinematicEventWait>},
    {"CEVENT_PAUSE_OBJECTS", Make<CinematicEvent>},
    {"CEVENT_UNPAUSE_OBJECTS", Make<Command, Call<&Level::SetState, Level::LEVEL_PLAY>>},
    {"CEVENT_SHOW_CINEMATIC_STRIPS", Make<Command, Call<&Level::ShowCinematicStrips, true>>},
    {"CEVENT_HIDE_CINEMATIC_STRIPS", Make<Command, Call<&Level::ShowCinematicStrips, false>>},
    {"CEVENT_SHOW_UI", Make<Command, Call<&Level::ScriptShowsHud, true>>},
    {"CEVENT_HIDE_UI", Make<Command, Call<&Level::ScriptShowsHud, false>>},
    {"CEVENT_LOCK_ALL", Make<Command, Lock>},
    {"CEVENT_FOCUS_OBJECT", Make<Pointing, FocusObject>},
    {"CEVENT_SPAWN_ENEMY", Make<Command, SpawnEnemy>},
    {"CEVENT_WAIT_FOR_ENEMY_DEATH", Make<CinematicEventWaitForEnemyDeath>},
    {"CEVENT_SHOW_UI_SPECIFIC", Make<Command, ShowHudGroup<true>>},
    {"CEVENT_HIDE_UI_SPECIFIC", Make<Command, ShowHudGroup<false>>},
    {"CEVENT_BLOCK_INPUT_DEFAULT", Make<Opening, Call<&Level::ScriptBlocksInput, true>>},
    {"CEVENT_UNBLOCK_INPUT_DEFAULT", Make<Opening, Call<&Level::ScriptBlocksInput, false>>},
    {"CEVENT_BLOCK_CLICK_ATTACK", Make<Opening, Call<&Level::ScriptBlocksClickAttack, true>>},
    {"CEVENT_UNBLOCK_CLICK_ATTACK", Make<Opening, Call<&Level::ScriptBlocksClickAttack, false>>},
    {"CEVENT_FOCUS_ON_ENEMIES", Make<CinematicEventFocusEnemies>},
    {"CEVENT_RESET_TOWER_PANEL", Make<Command, Call<&Level::ResetTowerPanel>>},
    {"CEVENT_ABSENCE_CINEMATIC", Make<Line, StartConvoAbsence>},
    {"CEVENT_HARDCORE_FAILED", Make<Command, HardcoreFailed>},
    {"CEVENT_INSTRUCTIONS_FARM", Make<Command, Call<&Level::ShowFarmModeInstructions>>},
    {"CEVENT_INSTRUCTIONS_LEVEL", Make<Command, Call<&Level::ShowLevelInstructions>>},
    {"CEVENT_INSTRUCTIONS_BURST", Make<Command, Call<&Level::ShowBurstInstructions>>},
    {"CEVENT_PAUSE_GAME", Make<Command, Call<&Level::ScriptPauses, true>>},
    {"CEVENT_UNPAUSE_GAME", Make<Command, Call<&Level::ScriptPauses, false>>},
    {"CEVENT_INSTRUCTIONS_SPELLS", Make<Command, Call<&Level::ShowSpellInstructions>>},
    {"CEVENT_INSTRUCTIONS_PINCH", Make<Command, Call<&Level::ShowPinchInstructions>>},
    {"CEVENT_FOCUS_BOTTOM", Make<Pointing, FocusObjectBottom>},
    {"CEVENT_INSTRUCTIONS_BADGES", Make<Command, Call<&Level::ShowBadgeInstructions>>},
};

}  // namespace

std::unique_ptr<CinematicEvent> CinematicEvent::CreateCinematicEvent(std::string_view type) {
    for (const auto& [name, make] : kEventTypes) {
        // The whole name must match, case included.
        if (name == type) return make();
    }
    // The fallback is whichever row stands first, so CEVENT_START_CONVO has to stay at the top. If
    // the element has no dialogue either, the line has length 0, counts as whole and ends at its
    // first update.
    return kEventTypes[0].second();
}

}  // namespace marrowick
