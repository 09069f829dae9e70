// One step of a script. An event is made when its script starts, set up when its turn comes, and updated until it says
// that it is finished.
#pragma once

#include <memory>
#include <string_view>

#include "platform/GameRun.h"

namespace marrowick {

class ConversationPanelAnimation;
class Level;
struct XmlElement;

class CinematicEvent : public Interface {
public:
    // The event of that type, such as "CEVENT_WAIT". An unknown type opens a conversation.
    static std::unique_ptr<CinematicEvent> CreateCinematicEvent(std::string_view type);

    // A missing attribute reads as an empty text, or as 0.
    virtual void Initialise(const XmlElement& /*element*/) {}
    virtual void Setup() {}
    virtual bool Update(double /*dt*/) { return true; }
    // For every click on the battle screen during the event's turn.
    virtual void HandleMouseClick() {}

    // Set by the player of scripts.
    static inline RunStatic<Level*> sm_level;
    static inline RunStatic<ConversationPanelAnimation*> sm_conversation;
};

}  // namespace marrowick
