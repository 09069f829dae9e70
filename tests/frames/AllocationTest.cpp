/*
 * Plays the fullest battle for a minute and requires that a frame with its drawing allocates
 * nothing unless it saves. The same check runs for the web and for mobile, each with a tower
 * selected.
 */
#include <gtest/gtest.h>

#include "hosts/headless/driver/Driver.h"
#include "scene/Allocations.h"
#include "scene/FullBattle.h"

namespace marrowick {
namespace {

constexpr int kMinute = 1800;  // frames

void ExpectOnlySavesToAllocate(const SavedCity& city, const char* selectedTower) {
    Driver game(city);
    game.Wait(1);
    game.Click(selectedTower);
    const FullBattle battle;
    const auto allocationsOfAFrame = [&game] {
        const std::int64_t before = AllocationsSoFar();
        game.Frames(1);
        game.GetApp().Draw();
        return AllocationsSoFar() - before;
    };
    // Lists grow to their size, and each glyph is rasterised when it is first seen.
    ASSERT_GT(allocationsOfAFrame(), 0);
    // Passes the warm-up and another minute unmeasured, so that first-time growth is over.
    for (int frame = 0; frame < FullBattle::kWarmUpFrames + kMinute; ++frame) allocationsOfAFrame();

    int saves = 0;
    for (int frame = 0; frame < kMinute; ++frame) {
        const int writes = game.host.storage.writes;
        const std::int64_t allocations = allocationsOfAFrame();
        // A frame is excused only if the count of writes rose during it.
        const bool saved = game.host.storage.writes != writes;
        saves += saved;
        // In a battle that had thinned out, a count of zero would prove little.
        ASSERT_TRUE(battle.IsFull());
        ASSERT_TRUE(saved || allocations == 0) << allocations << " allocations in frame " << frame;
    }
    // Keeps saves rare, so that the excuse cannot cover many frames.
    EXPECT_LT(saves, 5);
}

TEST(FullestBattle, AllocatesOnlyToSaveOnTheWeb) { ExpectOnlySavesToAllocate(FullBattle::City(), "towerClick0"); }

TEST(FullestBattle, AllocatesOnlyToSaveOnMobile) {
    ExpectOnlySavesToAllocate(FullBattle::City().Mobile(), "towerPalace");
}

}  // namespace
}  // namespace marrowick
