// The stores as files of one folder: `<store>.json`, the copy before it as `<store>.json.bak`, and text that could not
// be read as `<store>.json.corrupt`. A process killed at any moment leaves the old file or the new one, whole.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "platform/Host.h"

namespace marrowick {

class FileStorage : public Storage {
public:
    // marrowick/ under $XDG_DATA_HOME, or else under ~/.local/share.
    static std::filesystem::path DefaultFolder();

    // Creates the folder and claims it for as long as this object or its process lives. A folder that cannot be
    // created is no error here: its stores read as new and their writes fail.
    explicit FileStorage(std::filesystem::path folder);
    ~FileStorage() override;

    // Another instance had claimed the folder first. This one then changes nothing in it, and should not go on.
    bool AlreadyRunning() const { return m_alreadyRunning; }

    // A file that is there but cannot be read answers the empty text, which is no store.
    std::optional<std::string> Read(std::string_view store) override;
    std::optional<std::string> ReadBackup(std::string_view store) override;
    // Beside an earlier one it becomes `<store>.json.corrupt.2`, and so on.
    std::string SetAside(std::string_view store) override;
    bool Write(std::string_view store, std::string_view text) override;

private:
    std::string PathOf(std::string_view store) const;

    std::filesystem::path m_folder;
    int m_folderDescriptor = -1;
    bool m_alreadyRunning = false;
    std::set<std::string> m_stuck;  // unreadable files that could not be moved, and so must not be written over
};

}  // namespace marrowick
