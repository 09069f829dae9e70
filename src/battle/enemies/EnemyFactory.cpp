/*
 * Routes each request to the pool whose clip name matches, and joins what the pools have out into
 * one list. Create has to come first, since it gives the pools their names. Spawn and Remove
 * change a pool but not the joined list, which stays as it was until Update or GetEnemies rebuilds
 * it.
 */
#include "battle/enemies/EnemyFactory.h"

#include "battle/enemies/Enemy.h"

namespace marrowick {

void EnemyFactory::Create(Container& layer) {
    for (size_t i = 0; i < kKinds.size(); ++i) m_pools[i].Create(layer, kKinds[i], m_enemyCount);
    // Room for 7 kinds of 12, so 84 pointers: refilling the list never has to allocate.
    m_activeEnemies.reserve(kKinds.size() * m_enemyCount);
}

EntityFactory* EnemyFactory::PoolOf(std::string_view clip) {
    for (EntityFactory& pool : m_pools) {
        if (pool.EntityType() == clip) return &pool;
    }
    return nullptr;
}

Enemy* EnemyFactory::Spawn(std::string_view clip) {
    EntityFactory* pool = PoolOf(clip);
    return pool ? pool->Spawn<Enemy>() : nullptr;
}

void EnemyFactory::Remove(Enemy& enemy) {
    if (EntityFactory* pool = PoolOf(enemy.ClipName())) pool->Remove(enemy);
}

void EnemyFactory::Update(double dt) {
    for (EntityFactory& pool : m_pools) pool.Update(dt);
    GetEnemies();
}

void EnemyFactory::Pause(bool paused) {
    for (EntityFactory& pool : m_pools) pool.Pause(paused);
}

void EnemyFactory::Destroy() {
    for (EntityFactory& pool : m_pools) pool.Destroy();
    m_activeEnemies.clear();
}

// Every caller gets the same vector, so a call made during a walk over it refills the list being
// walked.
const std::vector<Enemy*>& EnemyFactory::GetEnemies() {
    m_activeEnemies.clear();
    for (const EntityFactory& pool : m_pools) {
        for (Entity* entity : pool.GetActiveEntities()) m_activeEnemies.push_back(static_cast<Enemy*>(entity));
    }
    return m_activeEnemies;
}

int EnemyFactory::GetActiveCount() const {
    int count = 0;
    for (const EntityFactory& pool : m_pools) count += pool.GetActiveCount();
    return count;
}

}  // namespace marrowick
