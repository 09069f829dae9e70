// The watch over the front sees each thing that it is there to see, and nothing in a battle that simply stands under
// a window or goes on after a return within the day.
#include <gmock/gmock.h>

#include "platform/StoreValue.h"
#include "play/FrontWatch.h"
#include "support/Battle.h"

namespace marrowick {
namespace {

using testing::HasSubstr;

void Nothing(Enemy&) {}
void MoveIt(Enemy& enemy) { enemy.MoveTo(enemy.Position() + Vector2{5, 0}); }
// As a writer of the HUD other than the front would.
void BringTheHudBack(Enemy&) { Battle::Field().Child("ui_topright").GotoAndPlay("in"); }

TEST(FrontWatch, SeesWhatMovesUnderAWindowAndNothingElse) {
    struct Case {
        const char* name;
        void (*wrong)(Enemy&);
        const char* fault;
    };
    const Case cases[] = {
        {"nothing", Nothing, ""},
        {"an enemy moved", MoveIt, "an enemy moved 5 under FreeCoinsWindowAnimation"},
        {"the HUD brought back", BringTheHudBack, "the HUD is shown beside FreeCoinsWindowAnimation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Battle game{SavedCity()};
        Enemy& walker = game.Spawn();
        FrontWatch watch(game);
        Battle::Field().FreeCoinsPressed();
        game.Wait(0.6);
        watch.Look();
        game.Wait(1);
        c.wrong(walker);
        game.Wait(0.5);
        watch.Look();
        EXPECT_EQ(watch.GetCounts().underWindow, 1);
        EXPECT_EQ(watch.Fault().has_value(), *c.fault != 0);
        EXPECT_THAT(watch.Fault().value_or(""), HasSubstr(c.fault));
    }
}

// What the disk says of the day's reward is what the watch goes by, so it is set there alone.
TEST(FrontWatch, ExpectsTheDaysRewardAfterAReturnOnlyOnceADayHasPassedSinceItsStamp) {
    for (const double hoursSince : {23.0, 25.0}) {
        SCOPED_TRACE(hoursSince);
        Battle game(SavedCity().Mobile());
        StoreValue settings = StoreValue::Parse(game.host.storage.texts["marrowick"]).value();
        const Date stamp{game.host.clock.Now().milliseconds - static_cast<std::int64_t>(hoursSince * 3'600'000)};
        settings["dailyRewardTimestamp"] = stamp;
        game.host.storage.texts["marrowick"] = settings.ToJson();
        FrontWatch watch(game);
        watch.Look();
        watch.Returned();
        watch.Look();
        EXPECT_EQ(watch.GetCounts().newDays, hoursSince > 24 ? 1 : 0);
        EXPECT_EQ(watch.Fault().has_value(), hoursSince > 24);
    }
}

}  // namespace
}  // namespace marrowick
