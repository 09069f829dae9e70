// The short-lived objects of the battle, and the pools that they come from. A pool is filled once, when the battle
// screen is built; handing an object out and taking it back allocate nothing.
#pragma once

#include <memory>
#include <vector>

#include "display/Clip.h"
#include "platform/GameRun.h"

namespace marrowick {

class EnemyFactory;
class EntityFactory;
class Level;

class Entity : public Clip {
public:
    using Clip::Clip;

    virtual void Update(double /*dt*/) {}
    virtual bool IsActive() const { return true; }
    // Holds the timeline where it is, and lets it go on.
    virtual void Pause();
    virtual void Unpause() { GotoAndPlay(m_pausedFrame); }

    // Set by the battle screen.
    static inline RunStatic<Level*> sm_level;
    static inline RunStatic<EnemyFactory*> sm_enemyFactory;
    static inline RunStatic<EntityFactory*> sm_coinFactory;
    static inline RunStatic<EntityFactory*> sm_cannonExplosionFactory;
    static inline RunStatic<EntityFactory*> sm_arrowFactory;
    static inline RunStatic<EntityFactory*> sm_bombFactory;
    static inline RunStatic<EntityFactory*> sm_combatTextFactory;
    static inline RunStatic<EntityFactory*> sm_coinTextFactory;

private:
    int m_pausedFrame = 0;
};

// The pool of one clip. An object is in the layer exactly while it is handed out.
class EntityFactory {
public:
    void Create(Container& layer, std::string_view clip, int count);

    // The object that has been parked longest, as its last life left it; null when all are out.
    template <class T = Entity>
    T* Spawn() {
        return static_cast<T*>(HandOut());
    }
    // Ignores an object that is not out.
    void Remove(Entity& entity);
    // In the order of handing out. When an object returns itself, the one behind it waits for the next frame.
    void Update(double dt);
    void Pause(bool paused);
    void Destroy();

    std::string_view EntityType() const { return m_entityType; }
    const std::vector<Entity*>& GetActiveEntities() const { return m_activeEntities; }
    int GetActiveCount() const { return static_cast<int>(m_activeEntities.size()); }

private:
    Entity* HandOut();
    void Park(Entity& entity);

    std::string_view m_entityType;
    Container* m_objectLayer = nullptr;
    std::vector<std::shared_ptr<Entity>> m_entities;
    std::vector<Entity*> m_activeEntities;
    std::vector<Entity*> m_inactiveEntities;
};

// Up to `reach` from 0 on each axis.
Vector2 RandomOffset(double reach);
// 1 or -1.
double RandomSign();

}  // namespace marrowick
