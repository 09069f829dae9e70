// The game's screens and windows, each reached by playing the real game to it.
#pragma once

#include <filesystem>

namespace marrowick {

class Photographer;

// Writes <scene>-web.png and <scene>-mobile.png, and prints each file's name.
void WriteScenes(Photographer& photographer, const std::filesystem::path& output);

}  // namespace marrowick
