#include <gmock/gmock.h>

#include <set>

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
    // A second one of these would take over the run.
    const std::set<std::string_view> unique{"Level", "Root"};
    // These, like the unlock rewards, need what only their place gives them.
    const std::set<std::string_view> placed{"GeneralSpellButton", "TowerPanelIconEmpty"};
    for (const auto& [name, clip] : Driver::Assets().Clips()) {
        if (unique.contains(name) || placed.contains(name) || name.starts_with("UnlockReward")) continue;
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
