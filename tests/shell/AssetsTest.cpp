#include <gmock/gmock.h>

#include "display/Clip.h"
#include "hosts/headless/devices/SavedCity.h"
#include "hosts/headless/driver/Driver.h"

namespace marrowick {
namespace {

TEST(Assets, LackNoSpriteLabelClassOrGlyph) {
    for (const std::string& problem : Driver::Assets().Problems()) {
        ADD_FAILURE() << problem;
    }
}

// Also those that the game never asks for: a child or a label that a class misses would end the program.
TEST(Assets, GiveEveryClassTheChildrenThatItLooksFor) {
    Driver game(SavedCity().Archer(0));
    for (const auto& [name, clip] : Driver::Assets().Clips()) {
        // A second battle screen or root would take over the run, and the others need what only their place gives them.
        if (name == "Level" || name == "Root" || name.starts_with("UnlockReward") || name == "GeneralSpellButton") {
            continue;
        }
        EXPECT_EQ(Create(name)->ClipName(), name);
    }
}

TEST(FpsCounter, ReportsTheFramesOfEachSecond) {
    Driver game{SavedCity()};
    Stage::Current().AddChild(Create("FpsCounter")).SetVisible(true);
    for (int frame = 0; frame < 21; ++frame) game.Stall(0.05);
    EXPECT_EQ(game.Text("fps"), "FPS: 20");
}

}  // namespace
}  // namespace marrowick
