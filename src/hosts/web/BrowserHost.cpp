/*
 * Provides the clock, storage, audio, device, HTTP and page services through the page's scripts.
 * Most texts go out as zero-terminated copies, and an answer is taken from the inbox straight
 * after the call that filled it, before another call can fill it anew. Ends of sounds and replies
 * to requests come later: they are matched by number and posted to the current GameRun, so the
 * game's callbacks do not run inside the script's call.
 */
#include "hosts/web/BrowserHost.h"

#include "hosts/web/Browser.h"
#include "platform/GameRun.h"

namespace marrowick {

std::int64_t BrowserClock::Milliseconds() const { return ToInt<std::int64_t>(browserMilliseconds()); }

Date BrowserClock::Now() const { return {ToInt<std::int64_t>(browserDate())}; }

std::optional<std::string> BrowserStorage::Read(std::string_view store) {
    // A string_view need not end in a zero, hence the temporary string, which lives until the call
    // returns. On false there is nothing to take from the inbox.
    if (!browserReadStore(std::string(store).c_str())) return std::nullopt;
    return TakeInbox();
}

std::string BrowserStorage::SetAside(std::string_view store) {
    browserSetStoreAside(std::string(store).c_str());
    return TakeInbox();
}

bool BrowserStorage::Write(std::string_view store, std::string_view text) {
    return browserWriteStore(std::string(store).c_str(), std::string(text).c_str());
}

// Starts again at 1 after the type's maximum: there the remainder is 0, so the addition cannot
// overflow.
Audio::Playback BrowserAudio::NextPlayback() { return m_last = m_last % std::numeric_limits<Playback>::max() + 1; }

Audio::Playback BrowserAudio::Play(std::string_view asset, std::function<void()> ended) {
    const Playback playback = NextPlayback();
    // Passes the view with its length, which spares a copy. The listener can be stored afterwards,
    // because Ended only posts its work and looks the listener up later.
    browserPlayEffect(playback, asset.data(), asset.size(), ended != nullptr);
    if (ended) m_listeners[playback] = std::move(ended);
    return playback;
}

Audio::Playback BrowserAudio::PlayTrack(std::string_view asset) {
    const Playback playback = NextPlayback();
    browserPlayTrack(playback, std::string(asset).c_str());
    return playback;
}

void BrowserAudio::Stop(Playback playback) {
    // An end that has been posted but not yet delivered then finds no listener, and its callback
    // does not run.
    m_listeners.erase(playback);
    browserStopSound(playback);
}

void BrowserAudio::Ended(Playback playback) {
    // Looked up on delivery, because the playback may be stopped until then.
    GameRun::Current().Post([this, playback] {
        // Takes the listener out of the map before calling it, so it runs once at most and may
        // itself start or stop sounds.
        if (const auto listener = m_listeners.extract(playback)) listener.mapped()();
    });
}

BrowserDevice::BrowserDevice(System system) : m_system(system) {
    browserReadPackageAddress();
    m_packageAddress = TakeInbox();
}

std::string_view BrowserDevice::VersionText() const {
    return m_system == System::Android ? "AND browser" : m_system == System::Ios ? "IOS browser" : "WEB browser";
}

void BrowserDevice::SetPointerLook(PointerLook look) {
    browserSetCursor(look == PointerLook::Hidden ? "none" : look == PointerLook::Hand ? "pointer" : "default");
}

void BrowserDevice::OpenAddress(std::string_view address) { browserOpen(std::string(address).c_str()); }

void BrowserDevice::Log(std::string_view line) { browserLog(std::string(line).c_str()); }

// Keeps the callbacks under a new number, by which Answer or Refuse later finds them.
int BrowserHttp::Await(Pending pending) {
    m_pending[++m_last] = std::move(pending);
    return m_last;
}

void BrowserHttp::Post(const Request& request, std::function<void(const std::string&)> done, Failed failed) {
    // Drops the width, which only images need, so that both kinds of request fit one Pending.
    const auto read = [done = std::move(done)](const std::string& body, int) { done(body); };
    browserPost(Await({read, std::move(failed)}), request.address.c_str(), request.form.c_str(),
                request.headerName.c_str(), request.headerValue.c_str());
}

void BrowserHttp::LoadImage(std::string_view address, std::function<void(const Image&)> done, Failed failed) {
    const auto read = [done = std::move(done)](const std::string& pixels, int width) {
        // Pixels take four bytes each, so the height follows from the size: 800 bytes at a width
        // of 10 make 800 / 40 = 20 rows. The width must be above 0.
        done({width, static_cast<int>(pixels.size()) / (4 * width), {pixels.begin(), pixels.end()}});
    };
    browserLoadImage(Await({read, std::move(failed)}), std::string(address).c_str());
}

void BrowserHttp::Answer(int request, std::string bytes, int width) {
    // The request must still be pending, as mapped() may not be used on the empty node that an
    // unknown number yields. Extracting it here, before the post, means that a request is settled
    // once, by either Answer or Refuse.
    GameRun::Current().Post(
        [done = m_pending.extract(request).mapped().done, bytes = std::move(bytes), width] { done(bytes, width); });
}

void BrowserHttp::Refuse(int request, std::string description) {
    GameRun::Current().Post([failed = m_pending.extract(request).mapped().failed, text = std::move(description)] {
        // A caller may leave out the failure callback; the refusal then goes unreported.
        if (failed) failed(text);
    });
}

std::optional<std::string> BrowserPage::Address() const {
    browserReadPageAddress();
    return TakeInbox();
}

void BrowserPage::Call(std::string_view function, std::string_view argument) {
    browserCallPage(std::string(function).c_str(), std::string(argument).c_str());
}

}  // namespace marrowick
