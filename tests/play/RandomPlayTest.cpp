// MARROWICK_RANDOM_PLAY="FIRST_SEED SEEDS MINUTES" plays other and longer games than the few that are played by
// default.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "hosts/headless/devices/SavedCity.h"
#include "model/Model.h"
#include "platform/Format.h"
#include "play/Monkey.h"
#include "support/Battle.h"
#include "support/PatientPlayer.h"

namespace marrowick {
namespace {

// Played seconds between two checks of the menu. At 10 minutes the checks fall at 120, 240, 360,
// 480 and 600 seconds, and a setting below 2 minutes plays nothing.
constexpr double kSecondsBetweenRescues = 120;

// Index 0 is the first seed, 1 the number of seeds and 2 the minutes for each, so the default
// plays seeds 0 to 11 for ten minutes each.
int Setting(size_t index) {
    const char* given = std::getenv("MARROWICK_RANDOM_PLAY");
    return ToInt(ParseNumber(Split(given ? given : "0 12 10").at(index)).value());
}

// An empty save, a young city with every lesson still to come, a grown one, and one at the very end. A save checked
// the day as it was written.
Driver::Setup StartingPoint(int seed, bool mobile, std::optional<std::int64_t>& dailyChecked) {
    // Three seeds in a row share an age, while the test picks the device by seed % 3. Twelve
    // consecutive seeds therefore meet each age on each device: seed 7 is age 2, level 48.
    const int age = seed / 3 % 4;
    SavedCity city;
    const int level = std::array{0, 1, 48, 498}[age];
    // Gives 0, 11, 22 or 33 towers. The clamp lifts the young city's levels 1 to 3 to 9, and
    // lowers 500 to 499 in the last one.
    for (int slot = 0; slot < 11 * age; ++slot) {
        city.Tower(
            std::array{"TowerArcher", "TowerCannon", "TowerSlow", "TowerGold", "TowerAura", "TowerFreeze"}[slot % 6],
            slot, std::clamp(level + slot % 3, 9, 499));
    }
    city.Level(level).Palace(level + 3).Coins(5000 * std::pow(1.3, level)).Global("bossCinematicsEnabled", "true");
    for (const char* key : {"cinematic_raid", "cinematic_wave_complete", "cinematic_boss_intro",
                            "cinematic_boss_complete", "cinematic_burst_instructions", "cinematic_spell_instructions",
                            "cinematic_badge_instructions", "cinematic_rate_game", "golden_tree"}) {
        city.Unplayed(key);
    }
    // The city is copied into the setup, which outlives this call, but dailyChecked stays the
    // caller's variable and must live until the setup has run. At age 0 nothing is written and it
    // stays empty, meaning never.
    return [=, &dailyChecked](HeadlessHost& host) {
        if (age > 0) {
            city.WriteTo(host);
            dailyChecked = host.clock.Now().milliseconds;
        }
        host.device.mobile = mobile;
        host.seed = seed;
    };
}

// Opens the menu and then the settings, taking a reachable btnResetSave as proof, and goes back to
// the battle. Waits and clicks go through the monkey, so that rewards arriving meanwhile still
// enter its books.
testing::AssertionResult HudWorks(Driver& game, Monkey& monkey) {
    // The battle goes on meanwhile, and may well interrupt.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (!monkey.ReturnToPlay()) return testing::AssertionFailure() << "stuck at " << game.StateJson();
        monkey.Do([&] { game.Wait(0.6); });
        for (const char* control : {"btnMenu", "btnSettings"}) {
            monkey.Do([&] {
                // The character at index 3 is 'M' in btnMenu and 'S' in btnSettings: the menu
                // button is left alone when the settings button can already be reached.
                if (game.Reachable(control) && !(control[3] == 'M' && game.Reachable("btnSettings"))) {
                    game.Click(control);
                }
                game.Wait(0.6);
            });
        }
        if (!game.Reachable("btnResetSave")) continue;
        if (monkey.ReturnToPlay()) return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the menu does not answer at " << game.StateJson();
}

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, KeepsTheSaveSoundAndNeverStrandsThePlayer) {
    const int seed = GetParam();
    // Remainder 0 is the desktop at width 1024, 1 a phone at width 1700, and 2 the same phone with
    // the sandbox.
    const bool mobile = seed % 3 != 0;
    std::optional<std::int64_t> dailyChecked;
    Driver game(StartingPoint(seed, mobile, dailyChecked), {.width = mobile ? 1700 : 1024, .sandbox = seed % 3 == 2});
    Monkey monkey(game, seed, dailyChecked);
    int highest = 0;
    for (double rescue = kSecondsBetweenRescues; rescue <= Setting(2) * 60; rescue += kSecondsBetweenRescues) {
        while (monkey.SecondsPlayed() < rescue) {
            monkey.Act();
            ASSERT_TRUE(std::isfinite(game.Coins()) && game.Coins() >= 0) << game.Coins() << '\n' << monkey.Trail();
            // The level may fall only in an action that reset the game. Since highest is then set
            // to the new level, the rule starts afresh from there.
            ASSERT_GE(Model::Instance().GetLevel(), monkey.HasReset() ? 0 : highest) << monkey.Trail();
            highest = Model::Instance().GetLevel();
            game.GetApp().Draw();
        }
        ASSERT_TRUE(HudWorks(game, monkey)) << '\n' << monkey.Trail();
        // A fault in the books ends the test only here, up to one interval after the action that
        // caused it.
        ASSERT_FALSE(monkey.Fault()) << *monkey.Fault();
    }
    const Books& books = monkey.GetBooks();
    const FrontWatch::Counts& front = monkey.GetWatch().GetCounts();
    std::cout << Format(
        "seed {}: {:.0f} s played, {:.0f} s away paid, {} rewards offered, {} paid, {} too small to see, {} burst "
        "runs, {} ends "
        "under cover, {} under a video; {} looks, {} under a window, {} at the report, {} new days, {} offered in "
        "time\n",
        seed, monkey.SecondsPlayed(), books.SecondsAway(), books.Offered(), books.Paid(), books.Unmeasured(),
        books.Bursts(), monkey.CoveredEnds().ends, monkey.CoveredEnds().videos, front.looks, front.underWindow,
        front.reports, front.newDays, front.dailyInTime);
}

// The end of the range is exclusive, and each test is named after its seed.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(Setting(0), Setting(0) + Setting(1)),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace marrowick
