/*
 * Builds all of a script's events at once, then gives them their turns in order. PlayCinematic
 * sets up the first, and Update sets up each next one as its predecessor finishes. m_currentEvent
 * also tells whether a script plays: it does while the index is inside m_events.
 */
#include "cinematics/CinematicManager.h"

#include "battle/Level.h"
#include "cinematics/ConversationPanel.h"
#include "cinematics/LockManager.h"
#include "model/Model.h"
#include "platform/Format.h"
#include "platform/Xml.h"

namespace marrowick {

CinematicManager::CinematicManager(Level& level)
    : m_level(level), m_conversation(level.Child<ConversationPanelAnimation>("conversationPanelAnimation")) {
    CinematicEvent::sm_level = &level;
    CinematicEvent::sm_conversation = &m_conversation;
}

bool CinematicManager::PlayCinematic(std::string_view text, std::string_view key) {
    // Stays as the reason when the text parses but has no child elements.
    std::string error = "it has no events";
    const std::optional<XmlElement> script = XmlElement::Parse(text, &error);
    if (!script || script->children.empty()) {
        CurrentHost().device.Log(Format("The script {} cannot be played: {}", key, error));
        return false;
    }
    if (IsCinematicPlaying()) Abandon();
    LockManager::Instance().SetOwner(m_level);
    // Has to follow SetOwner, which clears the guard and collects the HUD groups anew.
    LockManager::Instance().GuardHud(true);

    m_activeCinematic = key;
    m_events.clear();
    for (const XmlElement& element : script->children) {
        const std::string* type = element.Attribute("type");
        m_events.emplace_back(CinematicEvent::CreateCinematicEvent(type ? *type : ""))->Initialise(element);
    }
    m_currentEvent = 0;
    m_level.ScriptStarted();
    m_events.front()->Setup();
    return true;
}

// Undoes what the script's remaining events would have undone.
void CinematicManager::Abandon() {
    LockManager::Instance().LockAll(false);
    m_conversation.EndConversation();
    m_level.ShowCinematicStrips(false);
}

void CinematicManager::Update(double dt) {
    if (!IsCinematicPlaying()) return;
    // Comes before the event, so that a line sees the newest character.
    m_conversation.Update(dt);
    if (!m_events[m_currentEvent]->Update(dt)) return;
    if (++m_currentEvent < m_events.size()) return m_events[m_currentEvent]->Setup();
    LockManager::Instance().GuardHud(false);
    // The key is cleared before the model is called, so ActiveCinematic is already empty by then.
    Model::Instance().CinematicComplete(std::exchange(m_activeCinematic, {}));
    m_level.ScriptEnded();
}

void CinematicManager::HandleMouseClick() {
    if (IsCinematicPlaying()) m_events[m_currentEvent]->HandleMouseClick();
}

}  // namespace marrowick
