// The bake's dealings with files, threads and failure. Whatever goes wrong throws a BakeError that names the file.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Xml.h"

namespace marrowick {

struct BakeError : std::runtime_error {
    BakeError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(file.string() + ": " + problem) {}
};

// The files with that ending at any depth, sorted. A missing folder has none.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder, std::string_view ending);

std::string ReadFile(const std::filesystem::path& file);
// Makes the folders on the way. No reader ever sees a half-written file, also when several bakes run at once.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// The root element of a file's text, which must have that name.
XmlElement ParseXml(const std::filesystem::path& file, std::string_view text, std::string_view rootName);

// Calls `work` with 0 to count - 1 on all cores, and passes on a failure.
void InParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace marrowick
