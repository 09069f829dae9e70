// The mobile edition with the sandbox's services, on a bare screen that counts its frames and clicks.
#pragma once

#include "display/Shape.h"
#include "hosts/headless/devices/SavedCity.h"
#include "hosts/headless/driver/Driver.h"
#include "shell/Game.h"

namespace marrowick {

struct BareScreen : State {
    explicit BareScreen(const Blueprint& blueprint) : State(blueprint) {
        AddChild(std::make_shared<Shape>()).FillRect(Rect::Centred(4000, 4000), Color());
        On(Pointer::Down, [this] { ++presses; });
    }
    void Update(double /*dt*/) override { ++updates; }

    int updates = 0;
    int presses = 0;
};

struct Phone : Driver {
    explicit Phone(const DriverOptions& options = {.sandbox = true}) : Driver(SavedCity().Mobile(), options) {
        if (options.start) ShowBareScreen();
    }

    void ShowBareScreen() {
        const auto bare = Construct<BareScreen>("Cursor");
        State::m_game->SetState(bare);
        screen = bare.get();
    }

    // The game events since the last call.
    std::vector<std::string> TakeEvents() { return std::exchange(sandbox.games.events, {}); }

    BareScreen* screen = nullptr;
};

}  // namespace marrowick
