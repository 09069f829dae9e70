// The game in a window, from its start until the window is closed or the process is asked to end.
//
// The web edition goes on ticking, without drawing, while its window is hidden. The mobile edition leaves the front
// whenever its window loses the focus, and is not ticked until it is back.
#pragma once

#include <chrono>
#include <memory>

#include "hosts/desktop/Devices.h"
#include "hosts/desktop/Input.h"
#include "hosts/desktop/Mixer.h"
#include "hosts/desktop/common/CommandLine.h"
#include "hosts/desktop/common/PageLoader.h"
#include "hosts/sandbox/Sandbox.h"
#include "shell/App.h"

namespace marrowick {

class DesktopGame {
public:
    // Throws a ProgramError when the game cannot run here.
    explicit DesktopGame(const DeviceOptions& options);

    // Ends with a save.
    void Run();

private:
    using Time = std::chrono::steady_clock::time_point;

    void ShowWindow();
    void HandleEventsUntil(Time end);
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void SetActive(bool active);
    void FitToWindow();
    void RunFrame();
    void Draw();

    const DeviceOptions m_options;
    const AssetFolder m_assets;
    const std::unique_ptr<Library> m_library = m_assets.LoadLibrary();
    const std::unique_ptr<Storage> m_storage;
    PageLoader m_pages{m_assets, *m_library};
    GlWindow m_window{GlWindow::Kind::OnDisplay, m_options.screenWidth, m_options.screenHeight};

    SystemClock m_clock;
    Mixer m_mixer{m_assets};
    DesktopDevice m_device{m_options.mobile, m_pages};
    NoNetwork m_network;
    NoPage m_page;
    Sandbox m_sandbox;
    App m_app;
    Input m_input{m_app, m_window.Handle(), m_options.mobile};

    Time m_frameDue;
    int m_framesUndrawn = 0;
    bool m_active = true;
    bool m_closed = false;
};

}  // namespace marrowick
