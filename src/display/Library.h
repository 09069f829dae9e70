// The baked assets that the display needs: the index of sprites, the fonts and every clip. It holds no pixels, never
// changes, and may serve any number of runs.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/Definitions.h"
#include "display/Font.h"

namespace marrowick {

class Library {
public:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;
    // The bytes of a file of the baked assets, or nothing.
    using Reader = std::function<std::optional<std::string>(std::string_view file)>;

    struct AtlasPage {
        std::string file;
        int width;
        int height;
    };
    enum class Classes { Bound, Ignored };

    // All that Load reads.
    static constexpr std::string_view kFiles[] = {"sprites.json", "clips.xml", "fonts/text.otf", "fonts/caption.otf",
                                                  "fonts/title.ttf"};

    // Null, with the reason in `error`, when a file is missing or unreadable.
    static std::unique_ptr<Library> Load(const Reader& read, std::string& error, Classes classes = Classes::Bound);
    // Reads from a folder on disk.
    static Reader Folder(std::string path);

    // Null when there is none of that name.
    const ClipDefinition* FindClip(std::string_view name) const;
    const SpriteArt* FindSprite(std::string_view name) const;
    const Font* FindFont(std::string_view name) const;

    const std::vector<AtlasPage>& Pages() const { return m_pages; }
    const ByName<SpriteArt>& Sprites() const { return m_sprites; }
    const ByName<const ClipDefinition*>& Clips() const { return m_clips; }
    // Every mistake in the clips, such as a missing sprite, label, class or glyph, by name. What it concerns is left
    // out.
    const std::vector<std::string>& Problems() const { return m_problems; }

private:
    friend class ClipReader;

    bool ReadSprites(std::string_view text);
    bool AddFont(std::string name, std::string bytes);

    std::vector<AtlasPage> m_pages;
    ByName<SpriteArt> m_sprites;
    ByName<std::shared_ptr<Font>> m_fonts;
    ByName<const ClipDefinition*> m_clips;
    std::deque<ClipDefinition> m_definitions;  // of the clips and of the groups inside them
    std::vector<std::string> m_problems;
};

}  // namespace marrowick
