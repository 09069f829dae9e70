// The seven pools of enemies, and the one list of all that are out, corpses included: kind after kind, each in the
// order of spawning. Towers, spells and scripts walk that list, so its order decides who is shot first.
#pragma once

#include <array>
#include <vector>

#include "battle/entities/Entity.h"

namespace marrowick {

class Enemy;

class EnemyFactory {
public:
    static constexpr int m_enemyCount = 12;  // of each kind

    void Create(Container& layer);
    // Null when that kind's pool is empty, or there is no such kind.
    Enemy* Spawn(std::string_view clip);
    void Remove(Enemy& enemy);
    // Ends by rebuilding the list.
    void Update(double dt);
    void Pause(bool paused);
    void Destroy();

    // Rebuilds the list.
    const std::vector<Enemy*>& GetEnemies();
    // The list as last rebuilt: it may lack a new enemy, and still hold one that has gone back.
    const std::vector<Enemy*>& GetEnemiesCache() const { return m_activeEnemies; }
    int GetActiveCount() const;

private:
    static constexpr std::array<std::string_view, 7> kKinds{"EnemyBandit0", "EnemySoldier0", "EnemyAssassin0",
                                                            "EnemyThief0",  "EnemySupport0", "EnemyMorale0",
                                                            "EnemyBoss0"};

    EntityFactory* PoolOf(std::string_view clip);

    std::array<EntityFactory, kKinds.size()> m_pools;
    std::vector<Enemy*> m_activeEnemies;
};

}  // namespace marrowick
