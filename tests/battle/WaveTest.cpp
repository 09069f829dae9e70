/*
 * Plays whole battles and checks spawning, winning, raids, opening scripts and the burst mode. A
 * SavedCity or a Fortress describes the save, a Battle built from it runs the game, and the tests
 * wait, spawn or click before reading the result. Battle::Field() and Saved() are reached without
 * going through the game object, so a Battle has to exist before they are used.
 */
#include "support/Battle.h"

namespace marrowick {
namespace {

using testing::HasSubstr;

TEST(Spawning, BeginsAfterThreeSecondsComesEveryTwoAndStopsAtTwelve) {
    Battle game{SavedCity()};
    game.Wait(2.4);
    EXPECT_EQ(Battle::Alive(), 0);
    game.Wait(0.2);
    EXPECT_EQ(Battle::Alive(), 1);
    game.Wait(4.1);
    EXPECT_EQ(Battle::Alive(), 3);
    // The waits add up to 6.7 before this one. At one enemy every two seconds, sixty more would
    // bring about thirty, so 12 shows the limit.
    game.Wait(60);
    EXPECT_EQ(Battle::Alive(), 12);
}

TEST(Waves, OfEachTypeAreWonByAStrongCityToTheirOwnMusic) {
    struct Case {
        int level;
        const char* music;
        int bosses;
        bool spawnsOn;
    };
    // Only the first entry names Case, because the loop deduces the list's element type from it
    // and bare braces give it none.
    for (const Case& c : {Case{5, "music_normal", 0, true}, {7, "music_raid", 0, false}, {9, "music_boss", 1, false}}) {
        Battle game(Battle::Fortress(30).Level(c.level));
        EXPECT_EQ(game.host.audio.track, c.music);
        ASSERT_TRUE(game.WaitUntil([&] { return Saved().GetLevel() == c.level + 1; }, 90)) << c.level;
        EXPECT_EQ(Battle::Field().GetEnemiesDefeated(), 30);
        game.Wait(10);
        EXPECT_EQ(Battle::Field().GetEnemiesDefeated() > 30, c.spawnsOn) << c.level;
        EXPECT_EQ(Saved().GetCountValue(12), c.bosses);
    }
}

TEST(Raids, StartAgainWhenOneGetsThrough) {
    Battle game(SavedCity().Level(2).Coins(0));
    game.Spawn().Hit(1e9, false);
    // This enemy is left unhurt on the field, so the zero below shows that a leak clears away the
    // others too.
    game.Spawn();
    game.LetThrough(game.Spawn());
    EXPECT_EQ(Battle::Alive(), 0);
    EXPECT_EQ(game.Text("txtRequired"), "0/30");
    EXPECT_EQ(game.host.audio.Count("sfx_wave_lose"), 1);
    EXPECT_TRUE(game.WaitUntil([] { return Battle::Alive() == 1; }, 3));
}

TEST(Raids, OnTheMobileEditionForgiveTheFirstLeakForAnAdvert) {
    Battle game(SavedCity().Level(2).Mobile());
    Enemy& leaked = game.Spawn();
    game.LetThrough(leaked);
    EXPECT_EQ(game.BattleState(), "pause");
    EXPECT_THAT(game.Text("txtMessage"), HasSubstr("continue your current wave"));
    EXPECT_FALSE(leaked.Hit(1e9, false));
    game.Click("message/btnOk");
    game.Wait(0.5);
    game.Click("genericMessage/btnOk");
    EXPECT_EQ(game.BattleState(), "play");
    // Nobody was killed here, so the one is the forgiven leak itself, counted towards the thirty.
    // The next leak sets the count back to 0.
    EXPECT_EQ(game.Text("txtRequired"), "1/30");

    game.LetThrough(game.Spawn());
    EXPECT_EQ(game.Text("txtRequired"), "0/30");
}

TEST(Waves, DoNotCountWhatWasSpawnedForAnotherLevel) {
    Battle game(SavedCity().Level(1));
    Battle::Field().EnemyDefeated(0);
    EXPECT_EQ(game.Text("txtRequired"), "0/30");
}

TEST(Waves, OpenWithTheScriptThatIsDue) {
    // The second string is a regular expression: an empty one demands that no script runs, and
    // [0-4] accepts whichever of five taunts comes up. Level(5, 4) has 5 as the highest level and
    // 4 as the current one, so going back to level 4 does not bring up the boss's introduction.
    const std::pair<SavedCity, std::string> cases[] = {
        {SavedCity().Unplayed("cinematic_intro"), "cinematic_intro"},
        {SavedCity().Unplayed("cinematic_intro").Mobile(), ""},
        {SavedCity().Level(2).Unplayed("cinematic_raid"), "cinematic_raid"},
        {SavedCity().Level(4).Unplayed("cinematic_boss_intro"), "cinematic_boss_intro"},
        {SavedCity().Level(5, 4).Unplayed("cinematic_boss_intro"), ""},
        {SavedCity().Level(4), ""},
        {SavedCity().Level(4).Global("bossCinematicsEnabled", "true"), "cinematic_boss_[0-4]"},
        {SavedCity().Archer(0, 10).Unplayed("cinematic_badge_instructions"), ""},
    };
    for (const auto& [city, script] : cases) {
        Battle game(city);
        EXPECT_THAT(game.Script(), testing::MatchesRegex("^" + script + "$"));
    }
}

TEST(Burst, RunsOnTheHighestLevelUntilOneGetsThroughAndReturnsToTheLevelBefore) {
    Battle game(Battle::Fortress(60).Level(37, 13));
    game.Click("btnPremium");
    EXPECT_EQ(game.host.audio.track, "music_burst");
    ASSERT_TRUE(game.WaitUntil([] { return Saved().BurstModeKills() == 35; }, 120));
    EXPECT_EQ(Saved().BurstModeLevel(), 4);
    Enemy& runner = game.Spawn();
    // The speed tells which level is in force: 37 gives 15 * 1.074 = 16.11, while the current
    // level 13 would give 15.39.
    EXPECT_THAT(runner.Speed(), About(15 * (1 + 37 / 500.0)));
    game.LetThrough(runner);
    EXPECT_EQ(Battle::Alive(), 0);
    EXPECT_FALSE(game.Visible("btnCloseBurst"));

    ASSERT_TRUE(game.WaitUntil([&] { return game.Reachable("btnContinue"); }, 4));
    EXPECT_EQ(game.Text("txtKills"), "35");
    Battle::Field().BurstModeComplete();  // a run ends once
    game.Wait(4);
    game.Click("btnContinue");
    game.Wait(4);
    EXPECT_EQ(game.BattleState(), "play");
    EXPECT_EQ(game.host.audio.track, "music_normal");
    EXPECT_EQ(Saved().GetCurrentLevel(), 13);
    EXPECT_THAT(game.Text("txtTimer"), testing::StartsWith("28:"));
}

TEST(Burst, IsGivenUpOnlyOnAYes) {
    Battle game(SavedCity().Level(3));
    game.Click("btnPremium");
    // Cancel has to come first: the run goes on after it, so btnCloseBurst is still there for the
    // second pass, which ends the run.
    for (const char* answer : {"btnCancel", "btnOk"}) {
        game.Wait(0.5);
        game.Click("btnCloseBurst");
        EXPECT_EQ(game.BattleState(), "pause");
        game.Click(answer);
        game.Wait(3.5);
        EXPECT_EQ(game.Visible("btnContinue"), answer == std::string("btnOk"));
    }
}

}  // namespace
}  // namespace marrowick
