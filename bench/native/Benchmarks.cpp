// marrowick-bench measures the game without a GPU. docs/speed.md has the figures.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "hosts/desktop/common/GlWindow.h"
#include "hosts/headless/driver/Driver.h"
#include "model/Model.h"
#include "scene/Allocations.h"
#include "scene/FullBattle.h"
#include "support/PatientPlayer.h"

namespace marrowick {
namespace {

constexpr Vector2 kCrossroads{512, 384};
constexpr int kMinute = 60;

// Halfway up: twenty towers of all kinds, which go on to the next level after each win.
SavedCity OrdinaryCity() {
    SavedCity city;
    for (int slot = 0; slot < 20; slot += 5) {
        city.Archer(slot, 60).Cannon(slot + 1, 40).Farm(slot + 2, 50).Slow(slot + 3, 50).Aura(slot + 4, 10);
    }
    return city.Palace(60).Level(50).General(0).Global("farmEnabled", "false");
}

// The player upgrades a tower, looks into a window, and leaves the battle to itself for the rest of the minute. False
// when a click cannot be made, or there is no way back to the battle.
bool PlayMinute(Driver& game, int minute) {
    constexpr const char* kWindowButtons[] = {"btnSettings", "btnAchievements", "btnInfo", "btnHelp"};
    const std::int64_t end = game.host.clock.Milliseconds() + kMinute * 1000;
    const auto click = [&game](const std::string& name) {
        // An enemy may be walking in front of it.
        if (!PatientPlayer(game).ReturnToPlay() || !game.WaitUntil([&] { return game.Reachable(name); })) return false;
        game.Click(name);
        game.Wait(1);
        return PatientPlayer(game).ReturnToPlay();
    };
    return click("towerClick" + std::to_string(minute % 20)) && click("btnUpgrade") && click("btnMenu") &&
           click(kWindowButtons[minute % std::size(kWindowButtons)]) &&
           game.WaitUntil([&] { return game.host.clock.Milliseconds() >= end; }, kMinute);
}

double EnemiesKilled() {
    double kills = 0;
    for (int slot = 0; slot < Model::towersMax; ++slot) kills += Model::Instance().GetKillCount(slot);
    return kills;
}

// An iteration is a minute of game time, without draw lists, as in a test or a hidden tab.
void OrdinaryPlay(benchmark::State& state) {
    Driver game(OrdinaryCity());
    const std::int64_t start = game.host.clock.Milliseconds();
    int minutes = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        if (!PlayMinute(game, minutes++)) return state.SkipWithError("the player is stuck");
    }
    state.counters["game_seconds"] = {(game.host.clock.Milliseconds() - start) / 1000.0, benchmark::Counter::kIsRate};
    state.counters["kills_a_minute"] = {EnemiesKilled(), benchmark::Counter::kAvgIterations};
}
BENCHMARK(OrdinaryPlay)->Unit(benchmark::kMillisecond)->Iterations(60);

// Everything that the process has from malloc, the library of clips and the fonts included, but for the two textures
// that the display fills.
double HeapMegabytes(const DrawList& list) {
    const auto heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd - list.glyphs->pixels.capacity() - list.pictures->pixels.capacity()) / 1e6;
}

// The same play for that many hours, drawn once a minute.
void HeapAfterHours(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        Driver game(OrdinaryCity());
        for (int minute = 0; minute < state.range() * 60; ++minute) {
            if (!PlayMinute(game, minute)) return state.SkipWithError("the player is stuck");
            state.counters["heap_MB"] = HeapMegabytes(game.GetApp().Draw());
        }
        state.counters["kills"] = EnemiesKilled();
    }
}
BENCHMARK(HeapAfterHours)->Unit(benchmark::kSecond)->Iterations(1)->Arg(1)->Arg(12)->Arg(24);

// App::Tick and App::Draw, with the pointer resting on the map. The frames that save are timed like the others, but
// their allocations are left out.
void FullBattleFrame(benchmark::State& state) {
    Driver game(FullBattle::City());
    const FullBattle battle;
    game.Hover(kCrossroads);
    const auto frame = [&game]() -> const DrawList& {
        game.Frames(1);
        return game.GetApp().Draw();
    };
    for (int i = 0; i < FullBattle::kWarmUpFrames + kMinute * game.GetApp().FrameRate(); ++i) frame();

    double allocations = 0;
    double quads = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const int writes = game.host.storage.writes;
        const std::int64_t before = AllocationsSoFar();
        quads += frame().quads.size();
        if (game.host.storage.writes == writes) allocations += AllocationsSoFar() - before;
        if (!battle.IsFull()) return state.SkipWithError("the battle is not full");
    }

    GlWindow window(GlWindow::Kind::Offscreen, Stage::kWidth, Stage::kHeight);
    window.Painter().Draw(frame());
    state.counters["draw_calls"] = window.Painter().DrawCalls();
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    state.counters["quads"] = {quads, benchmark::Counter::kAvgIterations};
}
// Last, because a graphics driver leaves megabytes on the heap.
BENCHMARK(FullBattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marrowick

BENCHMARK_MAIN();
