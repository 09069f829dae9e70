/*
 * Keeps each store in a JSON file that is replaced by renaming a finished temporary file over it.
 * The constructor's lock decides whether this instance may change anything, and both Write and
 * SetAside respect the answer. A file that SetAside could not move is remembered, and Write
 * refuses it from then on.
 */
#include "hosts/files/FileStorage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/Format.h"

namespace marrowick {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBackup = ".bak";
constexpr const char* kTemporary = ".tmp";

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

std::optional<std::string> ReadFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    // Only a missing file counts as a new store. Any other failure, such as a lack of permission,
    // gives the empty text, so that an existing save is not taken for none.
    if (!file) return errno == ENOENT || errno == ENOTDIR ? std::nullopt : std::optional<std::string>("");
    std::string text;
    std::array<char, 4096> block;
    while (const size_t count = std::fread(block.data(), 1, block.size(), file.get())) text.append(block.data(), count);
    return text;
}

bool WriteAndSync(const std::string& path, std::string_view text) {
    const File file(std::fopen(path.c_str(), "wb"));
    // fflush hands the text to the system and fsync puts it on the disk. Both must succeed before
    // the caller renames the file, or a power cut could leave the new name on incomplete text.
    return file && std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

// The file stays where it is, so there is no moment without a save. Not every file system has hard links.
void KeepAsBackup(const std::string& path) {
    // `x.json.bak.tmp` differs from `x.json.tmp`, which holds the new text at this moment.
    const std::string temporary = path + kBackup + kTemporary;
    std::error_code error;
    // A leftover from an interrupted run would make both the link and the copy fail.
    fs::remove(temporary, error);
    fs::create_hard_link(path, temporary, error);
    if (error) fs::copy_file(path, temporary, error);
    if (!error) fs::rename(temporary, path + kBackup, error);
    // Usually there is nothing left to remove. But renaming one hard link onto another of the same
    // file does nothing and reports success, which happens when the last Write made its backup and
    // then failed to rename.
    fs::remove(temporary, error);
}

}  // namespace

fs::path FileStorage::DefaultFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored.
    if (data && fs::path(data).is_absolute()) return fs::path(data) / "marrowick";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : "") / ".local/share/marrowick";
}

FileStorage::FileStorage(fs::path folder) : m_folder(std::move(folder)) {
    std::error_code ignored;
    fs::create_directories(m_folder, ignored);
    // The lock is on the folder itself: it needs no right to write, and no stale file is left by a crash.
    m_folderDescriptor = open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a lock held elsewhere counts as another instance. A folder that cannot be opened, or a
    // file system without locks, does not.
    m_alreadyRunning =
        m_folderDescriptor >= 0 && flock(m_folderDescriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

FileStorage::~FileStorage() {
    if (m_folderDescriptor >= 0) close(m_folderDescriptor);
}

std::string FileStorage::PathOf(std::string_view store) const { return m_folder / Format("{}.json", store); }

std::optional<std::string> FileStorage::Read(std::string_view store) { return ReadFile(PathOf(store)); }
std::optional<std::string> FileStorage::ReadBackup(std::string_view store) { return ReadFile(PathOf(store) + kBackup); }

std::string FileStorage::SetAside(std::string_view store) {
    const std::string path = PathOf(store);
    std::string place = path + ".corrupt";
    std::error_code error;
    for (int number = 2; fs::exists(place, error); ++number) place = Format("{}.corrupt.{}", path, number);
    if (!m_alreadyRunning && std::rename(path.c_str(), place.c_str()) == 0) return place;
    // The file is still in its old place, so that path is the answer.
    return *m_stuck.insert(path).first;
}

bool FileStorage::Write(std::string_view store, std::string_view text) {
    const std::string path = PathOf(store);
    if (m_alreadyRunning || m_stuck.contains(path)) return false;
    const std::string temporary = path + kTemporary;
    if (WriteAndSync(temporary, text)) {
        // Comes after the new text is on the disk, so a failed write leaves both older copies
        // alone. A failed backup does not stop the save.
        KeepAsBackup(path);
        if (std::rename(temporary.c_str(), path.c_str()) == 0) {
            fsync(m_folderDescriptor);  // makes the renaming itself survive a power cut
            return true;
        }
    }
    unlink(temporary.c_str());
    return false;
}

}  // namespace marrowick
