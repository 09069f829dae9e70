// What archers and cannons fire. It flies an arc that follows its target, strikes when its time is up, and lies where
// it fell for a while. The height of its arc and its aim are drawn once and stay with the pooled object.
#pragma once

#include "battle/enemies/Enemy.h"
#include "battle/entities/Entity.h"
#include "battle/entities/Trail.h"

namespace marrowick {

class Tower;

class Projectile : public Entity {
public:
    void Init(const EnemyTarget& target, const Tower& tower, double damage, bool armorPenetration, Vector2 start);
    void Update(double dt) override;

protected:
    struct Ballistics {
        double flightSeconds;
        double arcHeight;
        double lyingSeconds;
    };

    Projectile(const Blueprint& blueprint, const Ballistics& ballistics, const Trail::Look& trail);

    virtual void PostInit() = 0;
    // After each move.
    virtual void PostUpdate(double dt) = 0;
    virtual void HitTarget();
    virtual void PlayShootSFX() = 0;
    virtual void PlayHitSFX() = 0;

    // A kill is credited to the slot that fired, whatever stands there by now.
    void Strike(Enemy& enemy) const;

private:
    // Behind the shot's own art.
    Trail& AddTrail(const Trail::Look& look);
    void UpdateMovement(double dt);
    void UpdateRemove(double dt);

    const Ballistics m_ballistics;
    Trail& m_trail;
    const Vector2 m_targetOffset = RandomOffset(10);

    EnemyTarget m_target;
    int m_towerIndex = -1;
    double m_damage = 0;
    bool m_armorPenetration = false;
    Vector2 m_startPosition;
    bool m_alive = true;
    double m_movementTimer = 0;
    double m_dropIncrease = 0;
    double m_removeTimer = 0;
};

// A bomb's blast at a point of the world, if the pool has one. It does no harm by itself.
void ShowExplosion(Vector2 at);

}  // namespace marrowick
