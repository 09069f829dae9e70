// The platform's interfaces over the page's scripts. Sounds and requests cross over as numbers, and their callbacks
// wait on this side.
#pragma once

#include <map>

#include "platform/Host.h"

namespace marrowick {

class BrowserClock : public Clock {
public:
    std::int64_t Milliseconds() const override;
    Date Now() const override;
};

// localStorage replaces a text in one step, so there is no backup.
class BrowserStorage : public Storage {
public:
    std::optional<std::string> Read(std::string_view store) override;
    std::optional<std::string> ReadBackup(std::string_view) override { return std::nullopt; }
    std::string SetAside(std::string_view store) override;
    bool Write(std::string_view store, std::string_view text) override;
};

class BrowserAudio : public Audio {
public:
    Playback Play(std::string_view asset, std::function<void()> ended) override;
    Playback PlayTrack(std::string_view asset) override;
    void Stop(Playback playback) override;

    void Ended(Playback playback);

private:
    Playback NextPlayback();

    std::map<Playback, std::function<void()>> m_listeners;
    Playback m_last = 0;
};

class BrowserDevice : public Device {
public:
    // As page/main.js numbers them.
    enum class System { Computer, Android, Ios };

    explicit BrowserDevice(System system);

    std::string_view VersionText() const override;
    std::string_view PlayerType() const override { return "PlugIn"; }
    std::string_view PackageAddress() const override { return m_packageAddress; }
    double LoadedFraction() const override { return loaded; }
    void SetPointerLook(PointerLook look) override;
    void OpenAddress(std::string_view address) override;
    void Log(std::string_view line) override;

    double loaded = 0;

private:
    System m_system;
    std::string m_packageAddress;
};

class BrowserHttp : public Http {
public:
    void Post(const Request& request, std::function<void(const std::string&)> done, Failed failed) override;
    void LoadImage(std::string_view address, std::function<void(const Image&)> done, Failed failed) override;

    // Every request gets one of these. `width` is that of an image, whose pixels are the bytes.
    void Answer(int request, std::string bytes, int width);
    void Refuse(int request, std::string description);

private:
    struct Pending {
        std::function<void(const std::string& bytes, int width)> done;
        Failed failed;
    };

    int Await(Pending pending);

    std::map<int, Pending> m_pending;
    int m_last = 0;
};

class BrowserPage : public Page {
public:
    bool Available() const override { return true; }
    std::optional<std::string> Address() const override;
    void Call(std::string_view function, std::string_view argument) override;
};

struct BrowserHost {
    explicit BrowserHost(BrowserDevice::System system) : device(system) {}

    Host AsHost(std::uint64_t seed) { return {clock, storage, audio, device, http, page, nullptr, seed}; }

    BrowserClock clock;
    BrowserStorage storage;
    BrowserAudio audio;
    BrowserDevice device;
    BrowserHttp http;
    BrowserPage page;
};

}  // namespace marrowick
