/*
 * Covers towers from the click that builds them to the sale, and what they do in between:
 * descriptions, upgrades, auras, spells, shots and the trails behind the shots. Clicks go through
 * the game's own panels where the interface matters, and tests call the level directly where only
 * the result does. Upgrades and sales put another object into a slot, so towers are looked up
 * again by slot. Shots and enemies come from pools and are used again, which is why several tests
 * follow an object into its next use.
 */
#include <cmath>

#include "battle/entities/Projectile.h"
#include "display/Sprite.h"
#include "model/CountsManager.h"
#include "model/SavedSpellData.h"
#include "support/Battle.h"

namespace marrowick {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Vector2 kNearSlot0{300, 230};

// Activates the spell directly, without the interface. The lookup's result is dereferenced, so the
// name must be that of an existing spell.
void Cast(std::string_view spell) {
    SavedSpellData::Instance().ActivateSpell(*SavedSpellData::Instance().GetSpellData(spell));
}

TEST(Towers, DescribeThemselvesAndTheirNextLevel) {
    Battle game(SavedCity().Archer(0).Farm(6).Slow(10).Freeze(16).Aura(32));
    const std::string kills = "<font color='#891908'><b>Kills: 0</b></font>";
    // The markup for a line that the next level changes. Lines that stay the same, such as range
    // and speed for the archer, are left plain.
    const auto green = [](const std::string& line) { return "<font color='#0C9057'><b>" + line + "</b></font>"; };
    EXPECT_EQ(Battle::TowerAt(0).GetDescription(), "Min Damage: 8\nMax Damage: 14\nRange: 100m\nSpeed: 1\n" + kills);
    EXPECT_EQ(Battle::TowerAt(0).GetUpgradeDescription(),
              green("Min Damage: 9") + "\n" + green("Max Damage: 16") + "\nRange: 100m\nSpeed: 1\n" + kills);
    EXPECT_EQ(Battle::TowerAt(6).GetDescription(), "Gold: 6p/s\n\n+1 coin multiplier while away.");
    EXPECT_EQ(Battle::TowerAt(10).GetDescription(),
              "Damage: 25 p/s\nRange: 100m\nSlow: 30%\nSlows enemies in range\n" + kills);
    EXPECT_EQ(Battle::TowerAt(16).GetDescription(),
              "Damage: 500\nRange: 100m\n" + kills + "\nFreezes enemies in range");
    EXPECT_EQ(Battle::TowerAt(32).GetUpgradeDescription(), green("Aura: +10.5%") + "\nRange: 100m");
    EXPECT_EQ(game.Get<Tower>("towerPalace").GetDescription(), "Click Dmg: 3\n\n" + kills);
}

TEST(Building, TakesTwoSecondsAndTheSelectionFollowsTheSiteToItsTower) {
    Battle game(SavedCity().Archer(3).Coins(100));
    game.Click("towerClick0");
    game.Click("empty_archer");
    // The archer in slot 3 already makes the next one dearer: 62 are taken from the 100, where a
    // first archer costs 50.
    EXPECT_EQ(game.Coins(), 38);
    EXPECT_EQ(Saved().GetTowerCountForIndex(0), 1);
    game.Click("towerClick0");
    game.Wait(1.8);
    EXPECT_TRUE(Battle::TowerAt(0).InConstruction());
    // An upgrade asked of a building site must neither cost anything nor take effect, as the
    // unchanged 38 coins below show.
    Battle::Field().UpgradeSelectedTower();
    game.Wait(0.2);
    EXPECT_EQ(Battle::TowerAt(0).ClipName(), "TowerArcher0");
    // The finished tower is a new object in the slot. The selection has to move to it, or it would
    // go on pointing at the site that was replaced.
    EXPECT_EQ(Battle::Field().GetSelectedTower(), &Battle::TowerAt(0));
    EXPECT_EQ(game.Coins(), 38);
}

TEST(Building, OnTheLastPlotEarnsItsAchievement) {
    Battle game(Battle::Fortress(1).Coins(1e9));
    const auto earned = [] { return CountsManager::Instance().GetCount(CountsManager::COUNT_MAX_TOWERS); };
    for (const int slot : {0, 3}) Battle::Field().SellTower(Battle::TowerAt(slot));
    for (const char* plot : {"towerClick0", "towerClick3"}) {
        // Checked before each build, so the second pass proves that a city with one plot still
        // free has earned nothing.
        EXPECT_EQ(earned(), 0);
        game.Click(plot);
        game.Click("empty_archer");
    }
    EXPECT_EQ(earned(), 1);
}

TEST(Selecting, TakesAClickOnATowersBodyAndEndsWithOneOnTheGround) {
    Battle game(SavedCity().Archer(0));
    game.Click(Battle::TowerAt(0).Position() + Vector2{0, -45});
    EXPECT_EQ(Battle::Field().GetSelectedTower(), &Battle::TowerAt(0));
    // The indicator is as wide as the range is across: 100 to each side.
    EXPECT_NEAR(game.Get("rangeIndicator").Width(), 200, 6);
    game.Click({420, 470});
    EXPECT_EQ(Battle::Field().GetSelectedTower(), nullptr);
    EXPECT_FALSE(game.Visible("rangeIndicator"));

    // With nothing selected, both calls must be harmless: no coins spent, no tower added.
    Battle::Field().UpgradeSelectedTower();
    Battle::Field().BuildTower(Battle::TowerAt(0).GetTowerData());
    EXPECT_EQ(game.Coins(), 600);
    EXPECT_EQ(Battle::Field().GetTowerCount("TowerArcher"), 1);
}

TEST(Upgrading, IntoANewTierSwapsTheTowerKeepsItSelectedAndStrengthensAll) {
    Battle game(SavedCity().Archer(0, 49).Archer(32).Coins(1e7).General(4));
    const double range = Battle::TowerAt(0).GetRange();
    game.Click("towerClick0");
    game.Click("panelTower/btnUpgrade");
    // The price is 50 * 1.25^50, about 3.5 million.
    EXPECT_THAT(game.Coins(), About(1e7 - 50 * std::pow(1.25, 50)));
    // The first pass looks at the upgraded tower, the second at the same city after a restart.
    // What the tier gave must be rebuilt from the save, while the selection is not kept.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Battle::TowerAt(0).ClipName(), "TowerArcher1");
        EXPECT_THAT(Battle::TowerAt(0).GetRange(), About(range + 20));
        // The other archer is still at level 1, yet its damage of 8 has grown by 2 percent: the
        // new tier strengthens towers elsewhere too.
        EXPECT_THAT(Battle::TowerAt(32).GetMinimumDamage(1), About(8.16));
        EXPECT_EQ(Battle::Field().GetSelectedTower(), run == 0 ? &Battle::TowerAt(0) : nullptr);
        game.Restart();
    }
}

TEST(Selling, PaysTheAmountItQuoted) {
    Battle game(SavedCity().Archer(0).Archer(1).Coins(0));
    game.Click("towerClick0");
    game.Click("btnSell");
    // The amount depends on how many archers stand: 19 with two, while the single one in the next
    // test brings 15.
    EXPECT_THAT(game.Text("txtMessage"), HasSubstr("ARCHER (Level 1) for 19 coins"));
    game.Click("btnOk");
    game.Click("btnOk");
    EXPECT_EQ(game.Coins(), 19);
    EXPECT_TRUE(Battle::TowerAt(0).IsEmptyTower());
    EXPECT_EQ(Battle::TowerAt(1).GetUpgradeCost(), 62.5);
}

TEST(Selling, ConcernsWhateverStandsInTheSlotWhenTheAnswerComes) {
    for (const bool soldMeanwhile : {true, false}) {
        Battle game(SavedCity().Archer(0).Coins(0));
        game.Click("towerClick0");
        game.Click("btnSell");
        // The tower that the question was about. It may be gone after the next statement, so it is
        // not touched again and the slot is looked up by the answer.
        Tower& asked = Battle::TowerAt(0);
        soldMeanwhile ? Battle::Field().SellTower(asked)
                      : Battle::Field().ReplaceTowerAtIndex(asked, asked.GetTowerData());
        game.Wait(0.5);
        game.Click("btnOk");
        // Both ways end at 15. If the tower was sold meanwhile, the answer finds an empty slot and
        // pays nothing more, and if it was replaced, the answer sells the newcomer.
        EXPECT_EQ(game.Coins(), 15);
        EXPECT_EQ(Battle::Field().GetTowerCount("TowerArcher"), 0);
    }
}

TEST(Auras, AddUpOnTowersInRangeFollowTheirLevelAndGoWithTheSale) {
    Battle game(SavedCity().Farm(0).Aura(3).Aura(4, 11).Farm(32).Coins(1e9));
    const auto gold = [](int slot) { return Battle::TowerAt(slot).GetGoldPerSecond(1); };
    // An aura gives 10 percent at level 1 and 0.5 more for each level, so level 11 gives 15. The
    // two are added to 25 percent; multiplied, they would give 26.5. The farm in slot 32 is out of
    // reach and stays at 6.
    EXPECT_THAT(gold(0), About(6 * 1.25));
    EXPECT_THAT(gold(32), About(6));
    game.Click("towerClick3");
    game.Click("panelTower/btnUpgrade");
    EXPECT_THAT(gold(0), About(6 * 1.255));
    Battle::Field().SellSelectedTower();
    // Only the other aura's 15 percent is left: a sale takes back the upgraded 10.5, not just the
    // 10 it was built with.
    EXPECT_THAT(gold(0), About(6 * 1.15));
}

TEST(Spells, BuffTheTowersThatStandForTheirDuration) {
    Battle game(SavedCity().Archer(0));
    Cast("spell3");
    Cast("spell6");
    // Speed falls from 1 to 0.5 under a buff, so the lower value is the faster tower.
    EXPECT_EQ(Battle::TowerAt(0).GetSpeed(), 0.5);
    EXPECT_EQ(Battle::TowerAt(0).CalculateCriticalDamageMultiplier(), 1.5);
    game.Wait(30.1);
    EXPECT_EQ(Battle::TowerAt(0).GetSpeed(), 1);
    EXPECT_EQ(Battle::TowerAt(0).CalculateCriticalDamageMultiplier(), 0.5);
}

TEST(Spells, AutoClickStrikesEveryEnemyFiveTimesASecond) {
    Battle game{SavedCity()};
    const Enemy& boss = game.Pin(kNearSlot0);
    Cast("spell0");
    // Each step is a little longer than a fifth of a second, so rounding cannot leave a strike
    // out. Five strikes of 3 take 15 from the boss.
    for (int i = 0; i < 5; ++i) game.Stall(0.201);
    EXPECT_EQ(boss.Health(), 400 - 5 * 3);
}

TEST(Farms, PayEverySecond) {
    Battle game(SavedCity().Farm(0, 2).Coins(0));
    game.Wait(3);
    EXPECT_THAT(game.Coins(), About(3 * 7.35));
    // Three payments come to 22.05, and the counter shows whole coins.
    EXPECT_EQ(game.Text("txtCoins"), "22");
}

TEST(Archers, ShootTheFirstEnemyInRangeAndAreCreditedWithTheKill) {
    Battle game(SavedCity().Archer(0, 8));
    Battle::Calm();
    const Enemy& far = game.Pin({500, 230}, "EnemyBandit0");
    const Enemy& boss = game.Pin(kNearSlot0);
    // Pinned on the same spot as the boss but later, which puts it further forward in the list.
    // The archer must therefore kill it before it touches the boss.
    const Enemy& bandit = game.Pin(kNearSlot0, "EnemyBandit0");
    ASSERT_TRUE(game.WaitUntil([&] { return !bandit.IsAlive(); }, 3));
    EXPECT_EQ(boss.Health(), 400);
    EXPECT_EQ(Saved().GetKillCount(0), 1);
    EXPECT_TRUE(game.WaitUntil([&] { return !boss.IsAlive(); }));
    // Never shot at, because it stands out of range, even when no other enemy is left.
    EXPECT_EQ(far.Health(), 10);
}

TEST(Cannons, HitEveryoneNearTheBlastEvenAfterTheyAreSold) {
    Battle game(SavedCity().Cannon(0));
    Battle::Calm();
    // Three stand close together, and the one 70 away is outside the blast and must survive.
    for (const double dx : {0, 20, -20, 70}) game.Pin(kNearSlot0 + Vector2{dx, 0});
    ASSERT_TRUE(game.WaitUntil([] { return Entity::sm_bombFactory->GetActiveCount() == 1; }, 2));
    // Sold while its bomb is in the air. The bomb still lands, and its three kills are still
    // counted for the slot, although no cannon stands there any more.
    Battle::Field().SellTower(Battle::TowerAt(0));
    game.Wait(2);
    EXPECT_EQ(Battle::Alive(), 1);
    EXPECT_EQ(Saved().GetKillCount(0), 3);
    EXPECT_EQ(Entity::sm_cannonExplosionFactory->GetActiveCount(), 1);
    game.Wait(2.5);
    EXPECT_EQ(Entity::sm_cannonExplosionFactory->GetActiveCount(), 0);
}

TEST(SlowAndFreezeTowers, ActOnAllInRangeAndKeepQuietOtherwise) {
    // At level 10 the bosses have enough health to outlive the 500 of the freeze tower, so that
    // their state can still be read.
    Battle game(SavedCity().Slow(1).Freeze(15).Level(10));
    Battle::Calm();
    // Long enough for a tower to have acted, but nobody is in range, so no sound may play.
    game.Wait(2.2);
    EXPECT_EQ(game.host.audio.Count("sfx_ninja_stars"), 0);
    Enemy& slowed = game.Spawn("EnemyBoss0", 1);
    slowed.MoveTo(slowed.Position() + Vector2{20, 45});
    const Enemy& frozen = game.Spawn("EnemyBoss0", 7);
    game.Wait(0.8);
    EXPECT_EQ(slowed.GetState(), Enemy::ENEMY_SLOWED);
    EXPECT_THAT(slowed.MaxHealth() - slowed.Health(), About(25));
    EXPECT_EQ(frozen.GetState(), Enemy::ENEMY_FROZEN);
    EXPECT_THAT(frozen.MaxHealth() - frozen.Health(), About(500));
    EXPECT_EQ(game.host.audio.Count("sfx_ninja_stars"), 1);
}

TEST(Projectiles, LandWhereTheirTargetLeftAndSpareItsNextLife) {
    Battle game(SavedCity().Archer(0, 30).Coins(0));
    Battle::Calm();
    // Takes every enemy but one out of the pool, so that the target is the last. Once it is
    // removed, the next Pin has no choice but to hand out the same object.
    for (int i = 1; i < EnemyFactory::m_enemyCount; ++i) game.Pin({900, 100});
    Enemy& target = game.Pin(kNearSlot0);
    ASSERT_TRUE(game.WaitUntil([] { return Entity::sm_arrowFactory->GetActiveCount() == 1; }, 2));
    const Entity& arrow = *Entity::sm_arrowFactory->GetActiveEntities().front();
    Battle::Field().RemoveEnemy(target);
    EXPECT_FALSE(target.Hit(1e9, false));
    // The arrow is still in the air while its target starts a new life elsewhere. An arrow that
    // held on to the object alone would turn after it or wound it.
    ASSERT_EQ(&game.Pin({900, 100}), &target);
    game.Wait(3);
    // The arrow ends where the target was last seen, and the new life keeps its full 400 health.
    EXPECT_LT((arrow.Position() - kNearSlot0).Length(), 15);
    EXPECT_EQ(target.Health(), 400);
    EXPECT_EQ(Battle::Field().GetEnemiesDefeated(), 0);
    game.Wait(2);
    EXPECT_THAT(Entity::sm_arrowFactory->GetActiveEntities(), ElementsAre());
}

// The quads of the frame's trails, from the front of each trail to its end.
std::vector<Quad> TrailQuads(Driver& game) {
    const SpriteArt& band = LibrarySprite("effects/trail");
    std::vector<Quad> quads;
    for (const Quad& quad : game.GetApp().Draw().quads) {
        // Other pictures may share the texture, so a quad counts only if it also spans the band's
        // full height, from corner 0 to corner 3.
        if (quad[0].ink.texture == band.texture && quad[0].v == band.v0 && quad[3].v == band.v1) quads.push_back(quad);
    }
    return quads;
}

Vector2 Middle(const Vertex& a, const Vertex& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
double Distance(const Vertex& a, const Vertex& b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(Projectiles, LeaveATrailThatFollowsTheirFlightTapersFadesAndStartsAfreshWithEachShot) {
    Battle game(SavedCity().Archer(0));
    Battle::Calm();
    // Set to the side, so that the arrow flies at a slant and turns. Without a rotation, the check
    // that the trail ignores it would prove nothing.
    game.Pin(kNearSlot0 + Vector2{60, 40});
    ASSERT_TRUE(game.WaitUntil([] { return Entity::sm_arrowFactory->GetActiveCount() == 1; }, 2));
    game.Frames(10);
    Projectile& flying = static_cast<Projectile&>(*Entity::sm_arrowFactory->GetActiveEntities().front());
    // The trail must be the projectile's first child. The cast to a reference throws if something
    // else stands there.
    const Trail& trail = dynamic_cast<const Trail&>(*flying.Children().front());
    ASSERT_EQ(trail.Places().size(), Trail::kPlaces);
    EXPECT_EQ(trail.Places().front(), flying.Position());
    EXPECT_NE(flying.Rotation(), 0);

    // Drawn along the places, however the arrow is turned, and thinner and fainter towards the end.
    const std::vector<Quad> quads = TrailQuads(game);
    ASSERT_EQ(quads.size(), Trail::kPlaces - 1);
    for (size_t i = 0; i < quads.size(); ++i) {
        // The places are in the coordinates of the projectile's parent. Taken in its own, the
        // trail would swing round with the arrow.
        const Vector2 place = flying.Parent()->LocalToStage(trail.Places()[i]);
        EXPECT_LT((Middle(quads[i][0], quads[i][3]) - place).Length(), 0.01) << i;
        // Corners 0 and 3 are the edge nearer the arrow, 1 and 2 the one behind, so each quad
        // narrows and fades on its way back.
        EXPECT_GT(Distance(quads[i][0], quads[i][3]), Distance(quads[i][1], quads[i][2])) << i;
        EXPECT_GT(quads[i][0].ink.multiplier[3], quads[i][1].ink.multiplier[3]) << i;
    }
    // The last quad runs out in a point.
    EXPECT_EQ(Distance(quads.back()[1], quads.back()[2]), 0);

    // Landed, it lies on without one.
    game.Wait(1.5);
    EXPECT_EQ(Entity::sm_arrowFactory->GetActiveEntities().front(), &flying);
    // With every place on one spot the quads have no length, so nothing shows behind an arrow that
    // lies still.
    EXPECT_THAT(trail.Places(), Each(flying.Position()));

    // Sent off again, it draws nothing back to where it lay.
    const Tower& archer = Battle::TowerAt(0);
    // The same object is started again from the tower. Its places must shrink to the starting
    // point alone, or the first quad would reach across the field to where it last lay.
    flying.Init(EnemyTarget(game.Pin(kNearSlot0)), archer, 1, false, archer.Position());
    EXPECT_THAT(trail.Places(), ElementsAre(archer.Position()));
}

TEST(Projectiles, OfCannonsLeaveTrailsOfFewerPlacesFartherApart) {
    Battle game(SavedCity().Cannon(0).Level(20));
    Battle::Calm();
    game.Pin(kNearSlot0 + Vector2{60, 40});
    ASSERT_TRUE(game.WaitUntil([] { return Entity::sm_bombFactory->GetActiveCount() == 1; }, 3));
    const Entity& bomb = *Entity::sm_bombFactory->GetActiveEntities().front();
    std::vector<Vector2> flown;
    for (int frame = 0; frame < 12; ++frame) {
        game.Frames(1);
        // Records where the bomb was in each frame, so that the trail's places can be matched to
        // frames.
        flown.push_back(bomb.Position());
    }
    const Trail& trail = dynamic_cast<const Trail&>(*bomb.Children().front());
    ASSERT_EQ(trail.Places().size(), 4U);
    EXPECT_EQ(trail.Places().front(), flown.back());
    // Found by exact equality, since a place is a position the bomb really had. The assertion
    // below comes before any arithmetic with the result.
    const auto back = std::find(flown.begin(), flown.end(), trail.Places().back());
    ASSERT_NE(back, flown.end());
    // The last of the four places is at least six frames older than the newest, so two frames or
    // more lie between neighbours on average.
    EXPECT_GE(flown.end() - back, 7);
    EXPECT_EQ(TrailQuads(game).size(), 3U);
}

}  // namespace
}  // namespace marrowick
