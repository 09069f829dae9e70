/*
 * Runs the game's loop: tick and perhaps draw a frame, hand over pages that have loaded, then
 * handle events until the next frame is due. Events can close the window, resize the picture, send
 * the mobile edition to the back or reach the game as input. The flags m_closed and askedToEnd end
 * the loop, after which the game is saved. While m_active is false no frame runs, and the loop
 * only waits for events and pages.
 */
#include "hosts/desktop/DesktopGame.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <random>

#include "hosts/desktop/common/SaveFolder.h"

namespace marrowick {

namespace {

using namespace std::chrono_literals;

// A machine that draws too slowly leaves out pictures, so that timelines keep pace with their sounds.
constexpr int kMostFramesUndrawn = 3;
constexpr auto kShortestFrame = 2ms;  // the game's clock must have moved between two ticks
// A signal may go to a driver's thread, and then it does not wake this one.
constexpr auto kLongestSleep = 250ms;
constexpr size_t kLoadingScreenPage = 0;
constexpr double kLargestShareOfDesktop = 0.92;

// The signal handler does no more than set this flag; the saving is left to the main loop.
std::atomic<bool> askedToEnd = false;

auto Now() { return std::chrono::steady_clock::now(); }

}  // namespace

// Members are built in the order of the class, not of this list. The library, the storage and the
// devices must therefore stay declared before m_app, which is given them, and m_input after it.
DesktopGame::DesktopGame(const DeviceOptions& options)
    : m_options(options),
      m_storage(OpenSaveFolder(options.dataDir ? *options.dataDir : FileStorage::DefaultFolder())),
      m_app({m_clock, *m_storage, m_mixer, m_device, m_network, m_page, options.sandbox ? &m_sandbox : nullptr,
             std::random_device()()},
            *m_library, options.screenWidth, options.screenHeight) {}

void DesktopGame::Run() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { askedToEnd = true; });
    // The loading screen's page goes to the painter before the window appears, so that the first
    // picture can use it.
    m_pages.Deliver(m_window.Painter(), kLoadingScreenPage);
    ShowWindow();

    m_frameDue = Now();
    while (!m_closed && !askedToEnd) {
        if (m_active) RunFrame();
        m_pages.DeliverReady(m_window.Painter());
        // Even a late frame leaves 2 ms for events. In the back, the wait ends after 250 ms at
        // most, so that askedToEnd is looked at again.
        HandleEventsUntil(m_active ? std::max(m_frameDue, Now() + kShortestFrame) : Now() + kLongestSleep);
    }
    m_app.Save();
}

void DesktopGame::ShowWindow() {
    SDL_Window* window = m_window.Handle();
    SDL_Rect desktop;
    // Shrinks the window only if the player chose no size and the wanted height does not fit. A
    // usable height of 1000 gives a window 920 high, in the stage's proportions.
    if (!m_options.screenChosen && SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &desktop) == 0 &&
        desktop.h < m_options.screenHeight) {
        const int height = ToInt(desktop.h * kLargestShareOfDesktop);
        SDL_SetWindowSize(window, height * Stage::kWidth / Stage::kHeight, height);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    if (const SdlSurface icon{IMG_Load(m_assets.Path("icon.png").c_str())}) SDL_SetWindowIcon(window, icon.get());
    // The frames keep their own time: a swap that waits for a covered window would hold up the battle.
    SDL_GL_SetSwapInterval(0);
    // SDL may start with text input on, and an input method could then take keys meant for the
    // game.
    SDL_StopTextInput();
    SDL_ShowWindow(window);
    FitToWindow();
}

void DesktopGame::HandleEventsUntil(Time end) {
    SDL_Event event;
    for (Time now = Now(); now < end; now = Now()) {
        // Rounded up, because a rest of 0.4 ms would otherwise become a wait of 0 and keep the
        // processor spinning until the end.
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(end - now).count();
        if (SDL_WaitEventTimeout(&event, static_cast<int>(milliseconds))) Handle(event);
    }
    while (SDL_PollEvent(&event)) Handle(event);
}

void DesktopGame::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) m_closed = true;
    if (event.type == SDL_WINDOWEVENT) HandleWindow(event.window);
    // Comes before the input below, so that the press which brings the game back to the front also
    // reaches it.
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) SetActive(true);
    if (m_active) m_input.Handle(event);
}

void DesktopGame::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
            FitToWindow();
            // No frame will repaint the window while the game is in the back, so it is done here.
            if (!m_active) Draw();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: SetActive(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: SetActive(true); break;
        default: break;
    }
}

void DesktopGame::SetActive(bool active) {
    // On the web edition m_active stays true, as the exchange is not reached. A repeated event,
    // such as a minimise after a lost focus, changes nothing.
    if (!m_options.mobile || std::exchange(m_active, active) == active) return;
    m_input.Cancel();
    m_app.SetActive(active);
    // The time spent away must not count as lateness.
    m_frameDue = Now();
}

void DesktopGame::FitToWindow() {
    SDL_Point size;
    SDL_GL_GetDrawableSize(m_window.Handle(), &size.x, &size.y);
    m_app.Resize(size.x, size.y);
}

void DesktopGame::RunFrame() {
    m_mixer.ReportEndings();
    m_app.Tick();

    const auto length = std::chrono::nanoseconds(1s) / m_app.FrameRate();
    // Counts on from the last due time, so that small delays do not add up, but forgives a backlog
    // of more than three frames. At 40 frames a second a frame is 25 ms, and after a stall of one
    // second only 75 ms are caught up.
    m_frameDue = std::max(m_frameDue + length, Now() - kMostFramesUndrawn * length);
    // A late frame has ticked but is not drawn. After three of these in a row the fourth is drawn,
    // however late.
    if (Now() > m_frameDue && m_framesUndrawn++ < kMostFramesUndrawn) return;
    m_framesUndrawn = 0;
    Draw();
}

void DesktopGame::Draw() {
    if (SDL_GetWindowFlags(m_window.Handle()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) return;
    m_window.Painter().Draw(m_app.Draw());
    SDL_GL_SwapWindow(m_window.Handle());
}

}  // namespace marrowick
