/*
 * Follows enemies from spawn to corpse: their strength, walk, flinch, slow and freeze, their
 * effect on each other, and the pools they come from. Some tests drive an enemy directly through
 * calls such as Hit and Update, which gives exact distances and health, while others let the
 * battle's frames run so that towers, clicks and windows act on it. Spawned enemies walk, and
 * pinned ones serve as targets at a known spot. At level 0 a bandit has 10 health and walks 15
 * units a second, and the numbers below build on that.
 */
#include <cmath>

#include "model/CountsManager.h"
#include "support/Battle.h"

namespace marrowick {
namespace {

using testing::ElementsAre;

// The frames, from the one just shown, in which the enemy's figure flashes cream.
std::string Flashes(Driver& game, const Enemy& enemy) {
    // Four frames are read but only three are advanced, because the first is already on the
    // screen. A caller must therefore arrive in the frame of the blow: one frame later, a
    // two-frame flash would read "x...".
    std::string seen;
    for (int frame = 0; frame < 4; ++frame) {
        if (frame > 0) game.Frames(1);
        seen += enemy.Child("figure").Coloring().offset[0] > 0 ? 'x' : '.';
    }
    return seen;
}

TEST(Enemies, GrowWithTheLevelAndTheBurstWave) {
    Battle game(SavedCity().Level(10));
    const Enemy& bandit = game.Spawn();
    // At level 10 that is 10 * 7.028, about 70.3 health, and the worth below is 8 * 11.353, about
    // 90.8 coins.
    EXPECT_THAT(bandit.MaxHealth(), About(10 * std::pow(1.2153, 10)));
    EXPECT_THAT(bandit.CoinValue(), About(8 * std::pow(1.275, 10)));
    EXPECT_THAT(bandit.Speed(), About(15.3));

    Saved().StartBurstMode();
    Saved().IncreaseBurstModeLevel();
    Saved().IncreaseBurstModeLevel();
    // The start and two increases make this the third wave. The bandit from before the burst is
    // the unit of comparison, so the level's own growth cancels out.
    const Enemy& third = game.Spawn();
    EXPECT_THAT(third.MaxHealth(), About(6 * bandit.MaxHealth()));
    EXPECT_THAT(third.CoinValue(), About(1.6 * bandit.CoinValue()));
}

TEST(Enemies, CarryTheirOvershootRoundACornerAndStartAgainOnANormalLevel) {
    Battle game{SavedCity()};
    Enemy& bandit = *Battle::Field().ForceSpawnEnemy("EnemyBandit0", 1);
    const Vector2 entry = bandit.Position();
    const Vector2 toCorner = Vector2{262, 224} - Vector2{226, 142};
    bandit.Hit(4, false);
    // The way to the corner is (36, 82), about 89.55 units long, and the step lasts long enough
    // for 3 more. An enemy that stopped at the corner and dropped the rest would be 0 away from
    // it, not 3.
    bandit.Update((toCorner.Length() + 3) / bandit.Speed());
    EXPECT_NEAR((bandit.Position() - (entry + toCorner)).Length(), 3, 1e-6);

    // Seven long steps take it through the rest of its way and exactly back to the entry. It keeps
    // the health it had, 10 less the hit of 4, so a new round does not heal.
    for (int node = 0; node < 7; ++node) bandit.Update(1000);
    EXPECT_EQ(bandit.Position(), entry);
    EXPECT_EQ(bandit.Health(), 6);
}

TEST(Enemies, DieOnceToClicksAndPayTheirWorth) {
    Battle game(SavedCity().Coins(0));
    Battle::Calm();
    const Enemy& bandit = game.Pin({480, 240}, "EnemyBandit0");
    // A click takes 3, so three of them leave 1 of the 10 health.
    for (int click = 0; click < 3; ++click) game.Click({480, 228});
    EXPECT_EQ(bandit.Health(), 1);
    // Only the first of these meets a living enemy. The other two fall on the corpse and must
    // neither pay nor count again, which the single worth of 8 and the counts of 1 below show.
    for (int click = 0; click < 3; ++click) game.Click({480, 228});
    game.Wait(8);
    EXPECT_THAT(game.Coins(), About(8));
    EXPECT_EQ(Battle::Field().GetEnemiesDefeated(), 1);
    EXPECT_EQ(Saved().GetPalaceKillCount(), 1);
    EXPECT_EQ(CountsManager::Instance().GetCount(CountsManager::COUNT_BANDIT_KILLED), 1);
    EXPECT_THAT(Battle::Field().GetEnemies(), ElementsAre());
}

TEST(Enemies, FlinchForTwoFramesFromAShotOrAClickThatLeavesThemStanding) {
    constexpr Vector2 kNearSlot0{300, 230};
    constexpr Vector2 kRoad{480, 240};
    const auto hurt = [](Battle& game, const Enemy& enemy) {
        // Stops in the very frame in which health first drops, which is where the flash has to be
        // counted from.
        return game.WaitUntil([&] { return enemy.Health() < enemy.MaxHealth(); }, 5);
    };
    struct Blow {
        const char* name;
        SavedCity city;
        std::function<Enemy&(Battle&)> strike;  // returns in the frame that shows the blow
        const char* flashes;
    };
    const Blow blows[] = {
        {"an arrow", SavedCity().Archer(0),
         [&](Battle& game) -> Enemy& {
             Enemy& enemy = game.Pin(kNearSlot0);
             EXPECT_TRUE(hurt(game, enemy));
             return enemy;
         },
         "xx.."},
        {"a bomb", SavedCity().Cannon(0).Level(20),
         [&](Battle& game) -> Enemy& {
             // The city is at level 20 because at level 0 a single blast kills a pinned enemy, and
             // a dead one does not flinch.
             Enemy& enemy = game.Pin(kNearSlot0);
             EXPECT_TRUE(hurt(game, enemy));
             return enemy;
         },
         "xx.."},
        {"a click", SavedCity(),
         [&](Battle& game) -> Enemy& {
             Enemy& enemy = game.Pin(kRoad);
             game.Click(kRoad + Vector2{0, -29});
             return enemy;
         },
         "xx.."},
        {"the slow tower's field", SavedCity().Slow(1),
         [&](Battle& game) -> Enemy& {
             Enemy& enemy = game.Spawn("EnemyBoss0", 1);
             // Moves the boss off its entry into the reach of the tower in slot 1. The field wears
             // health down without a flinch, or its victims would flash time and again.
             enemy.MoveTo(enemy.Position() + Vector2{20, 45});
             EXPECT_TRUE(hurt(game, enemy));
             return enemy;
         },
         "...."},
        {"a click that kills, during a flinch", SavedCity(),
         [&](Battle& game) -> Enemy& {
             Enemy& enemy = game.Pin(kRoad, "EnemyBandit0");
             // Leaves 1 health and starts a flinch by hand, so that the click kills in the middle
             // of it. Death has to end the flinch at once: no flash and no squashed figure on the
             // corpse.
             enemy.Hit(enemy.Health() - 1, false);
             enemy.Flinch();
             game.Click(kRoad + Vector2{0, -12});
             EXPECT_FALSE(enemy.IsAlive());
             return enemy;
         },
         "...."},
    };
    for (const Blow& blow : blows) {
        SCOPED_TRACE(blow.name);
        Battle game(blow.city);
        Battle::Calm();
        Enemy& enemy = blow.strike(game);
        const Clip& figure = enemy.Child("figure");
        const bool flinches = blow.flashes[0] == 'x';
        EXPECT_EQ(figure.ScaleY(), flinches ? 0.9 : 1);
        EXPECT_EQ(Flashes(game, enemy), blow.flashes);
        // Flashes has advanced three frames by now, so the squash must be over together with the
        // flash.
        EXPECT_EQ(figure.ScaleY(), 1);
    }
}

TEST(Enemies, FlinchWithoutTurningRound) {
    Battle game{SavedCity()};
    Battle::Calm();
    Enemy& enemy = game.Pin({480, 240});
    Clip& figure = enemy.Child("figure");
    figure.SetScaleX(-1);
    enemy.Flinch();
    // The flinch widens the figure by a tenth and keeps the sign. Setting a plain 1.1 would turn
    // an enemy that faces the other way.
    EXPECT_EQ(figure.ScaleX(), -1.1);
    game.Frames(4);
    EXPECT_EQ(figure.ScaleX(), -1);
}

TEST(Enemies, FinishAFlinchThatAPauseCatches) {
    Battle game{SavedCity()};
    Enemy& enemy = game.Pin({480, 240});
    game.Click({480, 211});
    Battle::Field().OpenWindow("HelpWindowAnimation");
    ASSERT_EQ(game.BattleState(), "pause");
    // The flinch runs on by frames although the battle is paused. Otherwise the enemy would stand
    // cream and squashed behind the window for as long as it is open.
    EXPECT_EQ(Flashes(game, enemy), "xx..");
    EXPECT_EQ(enemy.Child("figure").ScaleY(), 1);
}

TEST(Enemies, OfEveryKindLieForTheTimeSetAndReturnToTheirPool) {
    for (const bool lingering : {true, false}) {
        Battle game(SavedCity().Global("inactiveEnemiesEnabled", lingering ? "true" : "false"));
        Battle::Calm();
        for (const char* key : {"EnemyBoss0", "EnemyMorale0", "EnemySupport0", "EnemyThief0", "EnemyAssassin0",
                                "EnemySoldier0", "EnemyBandit0"}) {
            game.Spawn(key);
        }
        // The bandit was spawned last and stands at the front of the list, so the newest enemy
        // comes first.
        EXPECT_EQ(Battle::Field().GetEnemies().front()->ClipName(), "EnemyBandit0");
        for (Enemy* enemy : Battle::Field().GetEnemies()) EXPECT_TRUE(enemy->Hit(1e6, false));
        // A corpse lies for about 5 seconds with the setting on and about 1 with it off. All seven
        // are still listed just before that time, and none a second later.
        game.Wait(lingering ? 4.9 : 0.9);
        EXPECT_EQ(Battle::Field().GetEnemies().size(), 7U);
        game.Wait(1);
        EXPECT_THAT(Battle::Field().GetEnemies(), ElementsAre());
    }
}

TEST(Enemies, ThawIntoTheSlowThatTheyWereFrozenFrom) {
    Battle game{SavedCity()};
    Enemy& bandit = game.Spawn();
    const auto walked = [&bandit](double seconds) {
        const Vector2 before = bandit.Position();
        bandit.Update(seconds);
        return (bandit.Position() - before).Length();
    };
    bandit.Slow(1.5);
    // A slowed enemy walks at 70 percent, 15 * 0.7 = 10.5. This second leaves 0.5 of the slow's
    // 1.5.
    EXPECT_THAT(walked(1), About(10.5));
    bandit.Freeze(10);
    EXPECT_EQ(walked(9), 0);
    bandit.Freeze(2);
    // A slow that comes during a freeze is ignored. If it replaced the half second kept from
    // before, the enemy would still be slow in the last step below.
    bandit.Slow(100);
    EXPECT_EQ(walked(9) + walked(1), 0);
    EXPECT_EQ(bandit.Coloring(), ColorTransform{});
    // Out of the freeze the old slow goes on: 0.4 seconds at 10.5 make 4.2. The next step uses up
    // the last 0.1 and is walked at the full 15.
    EXPECT_THAT(walked(0.4), About(4.2));
    EXPECT_THAT(walked(1), About(15));
}

TEST(Morale, RaisesTheHealthOfThoseNearWhileTheBearerLives) {
    Battle game{SavedCity()};
    Enemy& bandit = game.Spawn();
    bandit.Hit(5, false);
    Enemy& bearer = game.Spawn("EnemyMorale0");
    game.Frames(2);
    EXPECT_THAT(bandit.Health(), About(6.5));
    EXPECT_EQ(bearer.MaxHealth(), 20);
    bearer.Hit(20, false);
    // The raise of 1.5 goes with its bearer and leaves the 5 that the first hit left, so it is no
    // heal.
    EXPECT_THAT(bandit.Health(), About(5));
}

TEST(Healers, HealThoseNearAndWalkOnWhateverInterruptsThem) {
    const std::function<void(Enemy&)> interruptions[] = {
        [](Enemy&) {},
        [](Enemy& healer) { healer.SetState(Enemy::ENEMY_NORMAL); },  // a slow runs out
        [](Enemy& healer) { healer.Freeze(0.2); },
    };
    for (const auto& interrupt : interruptions) {
        Battle game{SavedCity()};
        Battle::Calm();
        Enemy& healer = game.Spawn("EnemySupport0");
        Enemy& patient = game.Pin(healer.Position());
        // Leaves the patient 100 of its 400 health.
        patient.Hit(300, false);
        ASSERT_TRUE(game.WaitUntil([&] { return healer.CurrentLabel() == "heal"; }, 5.1));
        const Vector2 stood = healer.Position();
        interrupt(healer);
        game.Wait(3);
        EXPECT_GT((healer.Position() - stood).Length(), 10);
        // The loop variable is a reference, so its address tells the first, empty interruption
        // from the others. Only an undisturbed heal takes effect, adding 120, while a healer that
        // was interrupted gives nothing and still walks on.
        EXPECT_EQ(patient.Health(), &interrupt == interruptions ? 220 : 100);
    }
}

TEST(KillAll, SparesBossesAndCountsNoCorpseTwice) {
    Battle game{SavedCity()};
    for (int i = 0; i < 3; ++i) game.Spawn();
    // Already dead when the kill comes, so only the three living bandits may count.
    game.Spawn().ForceRemove();
    const Enemy& boss = game.Spawn("EnemyBoss0");
    Battle::Field().EliminateAllEnemies();
    EXPECT_EQ(Battle::Field().GetEnemiesDefeated(), 3);
    EXPECT_EQ(Battle::Field().GetAliveEnemy(), &boss);
}

TEST(Pools, NeverGrowAndHandOutWhatCameBackFirst) {
    Battle game{SavedCity()};
    Container layer;
    EntityFactory pool;
    pool.Create(layer, "ProjectileArrow", 3);
    Entity* const out[] = {pool.Spawn(), pool.Spawn(), pool.Spawn()};
    EXPECT_EQ(pool.Spawn(), nullptr);
    // The second removal of object 1 must do nothing. Had it been queued twice, the last Spawn
    // below would hand it out again while it is in use, not return null.
    for (const int index : {1, 1, 0}) pool.Remove(*out[index]);
    EXPECT_EQ(layer.Children().size(), 1U);
    EXPECT_EQ(pool.Spawn(), out[1]);
    EXPECT_EQ(pool.Spawn(), out[0]);
    EXPECT_EQ(pool.Spawn(), nullptr);
    // Object 2 was never returned, so Destroy must also take objects in use off the layer.
    pool.Destroy();
    EXPECT_EQ(layer.Children().size(), 0U);
}

TEST(Pools, HoldTheirObjectsAnimationsWhilePaused) {
    Battle game{SavedCity()};
    const Enemy& bandit = game.Spawn();
    const int frame = bandit.CurrentFrame();
    Entity::sm_enemyFactory->Pause(true);
    game.Frames(5);
    Entity::sm_enemyFactory->Pause(false);
    game.Frames(2);
    // Only the two frames after the release count. The five under the pause are neither shown nor
    // caught up on.
    EXPECT_EQ(bandit.CurrentFrame(), frame + 2);
}

}  // namespace
}  // namespace marrowick
