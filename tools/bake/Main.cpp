// marrowick-bake turns the sources under assets/ into the files that the game loads. cmake/Assets.cmake runs it.
#include <iostream>

#include "Atlas.h"
#include "Files.h"
#include "Pages.h"
#include "Raster.h"

namespace marrowick {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage = R"(usage: marrowick-bake index SOURCES OUTPUT
       marrowick-bake pages SOURCES OUTPUT CACHE small|fast
)";

// Puts the clips files, in sorted order, inside one library element. Parsing only checks each
// file; its text goes in unchanged.
std::string JoinedClips(const fs::path& folder) {
    std::string library = "<library>\n";
    for (const fs::path& file : FilesUnder(folder, ".xml")) {
        const std::string text = ReadFile(file);
        ParseXml(file, text, "clips");
        // An XML declaration may stand only at the very start of a document, so it is cut from
        // each part: <?xml version="1.0"?><clips/> leaves <clips/>.
        library += text.substr(text.starts_with("<?") ? text.find("?>") + 2 : 0);
    }
    return library + "</library>\n";
}

// Runs apart from BakePages, and each makes its own plan. The page numbers and positions in
// sprites.json fit the pages only because equal sources give equal plans.
void BakeIndex(const fs::path& sources, const fs::path& output) {
    WriteFile(output / "sprites.json", Atlas::Plan(sources / "art").Index());
    WriteFile(output / "clips.xml", JoinedClips(sources / "clips"));
}

void BakePages(const fs::path& sources, const fs::path& output, const fs::path& cache, Encoding encoding) {
    WritePages(Atlas::Plan(sources / "art"), output, cache, encoding);
    // Comes after WritePages, which has created the output folder by writing page 0; WriteIcon
    // creates none.
    if (fs::exists(sources / "icon.svg")) WriteIcon(sources / "icon.svg", output / "icon.png");

    // Cleared first, so that sounds removed from the sources do not linger.
    fs::remove_all(output / "audio");
    for (const fs::path& file : FilesUnder(sources / "audio", ".ogg")) {
        WriteFile(output / "audio" / file.filename(), ReadFile(file));
    }
}

int Run(const std::vector<std::string_view>& arguments) {
    if (arguments.size() == 3 && arguments[0] == "index") {
        BakeIndex(arguments[1], arguments[2]);
    } else if (arguments.size() == 5 && arguments[0] == "pages") {
        BakePages(arguments[1], arguments[2], arguments[3], arguments[4] == "fast" ? Encoding::Fast : Encoding::Small);
    } else {
        std::cerr << kUsage;
        // 2 stands for a wrong command line; main returns 1 when a bake fails.
        return 2;
    }
    return 0;
}

}  // namespace
}  // namespace marrowick

int main(int argc, char** argv) {
    try {
        return marrowick::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "marrowick-bake: " << error.what() << '\n';
        return 1;
    }
}
