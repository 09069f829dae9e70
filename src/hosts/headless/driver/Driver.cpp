/*
 * Plays the game without a window by feeding pointer and key events to an App and moving a virtual
 * clock by hand. Stall advances the clock and ticks once, and the other methods build their frames
 * on it. Input methods end with a frame, so that its effects can be seen on return. Launch makes a
 * new App on the same host, which is how saves carry over a restart.
 */
#include "hosts/headless/driver/Driver.h"

#include "display/TextField.h"
#include "model/Model.h"
#include "platform/Format.h"

namespace marrowick {
namespace {

constexpr int kDragSteps = 8;

}  // namespace

Driver::Driver(const Setup& setup, const DriverOptions& options) : m_options(options) {
    // Runs before the launch, so that the App finds the prepared save.
    if (setup) setup(host);
    Launch();
}

const Library& Driver::Assets() {
    // Loaded once and shared by every driver in the process. If loading throws, the next call
    // tries again.
    static const std::unique_ptr<Library> library = [] {
        std::string error;
        auto loaded = Library::Load(Library::Folder(MARROWICK_ASSETS_DIR), error);
        if (!loaded) throw Error(Format("the assets are incomplete ({}): build the target `assets`", error));
        return loaded;
    }();
    return *library;
}

void Driver::Launch() {
    Storage& storage = m_options.storage ? *m_options.storage : host.storage;
    DeviceServices* services = m_options.sandbox ? &sandbox : nullptr;
    Audio& audio = m_options.audio ? *m_options.audio : host.audio;
    const Host devices{host.clock, storage, audio, host.device, host.http, host.page, services, host.seed};
    m_app = std::make_unique<App>(devices, Assets(), m_options.width, m_options.height);
    if (m_options.start) Start();
}

void Driver::Start() {
    // A game that is already past the loading screen is only waited for.
    if (Screen() == "LoadingScreen") Click(host.device.mobile ? "btnMobilePlay" : "btnPlay");
    m_app->RemovePointer();
    if (!WaitUntil([this] { return Screen() == "Level"; })) throw Error("the battle screen did not come up");
}

void Driver::Quit() {
    m_app->Save();
    Kill();
}

void Driver::Restart(double secondsAway) {
    Quit();
    // The time passes while no game is running, so the next one sees it as absence.
    host.clock.Advance(secondsAway);
    Launch();
}

void Driver::Stall(double seconds) {
    host.clock.Advance(seconds);
    // One tick however long the time: Stall(2) is a single slow frame, while Wait(2) plays many.
    m_app->Tick();
}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) Stall(1.0 / m_app->FrameRate());
}

void Driver::Wait(double seconds) {
    // The condition never holds, so the full time passes and the result is always false.
    static_cast<void>(WaitUntil([] { return false; }, seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // Repeated subtraction may leave a tiny rest instead of 0. At 60 frames a second, 0.05 seconds
    // should be 3 frames, and such a rest would add a fourth.
    constexpr double kRounding = 1e-6;
    // The condition is tested before the first frame and again after the last, so with 0 seconds
    // it is still tested once.
    for (double left = seconds; !condition(); Frames(1)) {
        if (left < kRounding) return false;
        left -= 1.0 / m_app->FrameRate();
    }
    return true;
}

void Driver::Away(double seconds) {
    if (!host.device.mobile) {
        // Read before the restart replaces the App, so that a game in battle returns to battle.
        const bool started = Screen() != "LoadingScreen";
        Restart(seconds);
        if (started) Start();
        return;
    }
    // On mobile the same App stays alive in the background and gets no ticks while the clock
    // moves.
    m_app->SetActive(false);
    host.clock.Advance(seconds);
    m_app->SetActive(true);
    Frames(1);
}

Vector2 Driver::Locate(const Place& at) { return at.name.empty() ? at.point : Get(at.name).StageBounds().Centre(); }

Vector2 Driver::Pixel(const Place& at) { return m_app->GetStage().ToScreen(Locate(at)); }

void Driver::Lift(Vector2 pixel) {
    m_app->ReleasePointer(pixel);
    // A lifted finger leaves no pointer behind, whereas a mouse goes on hovering where it was
    // released.
    if (host.device.mobile) m_app->RemovePointer();
    Frames(1);
}

void Driver::Click(const Place& at) {
    // Found once, so the release hits the same pixel even if the press moves the target.
    const Vector2 pixel = Pixel(at);
    m_app->PressPointer(pixel);
    Lift(pixel);
}

void Driver::Hover(const Place& at) {
    m_app->MovePointer(Pixel(at));
    Frames(1);
}

void Driver::Drag(const Place& from, const Place& to) {
    const Vector2 start = Pixel(from);
    const Vector2 end = Pixel(to);
    m_app->PressPointer(start);
    // The moves are evenly spaced: from 0 to 80 they go to 10, 20 and so on up to 80. The 1.0
    // prevents an integer division, which would give 0 until the last step. No frame runs between
    // them.
    for (int step = 1; step <= kDragSteps; ++step)
        m_app->MovePointer(start + (end - start) * (1.0 * step / kDragSteps));
    Lift(end);
}

void Driver::Pinch(double factor, const Place& at) {
    m_app->Pinch(factor, Pixel(at));
    Frames(1);
}

void Driver::Key(int code) {
    // Press and release both come before the frame, so the key is no longer down when the game
    // ticks.
    m_app->ChangeKey(code, true);
    m_app->ChangeKey(code, false);
    Frames(1);
}

std::string Driver::Text(std::string_view name) { return Get<TextField>(name).PlainText(); }

double Driver::Coins() const { return Model::Instance().GetCoin(); }

}  // namespace marrowick
