// Every offer of an advert and every purchase, played from the button to the reward.
#include "windows/Windows.h"

namespace marrowick {
namespace {

using testing::Contains;

// Rewards that grow with the level are expected as AtLevel(amount, kLevel). An offer whose city
// overrides the level has to pass its own, as ExtraCoins does with 4.
constexpr int kLevel = 10;

// The balance starts at 0, so the coins expected after an offer are the whole balance and not a
// difference.
SavedCity Town() { return SavedCity().Mobile().Level(kLevel).Coins(0); }

// The videos are loaded and the store is up.
struct Phone : Battle {
    // Without services there is neither a video nor a store, and the wait changes nothing about
    // that.
    Phone(const SavedCity& city, bool services) : Battle(city, {.sandbox = services}) { Wait(2); }
};

// One row of the advert test. The accept step ends with the click that asks for the video, and an
// offer that pays something other than coins has 0 here and proves its reward in the last step.
struct Offer {
    const char* name;
    SavedCity city;
    std::function<void(Battle&)> accept;
    double coins;                         // that the player has afterwards
    bool saved;                           // at once
    std::function<void(Battle&)> then{};  // what else to see, and to close
};

const Offer kOffers[] = {
    {"WaveHelper", Town().Level(2),
     [](Battle& game) {
         game.LetThrough(game.Spawn());
         game.Click("message/btnOk");
     },
     0, false, [](Battle& game) { EXPECT_EQ(game.Text("txtRequired"), "1/30"); }},
    {"ExtraCoins", Town().Level(4),
     [](Battle& game) {
         // Thirty defeats are reported straight to the field, which brings up the message without
         // a fight.
         for (int kill = 0; kill < 30; ++kill) Battle::Field().EnemyDefeated(4);
         game.Click("message/btnOk");
     },
     AtLevel(200, 4), true},
    {"Daily", OnDay(3, Town()), [](Battle& game) { game.Click("btnDouble"); }, AtLevel(2 * 2500, kLevel), true},
    {"Unlock", Town().Palace(19),
     [](Battle& game) {
         // The city stands at palace level 19, just short of an unlock worth 5000, which the video
         // doubles to 10,000.
         RaisePalace(game);
         game.Click("btnDouble");
     },
     2 * 5000, true},
    {"BurstDouble", Town(),
     [](Battle& game) {
         // The last argument is what the burst earned: 700 here, so 1400 after doubling.
         FinishBurst(game, 5, 700);
         game.Click("btnDouble");
     },
     2 * 700, true, [](Battle&) { EXPECT_FALSE(Saved().IsBurstActive()); }},
    {"BurstCooldown", Town(),
     [](Battle& game) {
         OpenBurstCooldown(game);
         game.Click("btnReward");
     },
     0, false, [](Battle&) { EXPECT_TRUE(Saved().CanBurst()); }},
    {"VideoPack", Town(),
     [](Battle& game) {
         Press(game, "currencyPanel");
         game.Click("iap0");
     },
     AtLevel(500, kLevel), true, [](Battle& game) { Press(game, "btnClose"); }},
    {"GoldenTree", Town().Global("specialBuffWatched", R"({"$date":1})").Unplayed("golden_tree"),
     [](Battle& game) {
         game.Pinch(0.5, Game::kStageCentre);
         game.Click("specialBuff");
     },
     AtLevel(200, kLevel), false,
     [](Battle& game) {
         Press(game, "btnGotIt");
         game.Wait(7);  // the coins bounce before they count
     }},
};

class AdvertOffers : public testing::TestWithParam<Offer> {};

// Runs one offer four times, each in a fresh game: with the video granted, dismissed, failed, and
// with no advert service at all. All four must end with the same balance.
TEST_P(AdvertOffers, PayOnceHoweverTheVideoEndsAndAlsoWithoutOne) {
    using Ending = SandboxAdverts::Ending;
    const Offer& offer = GetParam();
    const std::optional<Ending> endings[] = {Ending::Granted, Ending::Dismissed, Ending::Failed, std::nullopt};
    for (const std::optional<Ending>& ending : endings) {
        SCOPED_TRACE(ending ? Format("ending {}", static_cast<int>(*ending)) : "no advert service");
        Phone game(offer.city, ending.has_value());
        offer.accept(game);
        // Taken after the offer was accepted, so the check a second later shows that nothing is
        // paid while the video is still playing.
        const double before = game.Coins();
        game.Wait(1);
        EXPECT_EQ(game.sandbox.adverts.IsPlaying(), ending.has_value());
        EXPECT_EQ(game.Coins(), before);

        if (ending) game.sandbox.adverts.End(*ending);
        game.Wait(kOpening);
        // Some endings put a message in front of the reward, which has to be confirmed before the
        // balance is final.
        if (game.Visible("genericMessage")) Press(game, "genericMessage/btnOk");
        // This must run before the coins are compared, because GoldenTree waits in it for its
        // coins to arrive.
        if (offer.then) offer.then(game);
        EXPECT_THAT(game.Coins(), About(offer.coins));
        if (offer.saved) {
            EXPECT_THAT(CoinsOnDisk(game), About(offer.coins));
        }
        ExpectInPlay(game);
    }
}

// PrintToStringParamName names each test case through this function, which GoogleTest finds
// because it shares a namespace with Offer. The names must therefore be unique and made of
// letters, digits or underscores.
void PrintTo(const Offer& offer, std::ostream* out) { *out << offer.name; }

INSTANTIATE_TEST_SUITE_P(, AdvertOffers, testing::ValuesIn(kOffers), testing::PrintToStringParamName());

TEST(Adverts, PayForGoodEvenWhenAScriptHasStartedBeneathThem) {
    Battle game(Town().Level(4));
    // The boss cinematic has to be allowed to play, as it is the script that starts beneath the
    // message.
    Saved().ToggleBossCinematics();
    FinishBurst(game, 0, 70);
    Press(game, "btnDouble");
    game.Click("genericMessage/btnOk");
    ASSERT_THAT(game.Script(), testing::StartsWith("cinematic_boss_"));
    // The doubled 70 must be on the disk although the script is already running.
    EXPECT_EQ(CoinsOnDisk(game), 140);
}

// The battle stands in the frame in which the answer pays, so that nothing else pays with it, and goes on after it.
TEST(Adverts, HoldTheBattleThroughTheFrameInWhichTheirAnswerPays) {
    Phone game(Town().Palace(19), true);
    RaisePalace(game);
    const Enemy& walker = game.Spawn();
    game.Click("btnDouble");
    game.Wait(1);
    ASSERT_TRUE(game.sandbox.adverts.IsPlaying());
    // Noted during the video. One frame after it ends the coins are there and the walker has not
    // moved, though the battle state is "play" again; the second frame moves it.
    const Vector2 from = walker.Position();
    game.sandbox.adverts.End(SandboxAdverts::Ending::Granted);
    game.Frames(1);
    EXPECT_EQ(game.Coins(), 2 * 5000);
    EXPECT_EQ(walker.Position(), from);
    EXPECT_EQ(game.BattleState(), "play");
    game.Frames(1);
    EXPECT_NE(walker.Position(), from);
}

struct Pack {
    const char* button;
    const char* price;
    double coins;
    const char* event;
};

constexpr Pack kPacks[] = {{"iap1", "$0.99", 10'000, "BoughtIAPPack1"},
                           {"iap2", "$4.99", 150'000, "BoughtIAPPack2"},
                           {"iap3", "$9.99", 500'000, "BoughtIAPPack3"}};

TEST(Store, SellsEachPackAfterAFailedAttemptAndPaysItOnce) {
    for (const Pack& pack : kPacks) {
        SCOPED_TRACE(pack.button);
        Phone game(Town(), true);
        Press(game, "currencyPanel");
        EXPECT_EQ(game.Text(Format("{}/price_text", pack.button)), pack.price);
        game.sandbox.store.purchaseFails = true;
        Press(game, pack.button);
        EXPECT_EQ(game.Coins(), 0);

        game.sandbox.store.purchaseFails = false;
        // The button is worked harder than by a single press, yet one charge, one event and one
        // payment may result. The failed attempt before it must not count either.
        Hammer(game, pack.button);
        EXPECT_THAT(CoinsOnDisk(game), About(AtLevel(pack.coins, kLevel)));
        EXPECT_EQ(game.sandbox.store.charges, 1);
        // Nothing may stay owned once it is paid, or the pack could be credited again or not be
        // bought a second time.
        EXPECT_THAT(game.sandbox.store.owned, testing::IsEmpty());
        EXPECT_THAT(game.sandbox.games.events, Contains(pack.event).Times(1));
        ExpectInPlay(game);
    }
}

TEST(Store, SellsNothingOnADeviceWithoutOne) {
    Phone game(Town(), false);
    Press(game, "currencyPanel");
    // With no store to ask for a price, the label reads "NULL" and pressing the packs has no
    // effect.
    EXPECT_EQ(game.Text("iap2/price_text"), "NULL");
    for (const Pack& pack : kPacks) Press(game, pack.button);
    Press(game, "btnClose");
    EXPECT_EQ(game.Coins(), 0);
    ExpectInPlay(game);
}

TEST(Store, PaysASlowPurchaseAsQuotedAfterItsWindowHasGoneAndSellsNothingElseMeanwhile) {
    Phone game(Town(), true);
    game.sandbox.store.holdsPurchases = true;
    Press(game, "currencyPanel");
    Press(game, "iap1");
    // The first purchase is still held by the store, so this press and the later one on iap2 must
    // not start another; the single charge at the end proves it.
    Press(game, "iap3");
    Press(game, "btnClose");
    // Changing the level makes the two possible payments differ: the pack must pay for kLevel, at
    // which it was bought, and not for the level on show when the store answers.
    Press(game, "levelIcon0");
    ASSERT_NE(Saved().GetCurrentLevel(), kLevel);
    Press(game, "currencyPanel");
    Press(game, "iap2");
    Press(game, "btnClose");
    Battle::Calm();  // saving is blocked
    EXPECT_EQ(game.Coins(), 0);

    game.sandbox.store.ReleasePurchases();
    game.Wait(0.5);
    EXPECT_THAT(CoinsOnDisk(game), About(AtLevel(10'000, kLevel)));
    EXPECT_EQ(game.sandbox.store.charges, 1);
    EXPECT_THAT(game.sandbox.store.owned, testing::IsEmpty());
}

TEST(Store, TheVideoPackRestsForFiveMinutesAlsoOverARestart) {
    Phone game(Town(), true);
    Press(game, "currencyPanel");
    game.Click("iap0");
    game.Wait(4);
    EXPECT_THAT(game.sandbox.games.events, Contains("FreeGemsForVideo").Times(1));

    // Of the 300 seconds, 170 pass while the program is away, so fewer than 130 can be left.
    game.Restart(170);
    Battle::Field().OpenWindow("IAPWindowAnimation");
    game.Wait(kOpening);
    const int left = Saved().GetFreeCoinsTimeLeft();
    // These bounds also keep the clock text simple: the minute is 1 and the seconds have two
    // digits, so 95 left reads "1:35" without padding.
    ASSERT_THAT(left, testing::AllOf(testing::Gt(70), testing::Lt(120)));
    EXPECT_EQ(game.Text("cooldown"), Format("1:{}", left - 60));
    Press(game, "iap0");
    EXPECT_FALSE(game.sandbox.adverts.IsPlaying());

    game.Stall(left);
    EXPECT_EQ(game.Text("cooldown"), "WATCH VIDEO");
    Press(game, "iap0");
    EXPECT_TRUE(game.sandbox.adverts.IsPlaying());
}

TEST(Store, OnTheWebCentresThreePacksThatOnlyCloseIt) {
    Battle game(SavedCity().Coins(0));
    Battle::Field().OpenWindow("IAPWindowAnimation");
    game.Wait(kOpening);
    EXPECT_FALSE(game.Visible("iap0"));
    // Without the video pack the middle one of the three sits in the centre, with a gap of 30 to
    // its neighbour.
    EXPECT_NEAR(game.Locate("iap2").x, 512, 0.01);
    EXPECT_NEAR(game.Get("iap2").StageBounds().x - game.Get("iap1").StageBounds().Right(), 30, 0.01);
    EXPECT_EQ(game.Text("iap3/coins"), "500,000");
    // On the web a pack sells nothing, and pressing it has to close the window by itself, since
    // btnClose is not used before play is expected.
    Press(game, "iap3");
    EXPECT_EQ(game.Coins(), 0);
    ExpectInPlay(game);
}

}  // namespace
}  // namespace marrowick
