/*
 * Exercises the battle screen as a whole: its pause and cinematic states, saving, resetting, long
 * stalls, coins on their way to the counter, the camera, keys, clouds and the golden tree. Most
 * tests start from a saved city, act through the pointer, the keys or the level itself, and then
 * read coins, positions or the state back. Several repeat one scenario for the web and the mobile
 * edition, or with and without a script, because the same input must have different effects there.
 */
#include <cmath>

#include "battle/entities/Coin.h"
#include "support/Battle.h"
#include "ui/kit/WindowAnimation.h"

namespace marrowick {
namespace {

TEST(States, APauseReturnsToWhatItLeftAndOnlyScriptsBlockSaving) {
    Battle game{SavedCity()};
    Level& level = Battle::Field();
    level.PlayCinematic("cinematic_boss_0");
    // A second script does not push out the one that is playing, so the name stays that of the
    // first.
    level.PlayCinematic("cinematic_boss_1");
    EXPECT_EQ(game.Script(), "cinematic_boss_0");
    level.ScriptPauses(true);
    // Asking twice counts as once: the single release below must lead straight back to the
    // cinematic state. While the pause lasts, saving is allowed and click attacks are not.
    level.ScriptPauses(true);
    EXPECT_FALSE(Model::blockSaving);
    EXPECT_TRUE(Enemy::m_blockClickAttack);
    level.ScriptPauses(false);
    EXPECT_EQ(game.BattleState(), "cinematic");
    EXPECT_TRUE(Model::blockSaving);
}

TEST(States, TheBattleWaitsForTheLastOfSeveralWindows) {
    Battle game{SavedCity()};
    WindowAnimation& first = Battle::Field().OpenWindow("HelpWindowAnimation");
    // Opened over the first window and closed again. Its closing must not resume the battle while
    // the help window still stands.
    Battle::Field().OpenWindow("SettingsWindowAnimation").Close();
    game.Wait(1);
    EXPECT_EQ(game.BattleState(), "pause");
    first.Close();
    game.Wait(1);
    EXPECT_EQ(game.BattleState(), "play");
    EXPECT_TRUE(game.Reachable("btnPremium"));
}

TEST(Saving, HappensAfterEachMinuteOfPlay) {
    Battle game(SavedCity().Farm(32).Coins(0));
    // Taken after the start, so that writes made while loading do not count.
    const int writes = game.host.storage.writes;
    game.Wait(30);
    WindowAnimation& window = Battle::Field().OpenWindow("HelpWindowAnimation");
    // A minute under a window is no minute of play. The 30 seconds before and 29 after make 59, so
    // nothing may be written yet, and the 2 seconds at the end pass the minute.
    game.Wait(60);
    window.Close();
    game.Wait(29);
    EXPECT_EQ(game.host.storage.writes, writes);
    game.Wait(2);
    EXPECT_GT(game.host.storage.writes, writes);
}

TEST(Resetting, ByTheTriggerStartsANewGameOnTheNextFrame) {
    Battle game(SavedCity().Archer(0, 60).Level(7).Coins(1e6));
    Battle::Field().m_triggerReset = true;
    game.Frames(1);
    EXPECT_EQ(
        game.StateJson(),
        R"({"screen":"Level","battle":"cinematic","script":"cinematic_intro","coins":600,"level":0,"highest":0})");
    EXPECT_TRUE(Battle::TowerAt(0).IsEmptyTower());
    // The bonus belongs to the Tower class and not to one tower, so emptying the slots does not
    // clear it. Left alone, it would carry over into the new game.
    EXPECT_EQ(Tower::m_towerDamageBonus, 0);
}

TEST(Stalls, OfAnHourDoNoHarm) {
    Battle game(SavedCity().Archer(1, 5).Cannon(2).Slow(15).Farm(32).Coins(0));
    for (int i = 0; i < 20; ++i) {
        // Each hour falls 3.3 seconds after the last, so the stalls catch towers, shots and
        // walkers at changing points of their cycles.
        game.Wait(3.3);
        game.Stall(3600);
    }
    game.Wait(20);
    const int defeated = Battle::Field().GetEnemiesDefeated();
    EXPECT_TRUE(std::isfinite(game.Coins()));
    // Finite coins alone could come from a battle that has seized up. Enemies must still be dying
    // after the stalls, and the living ones must still be near the stage, whose diagonal is 1280.
    EXPECT_TRUE(game.WaitUntil([&] { return Battle::Field().GetEnemiesDefeated() > defeated; }));
    for (const Enemy* enemy : Battle::Field().GetEnemies())
        EXPECT_TRUE(!enemy->IsAlive() || enemy->Position().Length() < 1300);
}

TEST(Coins, LeaveAtOnceForAPointerNearbyAndReachTheCounterAtAnyZoom) {
    for (const int zoomSteps : {0, 10}) {
        Battle game(SavedCity().Coins(0));
        Battle::Calm();
        for (int i = 0; i < zoomSteps; ++i) game.Key('Z');
        const Vector2 spot{440, 470};
        // The pointer is placed through the world's own transform, so it lies on the spot at
        // either zoom.
        game.Hover(game.Get("world").LocalToStage(spot));
        Coin::Drop(spot, 7);
        // Dropped far from the pointer, this coin has to lie for a while. The first payment must
        // therefore be exactly 7, and the 100 follow later.
        Coin::Drop({440, 0}, 100);
        const auto& picture = Entity::sm_coinFactory->GetActiveEntities().front()->Child("coin");
        Vector2 lastSeen;
        ASSERT_TRUE(game.WaitUntil(
            [&] {
                // The coin is paid when it arrives and its picture may be gone in that frame, so
                // the last place where it was seen is kept.
                if (picture.OnStage()) lastSeen = picture.StagePosition();
                return game.Coins() > 0;
            },
            4.3));
        EXPECT_EQ(game.Coins(), 7);
        EXPECT_LT((lastSeen - game.Locate("panelCoin")).Length(), 20);
        game.Wait(3.5);
        EXPECT_EQ(game.Coins(), 107);
    }
}

TEST(Camera, ZoomsAboutThePinchPansAfterALongDragAndNeverUncoversTheStage) {
    Battle game(SavedCity().Mobile());
    const DisplayObject& world = game.Get("world");
    EXPECT_DOUBLE_EQ(world.ScaleX(), 1.35);
    const Vector2 held = world.StageToLocal({300, 400});
    game.Pinch(5, {300, 400});
    // The pinch asks for 1.35 * 5 = 6.75 and is held at 2. The point under the fingers must stay
    // put even when the zoom is cut short.
    EXPECT_EQ(world.ScaleX(), 2);
    EXPECT_LT((world.LocalToStage(held) - Vector2{300, 400}).Length(), 0.01);

    const Vector2 before = world.Position();
    game.Drag({500, 400}, {410, 400});
    EXPECT_EQ(world.Position(), before);
    // A drag of 90 moved nothing, and this one of 240 moves the world by 120. The way covered
    // before the pan takes hold is not made up for.
    game.Drag({500, 400}, {260, 400});
    EXPECT_NEAR(world.X(), before.x - 120, 1);
    for (int i = 0; i < 3; ++i) game.Drag({900, 600}, {100, 150});
    // At scale 2 the world is 2048 by 1536 on a stage of 1024 by 768, so this is as far as it can
    // go without showing what lies beyond its edge.
    EXPECT_EQ(world.Position(), (Vector2{-1024, -768}));
    game.Pinch(0.1, {900, 100});
    EXPECT_EQ(world.Position(), Vector2{});
}

// The settings window holds the battle, and the world behind it stays where it is.
TEST(Camera, StaysWhereItIsUnderAWindowWhateverWouldMoveIt) {
    struct Move {
        const char* name;
        bool mobile;
        void (*make)(Driver&);
    };
    const Move moves[] = {
        {"the key that zooms in", false, [](Driver& game) { game.Key('Z'); }},
        {"the key that zooms out", false, [](Driver& game) { game.Key('X'); }},
        {"a pinch", true,
         [](Driver& game) {
             game.Pinch(1.2, {512, 384});
         }},
        {"a drag", true,
         [](Driver& game) {
             game.Drag({700, 400}, {300, 400});
         }},
    };
    const auto press = [](Driver& game, const char* name) {
        game.Click(name);
        game.Wait(0.6);
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.name);
        Battle game(move.mobile ? SavedCity().Mobile() : SavedCity());
        // Zoomed in a little on the web too, so that it can go either way.
        if (!move.mobile) game.Key('Z');
        const DisplayObject& world = game.Get("world");
        // Both scale and position are compared, since a drag changes the position alone.
        const auto where = [&world] { return std::pair(world.ScaleX(), world.Position()); };
        press(game, "btnMenu");
        press(game, "btnSettings");
        const auto before = where();
        move.make(game);
        EXPECT_EQ(where(), before) << "the world moved under the window";
        press(game, "btnClose");
        // The same move is made again after the window has closed. Without this, a move that never
        // had any effect would pass the check above.
        move.make(game);
        EXPECT_NE(where(), before) << "the world stood once the window had gone";
    }
}

TEST(Keys, ShowLevelsWhileControlIsHeld) {
    Battle game(SavedCity().Archer(0, 7));
    // The levels show only while the key is down, so press and release are sent separately.
    game.GetApp().ChangeKey(17, true);
    EXPECT_EQ(game.Text("objectLayer/tf"), "7");
    game.GetApp().ChangeKey(17, false);
    EXPECT_FALSE(game.Visible("objectLayer/tf"));
}

TEST(Keys, ForDevelopersActInPlayButLeaveAScriptAlone) {
    for (const bool script : {false, true}) {
        Battle game(SavedCity().Coins(0));
        if (script) Battle::Field().PlayCinematic("cinematic_boss_0");
        for (const char key : {'D', 'C', 'G', 'E'}) game.Key(key);
        // The coins of 1,000,000 arrive even during a script, but the further 200,000, the levels
        // and the palace upgrade come only in play.
        EXPECT_EQ(game.Coins(), script ? 1'000'000 : 1'200'000);
        EXPECT_EQ(Saved().GetLevel(), script ? 0 : 2);
        EXPECT_EQ(Saved().GetPalaceTowerLevel(), script ? 1 : 2);
    }
}

TEST(Clouds, DriftByTheClockOnTheWebEditionOnly) {
    for (const bool mobile : {false, true}) {
        Battle game(mobile ? SavedCity().Mobile() : SavedCity());
        Clip& cloud = Battle::Field().Child("cloud4");
        cloud.SetX(500);
        Battle::Field().OpenWindow("HelpWindowAnimation");
        ASSERT_EQ(game.BattleState(), "pause");
        game.Wait(5);
        // The drift goes on under the pause, and the movementSpeed property is the way covered in
        // these five seconds.
        EXPECT_NEAR(cloud.X(), mobile ? 500 : 500 - cloud.NumberProperty("movementSpeed"), 0.1);
        game.Stall(3600);
        // An hour in one go brings the cloud back in at the right edge, not thousands of units off
        // to the left.
        EXPECT_NEAR(cloud.X(), mobile ? 500 : 1024 + cloud.Width(), 0.1);
    }
}

TEST(GoldenTree, PaysAShowerOfCoinsOnTheMobileEditionAndThenRests) {
    EXPECT_FALSE(Battle(SavedCity()).Visible("specialBuff"));

    // The last use is dated at the very start of the epoch, so the tree has long been rested.
    Battle game(SavedCity().Mobile().Level(10).Coins(0).Global("specialBuffWatched", R"({"$date":1})"));
    Battle::Calm();
    game.Pinch(0.5, {512, 384});
    for (int tap = 0; tap < 2; ++tap) {
        game.Click("specialBuff");
        game.Wait(0.5);
        if (game.Visible("genericMessage")) game.Click("genericMessage/btnOk");
        game.Wait(7);
        // The amount, 200 * 11.353 or about 2,271, is the same after both taps: the second finds
        // the tree resting and pays nothing.
        EXPECT_THAT(game.Coins(), About(200 * std::pow(1.275, 10)));
    }
}

}  // namespace
}  // namespace marrowick
