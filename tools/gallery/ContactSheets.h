// Every sprite with its name, a sheet or more for each folder of the art.
#pragma once

#include <filesystem>

namespace marrowick {

class Library;
class Photographer;

// Writes <folder>-<number>.png, and prints each file's name.
void WriteContactSheets(const Library& library, Photographer& photographer, const std::filesystem::path& output);

}  // namespace marrowick
