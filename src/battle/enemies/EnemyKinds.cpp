// The seven kinds of enemy. Four differ only in their art and their numbers.
#include "battle/Level.h"
#include "battle/enemies/Enemy.h"

namespace marrowick {
namespace {

struct EnemySoldier : Enemy {
    explicit EnemySoldier(const Blueprint& blueprint) : Enemy(blueprint, "soldier", "bandit") {}
};

struct EnemyGiant : Enemy {
    explicit EnemyGiant(const Blueprint& blueprint) : Enemy(blueprint, "giant", "soldier") {}
};

struct EnemyQuick : Enemy {
    explicit EnemyQuick(const Blueprint& blueprint) : Enemy(blueprint, "quick", "assassin") {}
};

struct EnemyThief : Enemy {
    explicit EnemyThief(const Blueprint& blueprint) : Enemy(blueprint, "thief", "thief") {}
};

struct EnemyBoss : Enemy {
    explicit EnemyBoss(const Blueprint& blueprint) : Enemy(blueprint, "boss", "boss") {}
    bool CanInstantKill() const override { return false; }
};

// Raises the health of the others around him for as long as he lives.
class EnemyMorale : public Enemy {
public:
    explicit EnemyMorale(const Blueprint& blueprint) : Enemy(blueprint, "morale", "morale") {}

private:
    void PostInit() override { m_morale.morale = GetMorale(); }

    bool UpdateEnemy(double /*dt*/) override {
        if (!IsAlive()) return true;
        for (Enemy* other : sm_level->GetEnemies()) {
            if (other == this) continue;
            other->IsWithin(Range(), Position()) ? other->IncreaseMorale(m_morale) : other->RemoveMorale(m_morale);
        }
        return true;
    }

    void Dead() override {
        for (Enemy* other : sm_level->GetEnemies()) other->RemoveMorale(m_morale);
    }

    Morale m_morale;
};

// Stops now and then to heal everyone around him, himself included.
class EnemyHealer : public Enemy {
public:
    explicit EnemyHealer(const Blueprint& blueprint) : Enemy(blueprint, "healer", "support") {}

private:
    static constexpr int kHealFrame = 67;
    static constexpr int kHealEndFrame = 84;

    void PostInit() override { m_healingTimer = 0; }

    // He is healing exactly while that animation plays, so whatever restarts his walk also ends the heal.
    bool UpdateEnemy(double dt) override {
        if (!IsAlive()) return true;
        if (CurrentLabel() == "heal") return false;
        m_healingTimer += dt;
        if (m_healingTimer >= HealSpeed()) {
            m_healingTimer = 0;
            GotoAndPlay("heal");
        }
        return true;
    }

    void FrameScript(int frame) override {
        if (frame == kHealFrame) HealSurrounding();
        if (frame == kHealEndFrame) HealAnimationComplete();
        Enemy::FrameScript(frame);
    }

    void HealSurrounding() {
        for (Enemy* enemy : sm_level->GetEnemies()) {
            if (enemy->IsWithin(Range(), Position())) enemy->Heal(HealAmount());
        }
    }

    void HealAnimationComplete() { GotoAndPlay("walk"); }

    double m_healingTimer = 0;
};

const Behaviour<EnemySoldier> kSoldier("EnemySoldier");
const Behaviour<EnemyGiant> kGiant("EnemyGiant");
const Behaviour<EnemyQuick> kQuick("EnemyQuick");
const Behaviour<EnemyThief> kThief("EnemyThief");
const Behaviour<EnemyBoss> kBoss("EnemyBoss");
const Behaviour<EnemyMorale> kMorale("EnemyMorale");
const Behaviour<EnemyHealer> kHealer("EnemyHealer");

}  // namespace
}  // namespace marrowick
