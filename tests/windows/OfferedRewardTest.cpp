// A reward that has been offered is paid exactly once, however the program ends: it is offered again at the next
// start, or it is in the balance already.
#include <limits>

#include "support/PatientPlayer.h"
#include "windows/Windows.h"

namespace marrowick {
namespace {

constexpr double kHour = 3600;
constexpr double kVideo = SandboxAdverts::kPlayMilliseconds / 1000.0;
constexpr double kFrameAway = 0.05;  // seconds away: the battle screen pays as it is built, a frame before it is seen

// Where the player is when the program ends.
struct Moment {
    const char* name;
    void (*reach)(Driver&);
    double paidBefore;  // coins in the balance by then, as a multiple of the reward
};

void LookAtIt(Driver&) {}
void Claim(Driver& game) { Hammer(game, "btnClaim"); }
void WatchingTheVideo(Driver& game) {
    game.Click("btnDouble");
    game.Wait(kVideo / 2);
    ASSERT_TRUE(game.sandbox.adverts.IsPlaying());
}
void AfterTheVideo(Driver& game) {
    game.Click("btnDouble");
    game.Wait(kVideo + kOpening);
}

constexpr Moment kMoments[] = {
    {"with the window open", LookAtIt, 0},
    {"during the video that doubles it", WatchingTheVideo, 0},
    {"after the video", AfterTheVideo, 2},
    {"after the claim", Claim, 1},
};

// Closing the window or killing the program.
void End(Driver& game, bool kill) { kill ? game.Kill() : game.Quit(); }

// The seconds between the last play that reached the disk and now.
double SecondsSinceTheSavedPlay(Driver& game) {
    const StoreValue city = StoreValue::Parse(game.host.storage.texts["marrowick-standard"]).value_or(StoreValue());
    const std::optional<Date> played = city.Get("lastTimeUTCSeconds").AsDate();
    return played ? static_cast<double>(game.host.clock.Now().milliseconds - played->milliseconds) / 1000 : 0;
}

// Starts again, claims what is offered again, and answers the balance without what the start paid for the time away,
// give or take a frame.
double ClaimAnythingOfferedAgain(Driver& game, double perSecondAway) {
    game.Launch();
    const double away = SecondsSinceTheSavedPlay(game);
    game.Wait(kOpening);
    if (game.Visible("btnClaim")) Claim(game);
    EXPECT_TRUE(PatientPlayer(game).ReturnToPlay());
    return game.Coins() - away * perSecondAway;
}

TEST(DailyReward, IsPaidOnceWheneverTheProgramEndsAndTheStreakGoesOn) {
    for (const Moment& moment : kMoments) {
        for (const bool kill : {false, true}) {
            SCOPED_TRACE(Format("{} {}", kill ? "killed" : "closed", moment.name));
            Battle game(OnDay(2, SavedCity().Coins(0)), {.sandbox = true});
            game.Wait(2);  // for a video to be ready
            ASSERT_TRUE(game.Visible("btnClaim"));
            moment.reach(game);
            EXPECT_EQ(game.Coins(), moment.paidBefore * 1000);
            End(game, kill);
            EXPECT_NEAR(ClaimAnythingOfferedAgain(game, 1), std::max(moment.paidBefore, 1.0) * 1000, kFrameAway);

            game.Restart(25 * kHour);
            game.Wait(kOpening);
            EXPECT_EQ(game.Get<Clip>("reward2").CurrentLabel(), "selected");
            const double before = game.Coins();
            Claim(game);
            EXPECT_EQ(game.Coins() - before, 2500);
        }
    }
}

// The offer goes to the disk with the city, and the day after it with the settings: a kill may come between.
TEST(DailyReward, OfferedWhereOnlyTheCityReachedTheDiskIsOfferedForThatDayOnce) {
    const Date anHourAgo{VirtualClock().Now().milliseconds - 3'600'000};
    Battle game(OnDay(2, SavedCity().Coins(0))
                    .Slot("offeredRewards", Format(R"({{"daily":{{"day":1,"coins":1000,"stamp":{}}}}})",
                                                   StoreValue(anHourAgo).ToJson())));
    EXPECT_EQ(game.Coins(), 0);
    EXPECT_EQ(game.Get<Clip>("reward1").CurrentLabel(), "selected");
    Claim(game);
    EXPECT_EQ(game.Coins(), 1000);
    game.Restart(22 * kHour);
    EXPECT_FALSE(game.Visible("btnClaim"));
    game.Restart(2 * kHour);
    EXPECT_EQ(game.Get<Clip>("reward2").CurrentLabel(), "selected");
}

// A new day with the streak at its start is still a new day.
TEST(DailyReward, ComesToAPlayerWhoComesBackEveryThirdDay) {
    Battle game(OnDay(1, SavedCity().Coins(0)));
    for (int visit = 1; visit <= 3; ++visit) {
        if (visit > 1) game.Restart(3 * 24 * kHour);
        game.Wait(kOpening);
        ASSERT_TRUE(game.Visible("btnClaim")) << "visit " << visit;
        EXPECT_EQ(game.Get<Clip>("reward0").CurrentLabel(), "selected");
        const double before = game.Coins();
        Claim(game);
        EXPECT_EQ(game.Coins() - before, 500);
    }
    game.Restart(kHour);
    EXPECT_FALSE(game.Visible("btnClaim"));
}

TEST(UnlockReward, IsPaidOnceWheneverTheProgramEnds) {
    const Moment beforeTheWindow{"before the window has come", [](Driver&) {}, 0};
    for (const Moment& moment : {beforeTheWindow, kMoments[0], kMoments[1], kMoments[2], kMoments[3]}) {
        for (const bool kill : {false, true}) {
            SCOPED_TRACE(Format("{} {}", kill ? "killed" : "closed", moment.name));
            Battle game(SavedCity().Mobile().Level(10).Palace(9).Coins(0), {.sandbox = true});
            game.Wait(2);
            Saved().UpgradePalaceTower();
            GameRun::Current().Settle();
            if (moment.reach != beforeTheWindow.reach) {
                game.Wait(kOpening);
                ASSERT_EQ(game.Text("window/txtTitle"), "SLOW TOWER");
                moment.reach(game);
            }
            EXPECT_EQ(game.Coins(), moment.paidBefore * 500);
            End(game, kill);
            EXPECT_NEAR(ClaimAnythingOfferedAgain(game, std::pow(1.125, 10)), std::max(moment.paidBefore, 1.0) * 500,
                        kFrameAway * std::pow(1.125, 10));
            game.Restart();
            game.Wait(kOpening);
            EXPECT_FALSE(game.Visible("btnClaim"));
        }
    }
}

// Only what was passed last between two frames is offered, as it was announced.
TEST(UnlockReward, OfTwoReachedAtOnceOffersTheLastAlsoAfterARestart) {
    Battle game(SavedCity().Level(10).Palace(8).Coins(0));
    for (int upgrade = 0; upgrade < 3; ++upgrade) Saved().UpgradePalaceTower();
    GameRun::Current().Settle();
    game.Kill();
    game.Launch();
    game.Wait(kOpening);
    EXPECT_EQ(game.Text("window/txtTitle"), "SLOW TOWER");
    const double before = game.Coins();
    Claim(game);
    EXPECT_NEAR(game.Coins() - before, 500, 1e-9);
}

// The developer key raises the palace past the next unlock while the window of the last one is still open.
TEST(UnlockReward, PassedWhileTheLastOneIsOnShowIsPaidToo) {
    Driver game(SavedCity().Palace(4).Coins(1000));
    game.Wait(2);
    game.Key('G');
    game.Wait(1.5);
    ASSERT_EQ(game.Text("window/txtTitle"), "CORWEN'S FURY");
    for (int upgrade = 0; upgrade < 5; ++upgrade) {
        game.Key('G');
        game.Wait(0.3);
    }
    for (int window = 0; window < 3 && game.Visible("btnClaim"); ++window) Claim(game);
    EXPECT_FALSE(game.Visible("btnClaim"));
    EXPECT_EQ(game.Coins(), 1000 + 500 + 500);
    game.Restart();
    game.Wait(kOpening);
    EXPECT_FALSE(game.Visible("btnClaim"));
}

// Nothing saves under the window, and the cooldown that the run spent is on the disk already.
TEST(BurstRun, KeepsItsCoinsWhenTheProgramIsKilledUnderItsResult) {
    Driver game(Battle::Fortress(9).Level(3));
    game.Wait(1);
    game.Click("btnPremium");
    game.Wait(20);
    game.Click("btnCloseBurst");
    game.Wait(1);
    game.Click("message/btnOk");
    game.Wait(4);
    ASSERT_TRUE(game.Visible("btnContinue"));
    const double coins = game.Coins();
    ASSERT_GT(coins, 600);
    game.Kill();
    const StoreValue city = StoreValue::Parse(game.host.storage.texts["marrowick-standard"]).value_or(StoreValue());
    EXPECT_EQ(city.Get("coins").AsNumber(), coins);
}

// A hand-edited offer as large as a number can be.
TEST(DailyReward, ThatWouldPassTheLargestNumberLeavesTheLargestBalance) {
    Battle game(OnDay(2, SavedCity().Coins(1.5e308))
                    .Slot("offeredRewards", Format(R"({{"daily":{{"day":1,"coins":1.5e308,"stamp":{}}}}})",
                                                   StoreValue(VirtualClock().Now()).ToJson())));
    ASSERT_TRUE(game.Visible("btnClaim"));
    Claim(game);
    EXPECT_EQ(game.Coins(), std::numeric_limits<double>::max());
    const std::optional<StoreValue> state = StoreValue::Parse(game.StateJson());
    ASSERT_TRUE(state) << game.StateJson();
    EXPECT_EQ(state->Get("coins").AsNumber(), std::numeric_limits<double>::max());
    game.Restart();
    EXPECT_EQ(game.Coins(), std::numeric_limits<double>::max());
}

// Each costs only the offer; the rest of the save, and an offer beside it, are kept.
TEST(OfferedRewards, ThatAreImpossibleCountAsMissing) {
    const char* damaged[] = {
        R"({"daily":{"day":1,"coins":-5}})",
        R"({"daily":{"day":5,"coins":1000}})",
        R"({"daily":{"day":-1,"coins":1000}})",
        R"({"daily":{"day":2.5,"coins":1000}})",
        R"({"daily":{"day":1,"coins":"1000"}})",
        R"({"daily":[1,1000]})",
        R"({"unlock":11})",
        R"({"unlock":50})",
        R"({"unlock":"10"})",
        R"({"unlock":10.5})",
        R"({"daily":{"coins":1000},"unlock":10})",
        R"(12)",
    };
    for (const char* offers : damaged) {
        SCOPED_TRACE(offers);
        Battle game(SavedCity().Mobile().Level(10).Palace(10).Coins(7).Slot("offeredRewards", offers));
        const bool unlockKept = std::string_view(offers).ends_with(R"("unlock":10})");
        EXPECT_EQ(game.Visible("btnClaim"), unlockKept);
        if (unlockKept) Claim(game);
        EXPECT_EQ(game.Coins(), unlockKept ? 507 : 7);
        EXPECT_EQ(Saved().GetPalaceTowerLevel(), 10);
        EXPECT_EQ(Saved().GetDailyReward(), 0);
    }
}

}  // namespace
}  // namespace marrowick
