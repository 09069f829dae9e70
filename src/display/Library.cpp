/*
 * Loads sprites, fonts and clips into tables by name, which the Find methods search, giving null
 * for an unknown name. Load takes the files in the order of kFiles, chooses a parser by each
 * file's stem, and stops at the first that is missing or damaged, with the reason in `error`.
 * Clips are parsed in that loop but read after it, when the sprites and fonts are in place.
 */
#include "display/Library.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "display/ClipReader.h"
#include "display/DrawList.h"
#include "platform/Format.h"

namespace marrowick {

std::unique_ptr<Library> Library::Load(const Reader& read, std::string& error, Classes classes) {
    const auto refuse = [&error](std::string_view file, std::string_view reason) {
        error = Format("{} is {}", file, reason);
        return nullptr;
    };
    auto library = std::make_unique<Library>();
    std::optional<XmlElement> clips;
    for (const std::string_view file : kFiles) {
        std::optional<std::string> bytes = read(file);
        if (!bytes) return refuse(file, "missing");
        // The last piece but one, so a path ending in `/text.ttf` gives `text`.
        const std::string_view stem = Split(file, "/.").rbegin()[1];
        // Whatever is neither `sprites` nor `clips` is taken for a font, and its stem becomes the
        // font's name.
        const bool sound = stem == "sprites" ? library->ReadSprites(*bytes)
                           : stem == "clips" ? (clips = XmlElement::Parse(*bytes)).has_value()
                                             : library->AddFont(std::string(stem), std::move(*bytes));
        if (!sound) return refuse(file, "damaged");
    }
    // Relies on kFiles listing the caption font, since an unknown name would give a null entry
    // here.
    library->m_fonts["caption"]->bold = library->FindFont("text");
    ClipReader(*library, classes).Read(*clips);
    return library;
}

Library::Reader Library::Folder(std::string path) {
    // The reader holds its own copy of the path, so it can outlive this call.
    return [path = std::move(path)](std::string_view name) -> std::optional<std::string> {
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
            std::fopen(Format("{}/{}", path, name).c_str(), "rb"), std::fclose);
        if (!file) return std::nullopt;
        std::string bytes;
        std::array<char, 16384> block{};
        while (const size_t count = std::fread(block.data(), 1, block.size(), file.get()))
            bytes.append(block.data(), count);
        // An empty file gives an empty string, which is distinct from the nullopt of one that
        // cannot be opened.
        return bytes;
    };
}

bool Library::ReadSprites(std::string_view text) {
    // With exceptions off, bad JSON gives a discarded value that contains no key, so the next line
    // refuses it.
    const auto index = nlohmann::json::parse(text, nullptr, false);
    if (!index.contains("pages") || !index.contains("sprites")) return false;
    // Pages come first, because each sprite's coordinates are divided by the size of its page.
    for (const auto& page : index["pages"]) m_pages.push_back({page["file"], page["width"], page["height"]});
    for (const auto& sprite : index["sprites"].items()) {
        const std::array<double, 9> figures = sprite.value();
        const auto [page, x, y, columns, rows, left, top, width, height] = figures;
        if (ToInt<size_t>(page) >= m_pages.size()) return false;
        const AtlasPage& atlas = m_pages[ToInt<size_t>(page)];
        // Pixel 512 on a page 1024 wide becomes 0.5 * 65535 + 0.5 = 32768.
        const auto share = [](double pixel, int whole) { return ToInt<std::uint16_t>(pixel / whole * 65535 + 0.5); };
        m_sprites[sprite.key()] = {{left, top, width, height},      ToInt<std::int16_t>(kFirstPageTexture + page),
                                   share(x, atlas.width),           share(y, atlas.height),
                                   share(x + columns, atlas.width), share(y + rows, atlas.height)};
    }
    return true;
}

bool Library::AddFont(std::string name, std::string bytes) {
    // A font that fails leaves a null entry behind, but Load then refuses and drops the whole
    // library.
    return (m_fonts[std::move(name)] = Font::Load(std::move(bytes))) != nullptr;
}

const ClipDefinition* Library::FindClip(std::string_view name) const {
    const auto found = m_clips.find(name);
    return found == m_clips.end() ? nullptr : found->second;
}

const SpriteArt* Library::FindSprite(std::string_view name) const {
    const auto found = m_sprites.find(name);
    // Points into the library's own table, so it must not be used after the library is gone.
    return found == m_sprites.end() ? nullptr : &found->second;
}

const Font* Library::FindFont(std::string_view name) const {
    const auto found = m_fonts.find(name);
    return found == m_fonts.end() ? nullptr : found->second.get();
}

}  // namespace marrowick
