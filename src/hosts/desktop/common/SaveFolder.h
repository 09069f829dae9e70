// The saves on disk, which one program at a time may use.
#pragma once

#include <memory>

#include "hosts/desktop/common/Program.h"
#include "hosts/files/FileStorage.h"

namespace marrowick {

// Throws a ProgramError when another instance has the folder.
inline std::unique_ptr<Storage> OpenSaveFolder(const std::filesystem::path& folder) {
    auto files = std::make_unique<FileStorage>(folder);
    if (files->AlreadyRunning()) throw ProgramError("the game is already running with the saves in " + folder.string());
    return files;
}

}  // namespace marrowick
