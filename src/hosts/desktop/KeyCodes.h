// The game knows keys by the codes that browsers give them.
#pragma once

#include <SDL_keyboard.h>

#include <optional>

namespace marrowick {

// Nothing for a key that has no code.
std::optional<int> KeyCodeOf(const SDL_Keysym& key);

}  // namespace marrowick
