// The small parts of the desktop host: its clocks, its facts, and the network and the web page that it does not have.
#pragma once

#include <chrono>
#include <string>

#include "hosts/desktop/common/GlWindow.h"
#include "platform/Host.h"

namespace marrowick {

class PageLoader;

// Reads two clocks. Spans of time come from the steady one, which never runs backwards, and the
// date from the system's, which jumps when somebody sets it.
class SystemClock : public Clock {
public:
    // Counted from an arbitrary start, so only differences between two readings mean anything.
    std::int64_t Milliseconds() const override { return Read<std::chrono::steady_clock>(); }
    Date Now() const override { return {Read<std::chrono::system_clock>()}; }

private:
    template <class Source>
    static std::int64_t Read() {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Source::now().time_since_epoch()).count();
    }
};

class DesktopDevice : public Device {
public:
    // Keeps a reference to the pages, which must outlive the device. DesktopGame declares its
    // loader first for that.
    DesktopDevice(bool mobile, const PageLoader& pages);

    std::string_view VersionText() const override { return m_versionText; }
    std::string_view PlayerType() const override { return "Desktop"; }
    std::string_view PackageAddress() const override { return "app:/marrowick"; }
    double LoadedFraction() const override;
    void SetPointerLook(PointerLook look) override;
    void OpenAddress(std::string_view address) override;
    void Log(std::string_view line) override;

private:
    using Cursor = SdlPointer<SDL_Cursor, SDL_FreeCursor>;

    // Kept as a member because VersionText hands out a view into it.
    std::string m_versionText;
    const PageLoader& m_pages;
    // SDL makes cursors only once its video is running, so the device must be built after that.
    // Both are freed along with it.
    Cursor m_arrow{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)};
    Cursor m_hand{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
};

// Every request fails.
class NoNetwork : public Http {
public:
    void Post(const Request& request, std::function<void(const std::string&)> done, Failed failed) override;
    void LoadImage(std::string_view address, std::function<void(const Image&)> done, Failed failed) override;
};

// Reports itself as not available, has no address and drops every call.
class NoPage : public Page {
public:
    bool Available() const override { return false; }
    std::optional<std::string> Address() const override { return std::nullopt; }
    void Call(std::string_view /*function*/, std::string_view /*argument*/) override {}
};

}  // namespace marrowick
