/*
 * Answers the game's questions to its device through SDL and the page loader, and turns down its
 * network requests. Such a request reports its failure through the current game run, and its
 * success callback is dropped.
 */
#include "hosts/desktop/Devices.h"

#include <iostream>

#include "hosts/desktop/common/PageLoader.h"
#include "platform/Format.h"
#include "platform/GameRun.h"
#include "platform/Settings.h"

namespace marrowick {

namespace {

// An empty callback is left out, so a caller need not give one.
void ReportFailure(Http::Failed failed) {
    if (failed) GameRun::Current().Post([failed = std::move(failed)] { failed("the desktop game has no network"); });
}

}  // namespace

DesktopDevice::DesktopDevice(bool mobile, const PageLoader& pages)
    : m_versionText(Format("{} {}", mobile ? "AND" : "LNX", settings::VERSION)), m_pages(pages) {}

double DesktopDevice::LoadedFraction() const { return m_pages.LoadedFraction(); }

void DesktopDevice::SetPointerLook(PointerLook look) {
    SDL_SetCursor((look == PointerLook::Hand ? m_hand : m_arrow).get());
    // Set on every change, so that leaving the hidden look brings the cursor back.
    SDL_ShowCursor(look == PointerLook::Hidden ? SDL_DISABLE : SDL_ENABLE);
}

void DesktopDevice::OpenAddress(std::string_view address) {
    // The copy gives SDL the closing zero that a string_view need not have.
    if (SDL_OpenURL(std::string(address).c_str()) != 0) Log(Format("no browser could be opened for {}", address));
}

void DesktopDevice::Log(std::string_view line) { std::cerr << line << '\n'; }

void NoNetwork::Post(const Request& /*request*/, std::function<void(const std::string&)> /*done*/, Failed failed) {
    ReportFailure(std::move(failed));
}

void NoNetwork::LoadImage(std::string_view /*address*/, std::function<void(const Image&)> /*done*/, Failed failed) {
    ReportFailure(std::move(failed));
}

}  // namespace marrowick
