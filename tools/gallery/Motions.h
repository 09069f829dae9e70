// Film strips of the motions that the game's code plays rather than a clip's timeline, filmed in a battle.
#pragma once

#include <filesystem>

namespace marrowick {

class Photographer;

// Writes <motion>.png, frame after frame from the left, and prints each file's name.
void WriteMotions(Photographer& photographer, const std::filesystem::path& output);

}  // namespace marrowick
