// Added to the page's program, this makes it the one that frame.mjs measures: it starts from the full battle's save,
// and offers the scene to scripts as `window.bench`.
#include <emscripten.h>

#include <optional>

#include "hosts/headless/devices/HeadlessHost.h"
#include "hosts/web/BrowserHost.h"
#include "scene/Allocations.h"
#include "scene/FullBattle.h"

using namespace marrowick;

namespace {

std::optional<FullBattle> battle;

}  // namespace

#define EXPORT extern "C" EMSCRIPTEN_KEEPALIVE

EXPORT void fillBattle() { battle.emplace(); }
EXPORT bool warmedUp() { return battle->WarmedUp(); }
EXPORT bool isFull() { return battle->IsFull(); }
EXPORT double allocationsSoFar() { return static_cast<double>(AllocationsSoFar()); }

// Runs when the program has loaded, before the page starts the game.
int main() {
    HeadlessHost saved;
    saved.clock.SetNow(BrowserClock().Now());
    FullBattle::City().WriteTo(saved);
    for (const auto& [store, text] : saved.storage.texts) BrowserStorage().Write(store, text);
    EM_ASM(window.bench = Module);
}
