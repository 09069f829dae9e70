// What the current run shows, read without changing it. The Driver and the page give these same answers to tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Numbers.h"

namespace marrowick {

class DisplayObject;

namespace inspection {

// A name is an instance name, optionally led by names of ancestors ("panelPalace/btnUpgrade"). The topmost shown match
// wins; null when there is none.
DisplayObject* Find(std::string_view name);
// Whether a click at the object's centre would reach it.
bool Reachable(std::string_view name);

// The clip on show: "LoadingScreen", an intro or "Level".
std::string Screen();
// "play", "pause" or "cinematic"; empty before the battle.
std::string BattleState();
// The key of the script that is playing.
std::string Script();
// What the tutorial's arrow points at.
std::optional<Vector2> Focus();

// Each one line of JSON: the above at a glance, and the named objects on show with their bounds.
std::string StateJson();
std::string TreeJson();

}  // namespace inspection
}  // namespace marrowick
