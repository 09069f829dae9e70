/*
 * Finds the asset folder from the program's own location, then loads the library and decodes WebP
 * pages from it. Each failure checked here goes through Refuse, which throws, so callers get a
 * usable result or a ProgramError.
 */
#include "hosts/desktop/common/AssetFolder.h"

#include <webp/decode.h>

#include "hosts/desktop/common/Program.h"
#include "platform/Format.h"

namespace marrowick {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Refuse(std::string_view problem) {
    throw ProgramError(Format("the assets are incomplete ({}); run ./play, or build the target 'assets'", problem));
}

}  // namespace

AssetFolder::AssetFolder() {
    // The link names the running executable, so the working directory doesn't matter. For
    // /a/bin/game the folders tried are /a/bin/assets, then /a/assets.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    m_folder = programFolder / "assets";
    if (!fs::is_directory(m_folder)) m_folder = programFolder.parent_path() / "assets";
    if (!fs::is_directory(m_folder)) Refuse(Format("{} is missing", m_folder.string()));
}

std::unique_ptr<Library> AssetFolder::LoadLibrary(Library::Classes classes) const {
    std::string problem;
    std::unique_ptr<Library> library = Library::Load(Library::Folder(m_folder), problem, classes);
    if (!library) Refuse(problem);
    return library;
}

Image AssetFolder::DecodePage(std::string_view file) const {
    const std::optional<std::string> bytes = Library::Folder(m_folder)(file);
    if (!bytes) Refuse(Format("{} is missing", file));
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    Image page;
    // The header alone gives the size, which is needed to allocate the pixels before decoding.
    if (!WebPGetInfo(data, bytes->size(), &page.width, &page.height)) Refuse(Format("{} is damaged", file));
    page.pixels.resize(static_cast<size_t>(page.width) * static_cast<size_t>(page.height) * 4);

    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    config.output.colorspace = MODE_rgbA;
    // The decoder writes straight into page.pixels, in rows of width * 4 bytes, so the vector must
    // not be resized until WebPDecode returns, and the decoder's output needs no freeing.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {page.pixels.data(), page.width * 4, page.pixels.size()};
    if (WebPDecode(data, bytes->size(), &config) != VP8_STATUS_OK) Refuse(Format("{} is damaged", file));
    return page;
}

}  // namespace marrowick
