/*
 * Makes the save for a crowded battle, then tops up enemies and effects from a handler on the
 * current run's frame signal. Enemies come first, because each effect is given a random tower and
 * a random enemy. The frame count rations both until the warm-up ends; after that they are handed
 * out until no more can be had.
 */
#include "scene/FullBattle.h"

#include "battle/Level.h"
#include "battle/entities/Coin.h"
#include "battle/entities/FloatingText.h"
#include "battle/entities/Projectile.h"
#include "battle/towers/Tower.h"
#include "model/Model.h"
#include "model/Utils.h"
#include "shell/Game.h"

namespace marrowick {
namespace {

// City repeats this list by remainder: with eleven entries, slot 13 gets entry 2, a TowerSlow.
constexpr std::string_view kTowers[] = {"TowerArcher", "TowerCannon", "TowerSlow",  "TowerArcher",
                                        "TowerGold",   "TowerCannon", "TowerAura",  "TowerArcher",
                                        "TowerSlow",   "TowerGold",   "TowerFreeze"};
constexpr std::string_view kEnemies[] = {"EnemyBandit0",  "EnemySoldier0", "EnemyAssassin0", "EnemyThief0",
                                         "EnemySupport0", "EnemyMorale0",  "EnemyBoss0"};
constexpr int kTowerLevel = 220;
// A normal level, where whoever gets through starts again, and one so late that these towers kill nobody.
constexpr int kLevel = 400;
constexpr int kPaths = 17;
constexpr int kFramesPerDeath = 30;
// While warming up, a pool gives out one object a frame, and one more for every so many frames.
constexpr int kFramesPerStep = 150;

// The list must not be empty, as there would be nothing to index.
template <class List>
auto AnyOf(const List& list) {
    return list[ToInt<size_t>(Utils::RandomRange(0, std::size(list)))];
}

// Amounts of every length, in the millions to the quadrillions.
double AnyAmount() { return std::pow(10, Utils::RandomRange(6, 18)); }

}  // namespace

SavedCity FullBattle::City() {
    SavedCity city;
    for (int slot = 0; slot < Model::towersMax; ++slot) {
        city.Tower(kTowers[slot % std::size(kTowers)], slot, kTowerLevel);
    }
    city.Palace(Model::maxTowerLevel).Level(kLevel + 2, kLevel).General(0);
    return city.Global("damageEnabled", "true").Global("screenShakeEnabled", "true");
}

// The current state must already be a Level, or the cast to a reference throws std::bad_cast.
FullBattle::FullBattle() : m_level(dynamic_cast<Level&>(State::m_game->GetCurrentState())) {
    GameRun::Current().frame.Connect(*this, [this] { Refill(); });
}

bool FullBattle::IsFull() const {
    int objects = Entity::sm_enemyFactory->GetActiveCount();
    for (auto* pool : {&Entity::sm_coinFactory, &Entity::sm_cannonExplosionFactory, &Entity::sm_arrowFactory,
                       &Entity::sm_bombFactory, &Entity::sm_coinTextFactory, &Entity::sm_combatTextFactory}) {
        objects += pool->Value()->GetActiveCount();
    }
    // Level::InitPools gives the six effect pools 200, 40, 100, 80, 80 and 80 objects, 580 in all,
    // which leaves 84 enemies to make up the total.
    return objects == kPooledObjects && m_level.GetCurrentState() == Level::LEVEL_PLAY;
}

void FullBattle::Refill() {
    ++m_frames;
    RefillEnemies();
    // Checked after the spawning and the death that may follow it, since AnyOf needs an enemy to
    // pick.
    if (!m_level.GetEnemies().empty()) RefillEffects();
}

void FullBattle::RefillEnemies() {
    for (const std::string_view kind : kEnemies) {
        // During the warm-up each kind gets one attempt on every 30th frame, as WarmedUp() ends
        // the loop below after its first call. Later, each kind spawns until it is refused.
        if (!WarmedUp() && m_frames % kFramesPerDeath != 0) continue;
        while (m_level.ForceSpawnEnemy(kind, ToInt(Utils::RandomRange(0, kPaths))) && WarmedUp()) {
        }
    }
    if (m_frames % kFramesPerDeath != 0 || m_level.GetEnemies().empty()) return;
    Enemy& victim = *AnyOf(m_level.GetEnemies());
    victim.Hit(victim.Health(), false);
}

void FullBattle::RefillEffects() {
    // `handOut` takes one object from the pool, if it has one.
    const auto refill = [this](const EntityFactory& pool, const auto& handOut) {
        // Frame 149 allows one object, frame 150 two and frame 899 six, as 899 / 150 is 5 and the
        // count starts at 0.
        for (int given = 0; WarmedUp() || given <= m_frames / kFramesPerStep; ++given) {
            const int before = pool.GetActiveCount();
            handOut(*AnyOf(m_level.GetTowers()), *AnyOf(m_level.GetEnemies()));
            // An unchanged count means that the pool gave nothing, and is the only way out once
            // warmed up. So handOut must take from this very pool, and at once.
            if (pool.GetActiveCount() == before) break;
        }
    };
    for (EntityFactory* pool : {Entity::sm_arrowFactory.Value(), Entity::sm_bombFactory.Value()}) {
        refill(*pool, [pool](const Tower& tower, Enemy& enemy) {
            auto* projectile = pool->Spawn<Projectile>();
            if (projectile) projectile->Init(EnemyTarget(enemy), tower, AnyAmount(), false, tower.Position());
        });
    }
    refill(*Entity::sm_cannonExplosionFactory,
           [](const Tower&, const Enemy& enemy) { ShowExplosion(enemy.Position()); });
    refill(*Entity::sm_coinFactory,
           [](const Tower& tower, const Enemy&) { Coin::Drop(tower.Position() + RandomOffset(40), AnyAmount()); });
    refill(*Entity::sm_coinTextFactory,
           [](const Tower& tower, const Enemy&) { FloatingText::ShowCoins(AnyAmount(), tower.Position(), 1); });
    refill(*Entity::sm_combatTextFactory,
           [](const Tower&, const Enemy& enemy) { FloatingText::ShowDamage(AnyAmount(), enemy.Position()); });
}

}  // namespace marrowick
