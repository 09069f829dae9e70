// marrowick is the game on the desktop.
#include "hosts/desktop/DesktopGame.h"
#include "hosts/desktop/common/Program.h"

namespace marrowick {
namespace {

constexpr std::string_view kProgram = "marrowick";
constexpr std::string_view kAbout = R"(usage: marrowick [options]

Hold the road, keep the gold. Saves are kept in $XDG_DATA_HOME/marrowick, which is usually ~/.local/share/marrowick.
On the mobile edition the mouse acts as a finger, and its wheel as a pinch.
)";

// The environment overrides these.
constexpr std::pair<const char*, const char*> kHints[] = {
    {SDL_HINT_APP_NAME, "Marrowick"},
    {SDL_HINT_TOUCH_MOUSE_EVENTS, "0"},
    {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
    // The game stays open for days beside other work.
    {SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"},
    {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"},
};

// Reads the options first, so that a command line for which Parse returns false ends the program
// without opening a window.
void Run(int argc, char** argv) {
    CommandLine commandLine(kProgram, kAbout);
    DeviceOptions options;
    options.AddTo(commandLine);
    if (!commandLine.Parse(argc, argv)) return;

    // Must come before the game is built, since SDL reads some hints only when it starts or makes
    // a window. Without the one on touch, a finger would also arrive as a mouse button.
    for (const auto& [hint, value] : kHints) SDL_SetHint(hint, value);
    DesktopGame(options).Run();
}

}  // namespace
}  // namespace marrowick

int main(int argc, char** argv) {
    // An error thrown while the game is built or runs is not caught in Run and passes up to here.
    return marrowick::RunProgram(marrowick::kProgram, [&] { marrowick::Run(argc, argv); });
}
