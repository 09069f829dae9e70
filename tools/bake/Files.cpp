/*
 * Finds, reads and writes files for the bake, checks XML and spreads work over threads. Writing
 * goes through a temporary file that takes the final name only once it is complete.
 */
#include "Files.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <random>
#include <thread>

#include "platform/Format.h"

namespace marrowick {

namespace fs = std::filesystem;

std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view ending) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ending) files.push_back(entry.path());
    }
    // Folders are listed in no fixed order, and the atlas plan follows the order of this list.
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadFile(const fs::path& file) {
    std::string bytes(fs::file_size(file), '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), std::ssize(bytes))) throw BakeError(file, "cannot be read");
    return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // The temporary lies in the same folder, so the rename need not cross file systems, and the
    // random ending keeps parallel runs apart.
    const fs::path temporary = Format("{}.{:08x}", file.string(), std::random_device()());
    std::ofstream stream(temporary, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes and can fail too, so the check comes after it.
    stream.close();
    if (!stream) {
        fs::remove(temporary);
        throw BakeError(file, "cannot be written");
    }
    fs::rename(temporary, file);
}

XmlElement ParseXml(const fs::path& file, std::string_view text, std::string_view rootName) {
    std::string problem;
    std::optional<XmlElement> root = XmlElement::Parse(text, &problem);
    if (!root) throw BakeError(file, "is not well-formed: " + problem);
    if (root->name != rootName) throw BakeError(file, Format("its root element must be <{}>", rootName));
    return std::move(*root);
}

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    // Workers draw the next index from this counter, so each index is handed out once and a slow
    // item holds up only its own worker.
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0 when the number is unknown.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
    // get() rethrows what a worker threw. The remaining futures then wait for their threads as
    // they are destroyed, so `next` and `work` outlive every use.
    for (std::future<void>& worker : workers) worker.get();
}

}  // namespace marrowick
