// What the page's scripts call, through page/program.js. Bytes and texts for a call wait in the inbox, a text that
// comes back lasts until the next one, and positions are pixels of the canvas.
#include <emscripten/em_macros.h>

#include <map>
#include <memory>
#include <utility>

#include "display/Library.h"
#include "hosts/inspection/Inspection.h"
#include "hosts/web/Browser.h"
#include "hosts/web/BrowserHost.h"
#include "hosts/web/Vorbis.h"
#include "platform/Format.h"
#include "render/Renderer.h"
#include "shell/App.h"

using namespace marrowick;

namespace {

// They last as long as the page.
std::unique_ptr<Library> library;
std::optional<BrowserHost> host;
std::optional<App> app;
// Only while there is a WebGL context.
std::optional<Renderer> renderer;

std::string inbox;

// Sound files being decoded, by number.
std::map<int, std::unique_ptr<VorbisFile>> soundFiles;
int lastSoundFile = 0;

const char* Lend(std::string text) {
    static std::string lent;
    lent = std::move(text);
    return lent.c_str();
}

std::optional<std::string> ReadAsset(std::string_view file) {
    if (!browserReadAsset(std::string(file).c_str())) return std::nullopt;
    return TakeInbox();
}

}  // namespace

std::string marrowick::TakeInbox() { return std::exchange(inbox, {}); }

#define EXPORT extern "C" EMSCRIPTEN_KEEPALIVE

EXPORT char* sizeInbox(size_t bytes) {
    inbox.resize(bytes);
    return inbox.data();
}

// Answers what is wrong with the assets, or an empty text.
EXPORT const char* start(BrowserDevice::System system, int width, int height, double seed) {
    std::string problem;
    library = Library::Load(ReadAsset, problem);
    if (library) app.emplace(host.emplace(system).AsHost(ToInt<std::uint64_t>(seed)), *library, width, height);
    return Lend(problem);
}

EXPORT void setLoaded(double fraction) { host->device.loaded = fraction; }
EXPORT int frameRate() { return app->FrameRate(); }
EXPORT void tick() { app->Tick(); }
EXPORT void setActive(bool active) { app->SetActive(active); }
EXPORT void save() { app->Save(); }

// Answers why the context cannot draw the game, or an empty text.
EXPORT const char* openRenderer() {
    browserUseContext();
    return Lend(renderer.emplace().Problem());
}

EXPORT void closeRenderer() { renderer.reset(); }
EXPORT void resize(int width, int height) { app->Resize(width, height); }

// False while there is no context.
EXPORT bool bindPage(int index) {
    if (renderer) renderer->BindPage(index);
    return renderer.has_value();
}

EXPORT void draw() {
    if (renderer) renderer->Draw(app->Draw());
}

EXPORT void movePointer(double x, double y) { app->MovePointer({x, y}); }
EXPORT void pressPointer(double x, double y) { app->PressPointer({x, y}); }
EXPORT void releasePointer(double x, double y) { app->ReleasePointer({x, y}); }
EXPORT void cancelPress() { app->CancelPress(); }
EXPORT void removePointer() { app->RemovePointer(); }
EXPORT void pinch(double factor, double x, double y) { app->Pinch(factor, {x, y}); }
EXPORT void changeKey(int code, bool down) { app->ChangeKey(code, down); }

EXPORT void endSound(int playback) { host->audio.Ended(playback); }

// Opens the Ogg Vorbis file in the inbox, and answers its number, or 0 when it cannot be decoded.
EXPORT int openSoundFile() {
    auto file = std::make_unique<VorbisFile>(TakeInbox());
    if (!file->Opened()) return 0;
    soundFiles[++lastSoundFile] = std::move(file);
    return lastSoundFile;
}

EXPORT const char* describeSoundFile(int file) {
    const VorbisFile& opened = *soundFiles.at(file);
    return Lend(
        Format(R"({{"channels":{},"rate":{},"length":{}}})", opened.Channels(), opened.Rate(), opened.Length()));
}

// Answers how many samples of each channel it has decoded, which soundSamples then points to: 0 at the end.
EXPORT int decodeSoundFile(int file, int samples) { return soundFiles.at(file)->Decode(samples); }
EXPORT const float* soundSamples(int file, int channel) { return soundFiles.at(file)->Samples(channel); }
EXPORT void closeSoundFile(int file) { soundFiles.erase(file); }

EXPORT void answerRequest(int request, int width) { host->http.Answer(request, TakeInbox(), width); }
EXPORT void refuseRequest(int request) { host->http.Refuse(request, TakeInbox()); }

// Each answers JSON.
EXPORT const char* inspectState() { return Lend(inspection::StateJson()); }
EXPORT const char* inspectTree() { return Lend(inspection::TreeJson()); }

EXPORT const char* inspectObject() {
    const std::string name = TakeInbox();
    const DisplayObject* object = inspection::Find(name);
    if (!object) return "null";
    const Vector2 centre = app->GetStage().ToScreen(object->StageBounds().Centre());
    return Lend(Format(R"({{"x":{},"y":{},"reachable":{}}})", centre.x, centre.y, inspection::Reachable(name)));
}
