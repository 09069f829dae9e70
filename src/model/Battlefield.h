// What spells and generals can do to the battle.
#pragma once

#include "model/Buff.h"
#include "platform/GameRun.h"

namespace marrowick {

// The battle screen implements this, and when it is built stores itself in `SavedSpellData::m_level` and
// `GeneralManager::m_level`; its destruction takes it out of them again. The buffs that it is handed keep their
// addresses for the whole run.
class Battlefield : public Interface {
public:
    ~Battlefield() override;

    virtual void ApplyBuffOnExistingTowers(const Buff& buff) = 0;
    virtual void RemoveBuffOnExistingTowers(const Buff& buff) = 0;
    // Null for no general.
    virtual void SetGeneralTowerBuff(const Buff* buff) = 0;
    virtual const Buff* GetGeneralTowerBuff() const = 0;
    virtual void EnableAutoClick(bool enabled) = 0;
    virtual void FreezeEnemies(double seconds) = 0;
    virtual void EliminateAllEnemies() = 0;
    // A spell has begun or ended, so the buff bar is out of date.
    virtual void RefreshBuffIcons() = 0;
};

// The fractions by which every enemy is worth more coins. `Enemy` inherits them; a reset returns both to 0.
struct EnemyGoldBonus {
    static inline RunStatic<double> m_goldIncrease{0};     // from the gold spell
    static inline RunStatic<double> m_generalGoldBuff{0};  // from the gold general
};

}  // namespace marrowick
