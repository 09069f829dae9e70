// What a control tells the battle screen about the click that is on its way there. Level inherits these.
#pragma once

#include "platform/GameRun.h"

namespace marrowick {

struct ClickFlags {
    // A control has dealt with the click, so it does not drop the selection. Cleared in every frame.
    static inline RunStatic<bool> mouseHandled;
    // The tap has opened a tooltip, so it does not close it again.
    static inline RunStatic<bool> displayObjectClicked;
};

}  // namespace marrowick
