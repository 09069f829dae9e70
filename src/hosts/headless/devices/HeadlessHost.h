// A host without a window, a disk or a network: a virtual clock, stores in memory, and a record of everything that
// the game asked for. It outlives a run, so that the next run finds what the last one saved.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Host.h"

namespace marrowick {

class VirtualClock : public Clock {
public:
    std::int64_t Milliseconds() const override { return ToInt<std::int64_t>(m_elapsed); }
    Date Now() const override { return {m_start + Milliseconds()}; }

    // Moves both clocks on.
    void Advance(double seconds) { m_elapsed += seconds * 1000; }
    // Sets the wall clock alone, as a player can.
    void SetNow(Date now) { m_start = now.milliseconds - Milliseconds(); }

private:
    double m_elapsed = 0;
    std::int64_t m_start = 1'700'000'000'000;
};

class MemoryStorage : public Storage {
public:
    std::optional<std::string> Read(std::string_view store) override;
    std::optional<std::string> ReadBackup(std::string_view store) override;
    std::string SetAside(std::string_view store) override;
    bool Write(std::string_view store, std::string_view text) override;

    std::map<std::string, std::string, std::less<>> texts;  // by store, and by `<store>.bak` and `<store>.corrupt`
    bool full = false;                                      // makes every write fail
    int writes = 0;
};

class RecordedAudio : public Audio {
public:
    Playback Play(std::string_view asset, std::function<void()> ended) override;
    Playback PlayTrack(std::string_view asset) override;
    void Stop(Playback playback) override;

    // How often the asset has been started.
    int Count(std::string_view asset) const;
    // Lets every effect that somebody listens to reach its end.
    void FinishEffects();

    std::string track;  // empty while none plays

private:
    Playback Start(std::string_view asset);

    std::map<std::string, int, std::less<>> m_counts;
    std::map<Playback, std::function<void()>> m_listeners;
    Playback m_last = 0;
    Playback m_track = 0;
};

class RecordedDevice : public Device {
public:
    std::string_view VersionText() const override { return mobile ? "AND 1" : "WEB 1"; }
    std::string_view PlayerType() const override { return playerType; }
    std::string_view PackageAddress() const override { return packageAddress; }
    double LoadedFraction() const override { return loaded; }
    void SetPointerLook(PointerLook look) override { pointer = look; }
    void OpenAddress(std::string_view address) override { opened.emplace_back(address); }
    void Log(std::string_view line) override { log.emplace_back(line); }

    bool mobile = false;
    std::string playerType = "Desktop";
    std::string packageAddress = "app:/marrowick";
    double loaded = 1;

    PointerLook pointer = PointerLook::Arrow;
    std::vector<std::string> opened;
    std::vector<std::string> log;
};

// Requests wait here until a test answers them.
class RecordedHttp : public Http {
public:
    struct PendingPost {
        Request request;
        std::function<void(const std::string&)> done;
        Failed failed;
    };
    struct PendingImage {
        std::string address;
        std::function<void(const Image&)> done;
        Failed failed;
    };

    void Post(const Request& request, std::function<void(const std::string&)> done, Failed failed) override {
        posts.push_back({request, std::move(done), std::move(failed)});
    }
    void LoadImage(std::string_view address, std::function<void(const Image&)> done, Failed failed) override {
        images.push_back({std::string(address), std::move(done), std::move(failed)});
    }

    std::vector<PendingPost> posts;
    std::vector<PendingImage> images;
};

class RecordedPage : public Page {
public:
    bool Available() const override { return available; }
    std::optional<std::string> Address() const override { return address; }
    void Call(std::string_view function, std::string_view argument) override { calls.emplace_back(function, argument); }

    bool available = false;
    std::optional<std::string> address;
    std::vector<std::pair<std::string, std::string>> calls;
};

struct HeadlessHost {
    Host AsHost() { return {clock, storage, audio, device, http, page, nullptr, seed}; }

    VirtualClock clock;
    MemoryStorage storage;
    RecordedAudio audio;
    RecordedDevice device;
    RecordedHttp http;
    RecordedPage page;
    std::uint64_t seed = 1;
};

}  // namespace marrowick
