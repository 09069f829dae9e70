// An intruder. It walks one path from entry to exit, can be hit, slowed, frozen, healed and heartened, and drops coins
// when it dies. One pooled object lives many lives, each from Init until it is back in its pool.
#pragma once

#include <vector>

#include "battle/FillBar.h"
#include "battle/entities/Entity.h"
#include "model/Battlefield.h"
#include "model/SavedEnemyData.h"

namespace marrowick {

// The markers that an enemy walks along, in order.
using EnemyPath = std::vector<const DisplayObject*>;

// What a standard bearer lends to those around him: a share of extra health. Sources are told apart by address.
struct Morale {
    double morale = 0;
};

class Enemy : public Entity, public EnemyGoldBonus {
public:
    enum State { ENEMY_NORMAL, ENEMY_SLOWED, ENEMY_DEAD, ENEMY_REMOVE, ENEMY_FROZEN };

    static inline RunStatic<bool> m_blockClickAttack;

    // A kind's art has the children healthbar_<barName>, <effectsName>_moralefx and <effectsName>_slowfx.
    Enemy(const Blueprint& blueprint, std::string_view barName, std::string_view effectsName);

    void Init(const EnemyData& data, int levelIndex, const EnemyPath& path);
    void Update(double dt) override;
    // Ends this life for good: nothing that was aimed at it can touch the object any more.
    void Retire();
    // Differs from life to life, and between lives.
    int Life() const { return m_life; }

    // True exactly when this hit killed. Armour makes no difference.
    bool Hit(double damage, bool armorPenetration);
    // Shows a blow that has not killed: a cream flash and a squash. A fall has a motion of its own.
    void Flinch();
    // Runs out a flinch also while the battle stands still.
    void UpdateFlinch();
    void Heal(double fraction);
    // Lets a living enemy fall without a defeat, a grunt or coins.
    void ForceRemove();
    void SetState(State state);
    void Slow(double seconds);
    void Freeze(double seconds);
    // The player's strike.
    void mouseClick();
    void RemoveAnimationComplete();

    // The share of health that is left stays the same.
    void IncreaseMorale(const Morale& source);
    void RemoveMorale(const Morale& source);
    void RefreshCurrentMorale();

    virtual bool CanInstantKill() const { return true; }
    virtual bool CanSlow() const { return true; }
    bool IsAlive() const { return m_state != ENEMY_DEAD && m_state != ENEMY_REMOVE; }
    bool IsWithin(double range, Vector2 point) const { return (Position() - point).Length() <= range; }
    State GetState() const { return m_state; }
    double Health() const { return m_health; }

    double Speed() const;  // world units a second, before any slowing
    double MaxHealth() const;
    double CoinValue() const;
    double GetMorale() const;
    double Range() const { return m_enemyData->range; }
    double HealAmount() const { return m_enemyData->healingAmount; }
    double HealSpeed() const { return m_enemyData->healingSpeed; }
    int Armor() const { return m_enemyData->armor; }

    void Pause() override;
    void Unpause() override;

protected:
    virtual void PostInit() {}
    // Runs before the step of every frame in which the enemy is not frozen; false skips that step.
    virtual bool UpdateEnemy(double /*dt*/) { return true; }
    // However the enemy has stopped being alive.
    virtual void Dead() {}
    void FrameScript(int frame) override;

private:
    Vector2 Node(size_t index) const { return (*m_path)[index]->Position() + m_randomOffset; }
    void StartPath();
    void Walk(double dt);
    void ReachExit();
    void LeaveState();
    void Die();
    void Fall(double corpseSeconds);
    void ShowHealth() { m_healthProgress.Update(m_health / MaxHealth()); }
    void ShowFlinch();

    FillBar& m_healthProgress;
    Clip& m_moraleFX;
    Clip& m_slowFX;
    Clip& m_figure = Child("figure");
    Clip& m_healingParticles = AddChild(Create("HealParticles"));

    const EnemyData* m_enemyData = nullptr;
    const EnemyPath* m_path = nullptr;
    int m_life = 0;
    int m_levelIndex = 0;
    State m_state = ENEMY_REMOVE;
    State m_previousState = ENEMY_NORMAL;

    size_t m_nextPathNode = 0;
    Vector2 m_direction;
    Vector2 m_randomOffset;

    double m_health = 0;
    double m_burstModeMultiplier = 1;
    std::vector<const Morale*> m_moraleBoost;
    double m_currentMorale = 0;

    double m_slowedTimer = 0;  // seconds left, like the corpse's
    double m_deathTimer = 0;
    double m_freezeTimer = 0;  // seconds so far
    double m_freezeDuration = 0;
    int m_flinchFrame = 0;  // of the motion of a blow, from 1; 0 at rest
    int m_flinchStart = 0;  // the battle's frames done when the blow came
};

// One life of an enemy, for what is aimed at it.
class EnemyTarget {
public:
    EnemyTarget() = default;
    explicit EnemyTarget(Enemy& enemy) : m_enemy(&enemy), m_life(enemy.Life()), m_position(enemy.Position()) {}

    // Null once that life has ended.
    Enemy* Get() const { return m_enemy && m_enemy->Life() == m_life ? m_enemy : nullptr; }
    // Where the enemy is, or where it was when last followed.
    Vector2 Follow() {
        if (const Enemy* enemy = Get()) m_position = enemy->Position();
        return m_position;
    }

private:
    Enemy* m_enemy = nullptr;
    int m_life = 0;
    Vector2 m_position;
};

}  // namespace marrowick
