#include <cmath>

#include "platform/Format.h"
#include "support/Battle.h"
#include "support/PatientPlayer.h"

namespace marrowick {
namespace {

using testing::Contains;

// Clicks each control as soon as it can be reached.
void Press(Driver& game, std::initializer_list<const char*> controls) {
    for (const char* control : controls) {
        ASSERT_TRUE(game.WaitUntil([&] { return game.Reachable(control); }, 5)) << control;
        game.Wait(0.5);
        game.Click(control);
    }
}

struct Offer {
    const char* name;
    SavedCity city;
    void (*accept)(Battle& game);
    double coins = 0;
    bool (*rewarded)() = nullptr;
};

const Offer kOffers[] = {
    {"wave helper", SavedCity().Level(2),
     [](Battle& game) {
         game.LetThrough(game.Spawn());
         Press(game, {"message/btnOk"});
     },
     0, [] { return Battle::Field().GetEnemiesDefeated() == 1; }},
    {"extra coins", SavedCity().Level(4),
     [](Battle& game) {
         for (int kill = 0; kill < 30; ++kill) Battle::Field().EnemyDefeated(4);
         Press(game, {"message/btnOk"});
     },
     200 * std::pow(1.275, 4)},
    {"daily", SavedCity().Global("dailyReward", "-1").Global("dailyRewardTimestamp", "null"),
     [](Battle& game) { Press(game, {"btnDouble"}); }, 1000},
    {"unlock", SavedCity().Palace(24),
     [](Battle& game) {
         Saved().UpgradePalaceTower();
         Press(game, {"btnDouble"});
     },
     10000},
    {"burst double", SavedCity(),
     [](Battle& game) {
         Press(game, {"btnPremium"});
         Saved().EarnCoin(70);
         Press(game, {"btnCloseBurst", "message/btnOk", "btnDouble"});
     },
     140},
    {"burst cooldown", SavedCity(),
     [](Battle& game) {
         Saved().UseBurstStamina();
         Press(game, {"btnPremium", "btnReward"});
     },
     0, [] { return Saved().CanBurst(); }},
    {"video pack", SavedCity(),
     [](Battle& game) {
         Press(game, {"currencyPanel", "iap0"});
     },
     500, [] { return Saved().GetFreeCoinsTimeLeft() > 250; }},
    {"golden tree", SavedCity().Global("specialBuffWatched", R"({"$date":1})").Unplayed("golden_tree"),
     [](Battle& game) {
         game.Pinch(0.5, Game::kStageCentre);
         Press(game, {"specialBuff"});
     },
     200, [] { return Saved().HasCinematicPlayed("golden_tree"); }},
};

TEST(Adverts, EveryOfferPaysAfterItsVideoOrTheNoticeThatThereIsNone) {
    for (Offer offer : kOffers) {
        for (const bool sandbox : {true, false}) {
            SCOPED_TRACE(std::string(offer.name) + (sandbox ? " with the sandbox" : ""));
            Battle game(offer.city.Mobile(), {.sandbox = sandbox});
            const double before = game.Coins();
            offer.accept(game);
            game.Wait(1);
            EXPECT_EQ(sandbox ? game.sandbox.adverts.IsPlaying() : game.Reachable("genericMessage/btnOk"), true);
            game.Wait(3);
            ASSERT_TRUE(PatientPlayer(game).ReturnToPlay());
            game.Wait(7);
            EXPECT_NEAR(game.Coins() - before, offer.coins, 1e-6);
            EXPECT_TRUE(!offer.rewarded || offer.rewarded());
        }
    }
}

TEST(Adverts, PayForGoodEvenWhenAScriptHasStartedBeneathThem) {
    Battle game(SavedCity().Mobile().Level(4));
    Saved().ToggleBossCinematics();
    Press(game, {"btnPremium"});
    Saved().EarnCoin(70);
    Press(game, {"btnCloseBurst", "message/btnOk", "btnDouble", "genericMessage/btnOk"});
    ASSERT_THAT(game.Script(), testing::StartsWith("cinematic_boss_"));
    const double doubled = game.Coins();
    game.Kill();
    game.Launch();
    EXPECT_GE(game.Coins(), doubled);
}

TEST(Store, SellsEachPackForGood) {
    for (const auto& [pack, coins] : {std::pair{1, 10'000}, {2, 150'000}, {3, 500'000}}) {
        Battle game(SavedCity().Mobile().Level(1).Coins(0), {.sandbox = true});
        const double before = game.Coins();
        Press(game, {"currencyPanel", Format("iap{}", pack).c_str()});
        ASSERT_TRUE(game.WaitUntil([&] { return game.BattleState() == "play"; }, 5));
        EXPECT_THAT(game.Coins() - before, About(coins * 1.275));
        EXPECT_THAT(game.sandbox.games.events, Contains(Format("BoughtIAPPack{}", pack)));
        game.Kill();
        game.Launch();
        EXPECT_GE(game.Coins(), coins * 1.275);
    }
}

TEST(Store, PaysThePackThatWasBoughtEvenAfterAnotherPressAndTheWindowsEnd) {
    Battle game(SavedCity().Mobile(), {.sandbox = true});
    Press(game, {"currencyPanel"});
    game.Wait(0.6);
    const double before = game.Coins();
    // No time passes, so the store does not answer.
    for (const char* control : {"iap1", "iap3", "btnClose"}) {
        const Vector2 pixel = Stage::Current().ToScreen(game.Locate(control));
        game.GetApp().PressPointer(pixel);
        game.GetApp().ReleasePointer(pixel);
    }
    for (int frame = 0; frame < 20; ++frame) Stage::Current().AdvanceFrame();
    game.GetApp().RemovePointer();
    ASSERT_FALSE(game.Visible("iap1"));
    game.Wait(3);
    EXPECT_EQ(game.Coins() - before, 10'000);
    EXPECT_EQ(game.sandbox.store.charges, 1);
}

TEST(Store, StaysOpenAndPaysNothingWhenAPurchaseFailsOrThereIsNoStore) {
    for (const bool sandbox : {true, false}) {
        Battle game(SavedCity().Mobile(), {.sandbox = sandbox});
        if (sandbox) game.sandbox.store.purchaseFails = true;
        const double before = game.Coins();
        Press(game, {"currencyPanel", "iap2"});
        game.Wait(3);
        EXPECT_EQ(game.Coins(), before);
        EXPECT_EQ(game.Text("iap2/price_text") == "NULL", !sandbox);
    }
}

TEST(Store, MakesTheVideoPackWaitFiveMinutes) {
    Battle game(SavedCity().Mobile());
    Saved().FreeCoinsWatched();
    game.Stall(173);
    Press(game, {"currencyPanel", "iap0"});
    EXPECT_EQ(game.Text("iap0/cooldown"), "2:06");
    EXPECT_FALSE(game.Visible("genericMessage"));
    game.Stall(126);
    EXPECT_EQ(game.Text("iap0/cooldown"), "WATCH VIDEO");
}

TEST(BurstScore, IsKillsTimesTheHighestLevelAndGoesToTheGamesService) {
    Battle game(SavedCity().Mobile().Level(40, 3), {.sandbox = true});
    Press(game, {"btnPremium"});
    for (int kill = 0; kill < 250; ++kill) Battle::Field().EnemyDefeated(40);
    Press(game, {"btnCloseBurst", "message/btnOk"});
    game.Wait(3.5);
    EXPECT_EQ(game.Text("txtScore"), "10,000");
    EXPECT_THAT(game.sandbox.games.scores, testing::ElementsAre(10000));
    EXPECT_THAT(game.sandbox.games.events,
                testing::IsSupersetOf({"LevelStarted", "NewLevelSelected", "BurstModeStarted", "BurstModeComplete"}));
}

}  // namespace
}  // namespace marrowick
