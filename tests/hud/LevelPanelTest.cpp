/*
 * Checks how kills turn into levels: the count towards the next one, the banners, the row of level
 * icons with its arrows, the boss reward and the burst run. Kills are reported straight to the
 * panel, so no enemy has to be fought, and the outcome is read from the panel, the saved city and
 * the counts. The highest level reached and the level being played are separate values, and most
 * tests turn on how they differ.
 */
#include "model/CountsManager.h"
#include "support/Battle.h"
#include "ui/hud/LevelPanel.h"

namespace marrowick {
namespace {

// Looked up anew on each call, because every Battle brings its own field and panel.
LevelPanel& Panel() { return Battle::Field().Child<LevelPanel>("levelPanel"); }

void Kill(int enemies) {
    for (int i = 0; i < enemies; ++i) Panel().EnemyDefeated();
}

// Gives an empty text while no banner is visible, so a stale label is not taken for a current one.
std::string_view Banner(Battle& game) {
    return game.Visible("waveComplete/text") ? game.Get<Clip>("waveComplete/text").CurrentLabel() : "";
}

TEST(LevelPanel, TheThirtiethKillUnlocksTheNextLevelAndFarmModeDecidesWhetherToMoveOn) {
    for (const bool farm : {true, false}) {
        Battle game(SavedCity().Level(5).Global("farmEnabled", farm ? "true" : "false"));
        Kill(29);
        EXPECT_EQ(game.Text("txtRequired"), "29/30");
        EXPECT_FALSE(game.Visible("levelIcon3"));
        Kill(1);
        game.Wait(0.5);
        EXPECT_EQ(Banner(game), "wave_complete");
        // The highest level rises to 6 either way. Farm mode keeps the played level at 5 and shows
        // the indicator in place of the kill count.
        EXPECT_EQ(Saved().GetLevel(), 6);
        EXPECT_EQ(Saved().GetCurrentLevel(), farm ? 5 : 6);
        EXPECT_EQ(game.Visible("indicator"), farm);
        EXPECT_EQ(game.Visible("txtRequired"), !farm);
    }
}

TEST(LevelPanel, WinningAnOlderLevelAfterARestartNeverLowersTheHighest) {
    Battle game(SavedCity().Level(6));
    Kill(30);
    game.Click("levelIcon1");
    ASSERT_EQ(Saved().GetCurrentLevel(), 5);
    game.Wait(3);
    // This wins level 5 while 7 is already reached, so both the saved level and the count must
    // stay at 7.
    Kill(30);
    EXPECT_EQ(Banner(game), "wave_complete");
    EXPECT_EQ(Saved().GetLevel(), 7);
    EXPECT_EQ(CountsManager::Instance().GetCount(CountsManager::COUNT_LEVEL_REACHED), 7);

    game.Click("levelIcon4");
    EXPECT_EQ(Banner(game), "raid_incoming");
    Kill(30);
    // Only a win on the highest level raises it, so 8 shows that the icon had led back to level 7.
    EXPECT_EQ(Saved().GetLevel(), 8);
}

TEST(LevelPanel, TheArrowsBrowseTheReachedLevelsWithoutSelecting) {
    Battle game(SavedCity().Level(3, 1));
    // More presses than there are levels in either direction: browsing stops at 0 and at the
    // highest level, 3, where the icon beyond is hidden.
    for (int i = 0; i < 3; ++i) game.Click("leftArrow");
    EXPECT_EQ(game.Text("levelIcon2/txtLevel"), "0");
    EXPECT_FALSE(game.Visible("levelIcon1"));
    for (int i = 0; i < 5; ++i) game.Click("rightArrow");
    EXPECT_EQ(game.Text("levelIcon2/txtLevel"), "3");
    EXPECT_FALSE(game.Visible("levelIcon3"));
    EXPECT_EQ(Saved().GetCurrentLevel(), 1);
}

TEST(LevelPanel, TheLastLevelCountsAsReachedAndUnlocksNothing) {
    Battle game(SavedCity().Level(499));
    // One kill more than the level needs, to go past the win as well. The count is one above the
    // won level, so it reaches 500 while the saved level stays at 499.
    Kill(31);
    EXPECT_EQ(Saved().GetLevel(), 499);
    EXPECT_EQ(CountsManager::Instance().GetCount(CountsManager::COUNT_LEVEL_REACHED), 500);
}

TEST(LevelPanel, ABossWinOnAPhoneOffersCoinsThatOnlyAWatchedAdvertPays) {
    for (const bool watch : {true, false}) {
        Battle game(SavedCity().Mobile().Level(4).Coins(0), {.sandbox = true});
        game.Wait(2);
        Kill(30);
        game.Wait(0.5);
        EXPECT_EQ(game.Text("txtMessage"), "Watch a quick ad to earn 528 extra coins?");
        EXPECT_EQ(game.BattleState(), "pause");
        game.Click(watch ? "btnOk" : "btnCancel");
        game.Wait(4);
        EXPECT_EQ(game.BattleState(), "play");
        // The message names whole coins while the sum paid may have a fraction, so anything from
        // 527.9 to 529.1 passes.
        EXPECT_NEAR(game.Coins(), watch ? 528.5 : 0, 0.6);
    }
}

TEST(LevelPanel, ABurstRunHidesTheSelectorAndRisesEveryElevenKills) {
    Battle game{SavedCity()};
    game.Click("btnPremium");
    const int firstWave = Saved().BurstModeLevel();
    for (int kill = 1; kill <= 23; ++kill) {
        Panel().BurstModeEnemyDefeated();
        // Whole division gives the steps: the wave rises at kills 11 and 22, so 23 kills end two
        // waves up.
        EXPECT_EQ(Saved().BurstModeLevel(), firstWave + kill / 11);
    }
    EXPECT_EQ(game.Text("txtRequired"), "23");
    EXPECT_EQ(Banner(game), "burst_start");
    EXPECT_FALSE(game.Visible("leftArrow"));
    EXPECT_TRUE(game.Reachable("btnCloseBurst"));
}

}  // namespace
}  // namespace marrowick
