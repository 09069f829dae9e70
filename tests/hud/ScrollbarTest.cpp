/*
 * Drives a scrollbar built from a small piece of markup, without a battle, by moving the pointer
 * and updating the bar by hand.
 */
#include <gtest/gtest.h>

#include "display/Scene.h"
#include "ui/kit/WindowScroll.h"

namespace marrowick {
namespace {

TEST(Scrollbar, FollowsADragToTheEndOfItsTrackAndStopsWhereverItIsReleased) {
    Scene scene(R"(<clip name="WindowScroll">
        <rect name="scrollbg" w="20" h="220"/><group name="scroll"><rect w="20" h="20"/></group></clip>)");
    WindowScroll& bar = scene.stage.AddChild(Create<WindowScroll>("WindowScroll"));
    bar.MoveTo({100, 300});
    const auto percentAt = [&](Vector2 pointer) {
        scene.stage.MovePointer(pointer);
        bar.Update(0);
        return bar.GetPercent();
    };
    scene.stage.PressPointer({100, 200});
    // The track of 220 less the knob of 20 leaves 200 to travel, so a drag of 50 gives 0.25.
    EXPECT_DOUBLE_EQ(percentAt({100, 250}), 0.25);
    EXPECT_DOUBLE_EQ(percentAt({500, 700}), 1);
    scene.stage.ReleasePointer({500, 700});
    EXPECT_DOUBLE_EQ(percentAt({100, 200}), 1);
}

}  // namespace
}  // namespace marrowick
