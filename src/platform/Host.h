// What the game asks of the program around it, as small interfaces.
//
// Everything happens on one thread. A host never calls back from inside the call that asked: it hands the callback
// to GameRun::Post, which delivers it between frames.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Numbers.h"

namespace marrowick {

class DeviceServices;

// Interfaces are used through references, and neither copied nor destroyed through them.
class Interface {
public:
    Interface() = default;
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;
    virtual ~Interface() = default;
};

class Clock : public Interface {
public:
    // Since some moment before the run began. Never goes back and never wraps.
    virtual std::int64_t Milliseconds() const = 0;
    // The wall clock, which the player may set to anything.
    virtual Date Now() const = 0;
};

// Where the text of the named stores is kept.
class Storage : public Interface {
public:
    // Nothing when the store has never been written.
    virtual std::optional<std::string> Read(std::string_view store) = 0;
    // The text that the last write replaced, where the host keeps it.
    virtual std::optional<std::string> ReadBackup(std::string_view store) = 0;
    // Moves the store's unreadable text to where no write will touch it, and says where.
    virtual std::string SetAside(std::string_view store) = 0;
    // All or nothing: after a failure the old text is still whole.
    virtual bool Write(std::string_view store, std::string_view text) = 0;
};

// Plays the files of assets/audio, named without their ending, at the level at which they were mixed.
class Audio : public Interface {
public:
    using Playback = int;

    // `ended` is not called for a playback that was stopped.
    virtual Playback Play(std::string_view asset, std::function<void()> ended = {}) = 0;
    // Repeats without a gap until stopped. Only one track plays at a time.
    virtual Playback PlayTrack(std::string_view asset) = 0;
    virtual void Stop(Playback playback) = 0;
};

enum class PointerLook { Hidden, Arrow, Hand };

class Device : public Interface {
public:
    // Begins with "AND" or "IOS" on the mobile edition.
    virtual std::string_view VersionText() const = 0;
    // "PlugIn" in a browser page, "Desktop" for a program of its own.
    virtual std::string_view PlayerType() const = 0;
    // The address that the program was loaded from.
    virtual std::string_view PackageAddress() const = 0;
    // How much of the program's package has arrived: exactly 1 when all of it has.
    virtual double LoadedFraction() const = 0;

    virtual void SetPointerLook(PointerLook look) = 0;
    // In a new window of the system's browser.
    virtual void OpenAddress(std::string_view address) = 0;
    // One line on the debug console.
    virtual void Log(std::string_view line) = 0;
};

// Rows of straight RGBA, from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

class Http : public Interface {
public:
    struct Request {
        std::string address;
        std::string form;  // percent-encoded
        std::string headerName;
        std::string headerValue;
    };
    using Failed = std::function<void(const std::string& description)>;

    virtual void Post(const Request& request, std::function<void(const std::string& body)> done, Failed failed) = 0;
    virtual void LoadImage(std::string_view address, std::function<void(const Image&)> done, Failed failed) = 0;
};

// The script of the web page that hosts the game.
class Page : public Interface {
public:
    virtual bool Available() const = 0;
    // Nothing when the page does not tell.
    virtual std::optional<std::string> Address() const = 0;
    // Calls the page's global function of that name, if it has one. Neither text is ever evaluated.
    virtual void Call(std::string_view function, std::string_view argument) = 0;
};

struct Host {
    Clock& clock;
    Storage& storage;
    Audio& audio;
    Device& device;
    Http& http;
    Page& page;
    DeviceServices* services = nullptr;  // native extensions and the in-app store, where the device has them
    std::uint64_t seed = 0;              // of every random number of the run
};

}  // namespace marrowick
