// marrowick-gallery makes pictures of the game's art with the game's own renderer, and needs no display.
#include <iostream>

#include "ContactSheets.h"
#include "FilmStrip.h"
#include "Motions.h"
#include "Scenes.h"
#include "display/Library.h"
#include "hosts/desktop/common/Program.h"

namespace marrowick {
namespace {

constexpr std::string_view kProgram = "marrowick-gallery";
constexpr std::string_view kAbout = R"(usage: marrowick-gallery clip NAME OUT.png [options]   a film strip of a clip
       marrowick-gallery sheet OUT_DIR                 contact sheets of every sprite
       marrowick-gallery scenes OUT_DIR                the screens and windows, in both editions
       marrowick-gallery motions OUT_DIR               film strips of what the game's code moves
       marrowick-gallery all OUT_DIR                   all three of these
)";

// Without the clips' classes, so that any clip can be shown alone.
std::unique_ptr<Library> LoadPlainLibrary(const AssetFolder& assets) {
    std::unique_ptr<Library> library = assets.LoadLibrary(Library::Classes::Ignored);
    // Problems are reported but do not stop the run. They go to standard error, apart from the
    // names of the files written.
    for (const std::string& problem : library->Problems()) std::cerr << problem << '\n';
    return library;
}

void Run(int argc, char** argv) {
    CommandLine commandLine(kProgram, kAbout);
    std::vector<std::string> operands;
    FilmStripOptions stripOptions;
    // Parse fills `operands`, which is empty until then.
    commandLine.CollectOperands(operands);
    stripOptions.AddTo(commandLine);
    if (!commandLine.Parse(argc, argv)) return;

    // The strip options are accepted with every command, but only this one reads them.
    const bool clip = operands.size() == 3 && operands[0] == "clip";
    // "all" turns on three flags at once. It leaves out the clip, which needs a name and a file
    // instead of a folder.
    const bool sheet = operands.size() == 2 && (operands[0] == "sheet" || operands[0] == "all");
    const bool scenes = operands.size() == 2 && (operands[0] == "scenes" || operands[0] == "all");
    const bool motions = operands.size() == 2 && (operands[0] == "motions" || operands[0] == "all");
    // Tested before anything is loaded, so a mistyped command fails at once and writes nothing.
    if (!clip && !sheet && !scenes && !motions)
        throw UsageError("expected clip, sheet, scenes, motions or all with their arguments; see --help");

    const AssetFolder assets;
    // The photographer is built on this library, so the library is declared first and destroyed
    // last.
    const std::unique_ptr<Library> library = LoadPlainLibrary(assets);
    Photographer photographer(assets, *library);
    // The surface is a temporary that lives until SavePng has returned.
    if (clip) SavePng(*DrawFilmStrip(*library, photographer, operands[1], stripOptions), operands[2]);
    if (sheet) WriteContactSheets(*library, photographer, operands[1]);
    // These two take no library: they play a real game through a Driver and photograph what it
    // draws.
    if (scenes) WriteScenes(photographer, operands[1]);
    if (motions) WriteMotions(photographer, operands[1]);
}

}  // namespace
}  // namespace marrowick

int main(int argc, char** argv) {
    // Run has no result of its own; the exit status is RunProgram's.
    return marrowick::RunProgram(marrowick::kProgram, [&] { marrowick::Run(argc, argv); });
}
