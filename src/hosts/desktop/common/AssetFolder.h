// The baked assets on disk. Whatever is missing or damaged throws a ProgramError.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "display/Library.h"
#include "platform/Host.h"

namespace marrowick {

class AssetFolder {
public:
    // Finds `assets` beside the program, or beside the folder that the program is in.
    AssetFolder();

    std::filesystem::path Path(std::string_view file) const { return m_folder / file; }
    std::unique_ptr<Library> LoadLibrary(Library::Classes classes = Library::Classes::Bound) const;
    // A texture page with its colour premultiplied, as the renderer takes it. Safe on any thread.
    Image DecodePage(std::string_view file) const;

private:
    std::filesystem::path m_folder;
};

}  // namespace marrowick
