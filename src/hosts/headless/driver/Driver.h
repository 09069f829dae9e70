// Plays the whole game without a window, on a virtual clock, through real input and real hit-testing. Tests and tools
// share it. The same set-up and the same calls give the same run.
//
// A name is an instance name, optionally led by names of ancestors ("panelPalace/btnUpgrade"); the topmost shown match
// wins. An action on an object that is not shown throws a Driver::Error that says so.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "display/Library.h"
#include "hosts/headless/devices/HeadlessHost.h"
#include "hosts/inspection/Inspection.h"
#include "hosts/sandbox/Sandbox.h"
#include "shell/App.h"

namespace marrowick {

struct DriverOptions {
    int width = Stage::kWidth;
    int height = Stage::kHeight;
    bool start = true;           // false leaves the game on its loading screen
    Storage* storage = nullptr;  // in place of the stores in memory
    Audio* audio = nullptr;      // in place of the record of sounds
    bool sandbox = false;        // gives the device the services of Driver::sandbox
};

class Driver {
public:
    // Prepares the host before the game first starts: a SavedCity is one.
    using Setup = std::function<void(HeadlessHost&)>;

    struct Error : std::runtime_error {
        using runtime_error::runtime_error;
    };

    // The centre of a named object, or a point of the stage.
    struct Place {
        Place(const char* object) : name(object) {}
        Place(std::string object) : name(std::move(object)) {}
        Place(Vector2 at) : point(at) {}
        Place(double x, double y) : point{x, y} {}

        std::string name;
        Vector2 point;
    };

    explicit Driver(const Setup& setup = {}, const DriverOptions& options = {});

    // The build's own assets, loaded once.
    static const Library& Assets();

    // Presses the play button and runs until the battle screen is up.
    void Start();
    // Closes the game as closing its window does, or ends it without a save; Launch starts it anew.
    void Quit();
    void Kill() { m_app.reset(); }
    void Launch();
    void Restart(double secondsAway = 0);

    void Frames(int count);
    void Wait(double seconds);
    // False when the condition has not come true within that many seconds.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 60);
    // One frame that comes that much later.
    void Stall(double seconds);
    // Leaves the app, moves the clocks on and returns. A page cannot be left like that, so it is closed and reopened.
    void Away(double seconds);

    // Each gives its input events, as a finger on the mobile edition, and then runs one frame.
    void Click(const Place& at);
    void Hover(const Place& at);
    void Drag(const Place& from, const Place& to);
    void Pinch(double factor, const Place& at);
    void Key(int code);

    // Null when nothing of that name is shown.
    DisplayObject* Find(std::string_view name) { return inspection::Find(name); }
    bool Visible(std::string_view name) { return Find(name) != nullptr; }
    template <class T = DisplayObject>
    T& Get(std::string_view name) {
        auto* object = dynamic_cast<T*>(Find(name));
        if (!object) throw Error(std::string(name) + (Visible(name) ? " is of another kind" : " is not shown"));
        return *object;
    }
    Vector2 Locate(const Place& at);
    // Whether a click at the object's centre would reach it.
    bool Reachable(std::string_view name) { return inspection::Reachable(name); }
    // Without markup.
    std::string Text(std::string_view name);

    std::string Screen() { return inspection::Screen(); }
    std::string BattleState() { return inspection::BattleState(); }
    std::string Script() { return inspection::Script(); }
    double Coins() const;
    std::optional<Vector2> Focus() { return inspection::Focus(); }
    std::string StateJson() { return inspection::StateJson(); }
    std::string TreeJson() { return inspection::TreeJson(); }

    App& GetApp() { return *m_app; }

    HeadlessHost host;
    Sandbox sandbox;  // like the host, it lasts over a restart

private:
    Vector2 Pixel(const Place& at);
    void Lift(Vector2 pixel);

    DriverOptions m_options;
    std::unique_ptr<App> m_app;
};

}  // namespace marrowick
