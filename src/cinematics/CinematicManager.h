// Plays one script at a time: an XML list of events, of which at most one finishes in an update. When the last has
// finished, the script's key is recorded in the save. It tells the battle screen when a script starts and when it
// ends, and asks nothing else of it itself; events do. The battle screen updates it only while nothing but the
// script's own instructions stands in front of it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cinematics/CinematicEvent.h"

namespace marrowick {

class CinematicManager {
public:
    explicit CinematicManager(Level& level);

    // Replaces a script that is playing, together with its locks; what it asked of the battle ends with it. A text that
    // is empty or not well-formed is reported on the debug console, changes nothing and gives false.
    bool PlayCinematic(std::string_view text, std::string_view key);
    void Update(double dt);
    void HandleMouseClick();

    // Empty while none plays. Whether one plays is the battle screen's to say, which it is told.
    const std::string& ActiveCinematic() const { return m_activeCinematic; }

private:
    bool IsCinematicPlaying() const { return m_currentEvent < m_events.size(); }
    void Abandon();

    Level& m_level;
    ConversationPanelAnimation& m_conversation;
    std::vector<std::unique_ptr<CinematicEvent>> m_events;
    size_t m_currentEvent = 0;
    std::string m_activeCinematic;
};

}  // namespace marrowick
