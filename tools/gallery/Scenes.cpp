#include "Scenes.h"

#include <iostream>

#include "hosts/desktop/common/Photographer.h"
#include "hosts/headless/driver/Driver.h"
#include "platform/Format.h"

namespace marrowick {

namespace {

struct Edition {
    std::string_view name;
    bool mobile;
    int width;
    int height;
};

constexpr Edition kEditions[] = {{"web", false, 1024, 768}, {"mobile", true, 1664, 768}};

struct Scene {
    std::string_view name;
    void (*play)(Driver& game);  // from the loading screen
    Driver::Setup setup;         // the save that it starts from
};

void PressPlay(Driver& game) { game.Click(game.host.device.mobile ? "btnMobilePlay" : "btnPlay"); }

// Waits for the next screen, and then that long.
void WatchNextScreen(Driver& game, double seconds) {
    const std::string screen = game.Screen();
    if (!game.WaitUntil([&] { return game.Screen() != screen; })) throw Driver::Error(screen + " does not end");
    game.Wait(seconds);
}

std::vector<Scene> Scenes() {
    return {
        {"loading", [](Driver& game) { game.Wait(1); }},
        {"sponsor-intro",
         [](Driver& game) {
             PressPlay(game);
             WatchNextScreen(game, 4);
         }},
        {"developer-intro",
         [](Driver& game) {
             PressPlay(game);
             WatchNextScreen(game, 0);
             WatchNextScreen(game, 2.5);
         }},
        {"first-battle",
         [](Driver& game) {
             game.Start();
             game.Wait(3);
         }},
    };
}

}  // namespace

void WriteScenes(Photographer& photographer, const std::filesystem::path& output) {
    std::filesystem::create_directories(output);
    for (const Scene& scene : Scenes()) {
        for (const Edition& edition : kEditions) {
            const auto setup = [&](HeadlessHost& host) {
                host.device.mobile = edition.mobile;
                if (scene.setup) scene.setup(host);
            };
            Driver game(setup, {.width = edition.width, .height = edition.height, .start = false});
            scene.play(game);
            const std::string file = output / Format("{}-{}.png", scene.name, edition.name);
            SavePng(*photographer.Take(game.GetApp().Draw()), file);
            std::cout << file << '\n';
        }
    }
}

}  // namespace marrowick
