/*
 * Drives the service facade through a phone whose store, games service and social network are
 * sandbox doubles, and judges it by callbacks, recorded calls, coins and packs still owned. A
 * purchase starts with BuyItem, reports its result some frames later, and is consumed once its
 * coins are written, so a pack still in the store's owned list is one not yet paid out in full.
 * The tests break that path at different points: by frame count, by kill, by a full disk or by a
 * failing store. The Facade tests cover start-up, the leaderboard and the web edition.
 */
#include <gmock/gmock.h>

#include "Phone.h"
#include "model/Model.h"
#include "platform/Format.h"
#include "platform/Settings.h"
#include "services/GoogleAPI.h"
#include "services/TesselController.h"

namespace marrowick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kFailed = GoogleAPI::TRANSACTION_FAILED;
constexpr int kSuccess = GoogleAPI::TRANSACTION_SUCCESS;

GoogleAPI& Services() { return GoogleAPI::Instance(); }

// Buys as the coin store does; a pack is worth a thousand coins for each step of its index.
struct Shop : Mortal {
    // The callback is bound to this Shop by Guarded, so it does not run once the Shop is gone.
    // Coins are earned and saved inside it, before it returns, because the pack is consumed
    // afterwards on the strength of that save.
    void Buy(int item) {
        Services().BuyItem(item, Guarded([this, item](int result) {
                               results.push_back(result);
                               if (result != kSuccess) return;
                               Model::Instance().EarnCoin(1000 * item);
                               Model::Instance().Save(true);
                           }));
    }

    std::vector<int> results;
};

// The loading screen is enough for the store, and earns no coins.
struct Packs : testing::Test {
    // Kills the app rather than quitting it, so only what was already written survives into the
    // next run. The five frames give the store time to come up.
    void Relaunch() {
        phone.Kill();
        phone.Launch();
        phone.Frames(5);
    }
    void Buy(int item) {
        shop.Buy(item);
        phone.Frames(5);
    }
    double Gain() const { return phone.Coins() - coinsAtFirst; }

    // Members are initialised in this order, so phone must stay first: store refers into it, and
    // coinsAtFirst reads its coins.
    Phone phone{{.start = false, .sandbox = true}};
    SandboxStore& store = phone.sandbox.store;
    const double coinsAtFirst = phone.Coins();
    Shop shop;
};

TEST_F(Packs, HaveNoPricesAndAreNotSoldUntilTheStoreIsUp) {
    // Without a price in the store, item 3 stays "NULL" below even when the store is up.
    store.prices.erase("coinpack3");
    EXPECT_EQ(Services().GetPriceForItem(1), "NULL");
    shop.Buy(1);
    // No frame has run since the purchase, so a refusal is reported at once, from within BuyItem.
    EXPECT_THAT(shop.results, ElementsAre(kFailed));

    phone.Frames(2);
    std::vector<std::string> prices;
    // Items 0 and 4 lie just outside the three packs, and must give "NULL" and a refusal rather
    // than reach the store.
    for (int item = 0; item <= 4; ++item) prices.push_back(Services().GetPriceForItem(item));
    EXPECT_THAT(prices, ElementsAre("NULL", "$0.99", "$4.99", "NULL", "NULL"));
    shop.Buy(0);
    shop.Buy(4);
    EXPECT_THAT(shop.results, ElementsAre(kFailed, kFailed, kFailed));

    store.initialiseFails = true;
    Relaunch();
    shop.Buy(1);
    EXPECT_THAT(shop.results, ElementsAre(kFailed, kFailed, kFailed, kFailed));
    EXPECT_EQ(store.charges, 0);
}

TEST_F(Packs, SellAgainAndAgainAndPayNothingForAFailure) {
    phone.Frames(2);
    for (const int item : {1, 2, 3, 3}) Buy(item);
    store.purchaseFails = true;
    Buy(2);
    EXPECT_THAT(shop.results, ElementsAre(kSuccess, kSuccess, kSuccess, kSuccess, kFailed));
    EXPECT_EQ(store.charges, 4);
    EXPECT_THAT(store.owned, IsEmpty());
    // The packs that succeed are worth 1 + 2 + 3 + 3 = 9 steps, hence 9000 coins; the failed one
    // adds neither coins nor a charge.
    EXPECT_EQ(Gain(), 9000);
}

TEST_F(Packs, APackIsNeverLostWheneverTheAppDies) {
    // Each round kills the app one frame later into the purchase, from 0 to 4 frames. If the pack
    // is found owned, pressing it again must pay it without a second charge, so the charges grow
    // by one a round.
    for (int frames = 0; frames < 5; ++frames) {
        SCOPED_TRACE(frames);
        Relaunch();
        const double before = phone.Coins();
        shop.Buy(2);
        phone.Frames(frames);
        Relaunch();
        if (store.Owns("coinpack2")) Buy(2);
        // A lower bound, since a kill after the coins are saved but before the pack is consumed
        // lets it pay twice: 4000 instead of 2000.
        EXPECT_GE(phone.Coins() - before, 2000);
        EXPECT_EQ(store.charges, frames + 1);
        EXPECT_THAT(store.owned, IsEmpty());
    }
}

TEST_F(Packs, APackFoundOwnedOutlastsOtherPurchasesAndPaysWhenPressed) {
    store.owned = {"coinpack3"};
    Relaunch();
    Buy(1);
    EXPECT_THAT(store.owned, ElementsAre("coinpack3"));
    Buy(3);
    // Pack 1 is bought for 1000 and pack 3, already owned, pays 3000 without a charge, so the
    // single charge below is for pack 1.
    EXPECT_EQ(Gain(), 4000);
    EXPECT_EQ(store.charges, 1);
    EXPECT_THAT(store.owned, IsEmpty());
}

TEST_F(Packs, APackStaysOwnedWhenItsWindowHasGoneOrItsPurchaseWasReplaced) {
    phone.Frames(2);
    // The temporary Shop dies at the end of this statement, before a frame has run, so nobody is
    // left to earn the coins and the pack must not be consumed.
    Shop().Buy(1);
    phone.Frames(5);
    EXPECT_THAT(store.owned, ElementsAre("coinpack1"));

    // No frame runs before the next purchase takes this one's place. The single result is
    // therefore that of pack 3, while pack 2 goes through in the store and stays owned.
    shop.Buy(2);
    store.purchaseFails = true;
    Buy(3);
    EXPECT_THAT(shop.results, ElementsAre(kFailed));
    EXPECT_THAT(store.owned, ElementsAre("coinpack1", "coinpack2"));
}

TEST_F(Packs, APackStaysOwnedWhileItsCoinsCannotBeWritten) {
    phone.Frames(2);
    phone.host.storage.full = true;
    Buy(1);
    phone.host.storage.full = false;
    Relaunch();
    // The coins existed only in memory, so the relaunch loses them; the pack that is still owned
    // is what can pay them later.
    EXPECT_EQ(Gain(), 0);
    EXPECT_THAT(store.owned, ElementsAre("coinpack1"));
}

TEST_F(Packs, AFailedConsumeIsMadeUpAfterTheNextPurchase) {
    phone.Frames(2);
    store.consumeFails = true;
    Buy(1);
    EXPECT_THAT(store.owned, ElementsAre("coinpack1"));
    store.consumeFails = false;
    // This purchase consumes both packs: its own, and the first one, whose consume failed.
    Buy(2);
    EXPECT_THAT(store.owned, IsEmpty());
}

TEST(Facade, SetsUpTrackingAndTheStoreOnlyWhereTheSocialNetworkIs) {
    Phone phone({.start = false, .sandbox = true});
    std::vector<std::string>& calls = phone.sandbox.games.calls;
    EXPECT_THAT(calls, ElementsAre("promptUserToSignInOnStartup(true)", "start(none)",
                                   Format(R"(InitialiseTracking("{}", 30))", settings::TRACKING_ID),
                                   R"(TrackGameEvent("GameStarted"))"));
    EXPECT_EQ(phone.sandbox.social.applicationId, settings::SOCIAL_APP_ID);

    // Leaves only the second start's calls to compare. Without the social network, tracking is not
    // initialised and the store gives no prices.
    calls.clear();
    phone.sandbox.social.installed = false;
    phone.Restart();
    phone.Frames(5);
    EXPECT_THAT(calls,
                ElementsAre("promptUserToSignInOnStartup(true)", "start(none)", R"(TrackGameEvent("GameStarted"))"));
    EXPECT_EQ(Services().GetPriceForItem(1), "NULL");
}

TEST(Facade, TheLeaderboardNeedsASignInAndReportsItsClosingOnce) {
    Phone phone({.start = false, .sandbox = true});
    SandboxGames& games = phone.sandbox.games;
    games.signInSucceeds = false;
    phone.Frames(1);
    games.signInSucceeds = true;
    int closings = 0;
    // Sent while signed out, so 99 does not appear on the board below, which lists only 12 and 7.
    Services().SubmitScore(99);
    // While signed out, this request brings about a sign-in instead of the leaderboard, which has
    // to be asked for again.
    Services().ShowLeaderboard([&] { ++closings; });
    phone.Frames(1);
    EXPECT_FALSE(games.IsLeaderboardShown());
    EXPECT_TRUE(Services().IsConnected());

    for (const double score : {7, 12}) Services().SubmitScore(score);
    Services().ShowLeaderboard([&] { ++closings; });
    EXPECT_EQ(phone.Text("txtCoverBody"), "1.  12\n2.  7\n");
    phone.Click("btnCloseLeaderboard");
    // Both requests share this counter, so 1 means that just one of their callbacks ran; the
    // repeated notice below must not run it again.
    EXPECT_EQ(closings, 1);
    games.Notify("WINDOW_CLOSED");
    phone.Frames(1);
    EXPECT_EQ(closings, 1);
}

TEST(Facade, TheWebEditionTouchesNoService) {
    Driver game(SavedCity(), {.sandbox = true});
    TesselController::Instance().ReportGameEventWithValue("BossWaveComplete", "Wave", 4);
    Services().ShowLeaderboard();
    Services().SubmitScore(1);
    Services().SendFacebookEvent();
    // Time for a call that was put off to show itself before the records are checked for
    // emptiness.
    game.Wait(3);
    Shop shop;
    shop.Buy(1);
    EXPECT_THAT(shop.results, ElementsAre(kFailed));
    EXPECT_EQ(Services().GetPriceForItem(1), "NULL");
    EXPECT_THAT(game.sandbox.games.calls, IsEmpty());
    EXPECT_THAT(game.sandbox.adverts.calls, IsEmpty());
}

}  // namespace
}  // namespace marrowick
