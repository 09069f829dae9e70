/*
 * Forwards a screen's wish to shake to the Game, which moves whichever screen is on top.
 */
#include "shell/State.h"

#include "shell/Game.h"

namespace marrowick {

void State::StartRumble(double duration, double offset) { m_game->StartRumble(duration, offset); }

}  // namespace marrowick
