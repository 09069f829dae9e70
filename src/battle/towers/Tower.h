// Whatever stands in a building slot, and the palace: its level and tier, the buffs on it, its shot, and every figure
// that the panels show of it. A new tier, a sale or a finished construction puts another object in its place, so hold
// a tower through a Ref.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "battle/enemies/Enemy.h"
#include "display/TextField.h"
#include "model/Buff.h"
#include "model/SavedTowerData.h"

namespace marrowick {

class Level;

class Tower : public Clip {
public:
    // Set by the battle screen.
    static inline RunStatic<Level*> m_level;
    static inline RunStatic<Clip*> m_rangeIndicator;
    // What the tiers of all the towers on the map add to the damage of each.
    static inline RunStatic<double> m_towerDamageBonus;

    static void ApplyUpgradeBonus(const TowerUpgrade& tier) { m_towerDamageBonus.Value() += tier.damageIncreaseBuff; }
    static void RemoveUpgradeBonus(const TowerUpgrade& tier) { m_towerDamageBonus.Value() -= tier.damageIncreaseBuff; }
    static void ApplyNewUpgradeBonus(const TowerUpgrade* from, const TowerUpgrade& to);

    explicit Tower(const Blueprint& blueprint);

    // The level comes from the save.
    void Init(const TowerData& data, int slot);
    void InitPalace(const TowerData& data);
    void InitGeneral(const TowerData& data) { Adopt(data, 1); }
    void SetPosition(Vector2 position) { MoveTo(position); }

    // The tower leaves the map; some tower has taken a slot; that tower has been sold.
    virtual void Remove() {}
    virtual void TowerAdded(std::span<Tower* const> /*towers*/) {}
    virtual void TowerRemoved(Tower& /*tower*/) {}

    virtual void Update(double dt) { m_shootTimer += dt; }
    virtual bool CanShoot() const { return !m_towerData->projectileClip.empty(); }
    bool ReadyToShoot() const { return m_shootTimer >= GetSpeed() && !m_shooting; }
    virtual void Shoot(Enemy& enemy);
    void EnemyKilled() const;

    // A buff counts once, however often it is applied. It must outlive its stay.
    void ApplyBuff(const Buff& buff);
    void RemoveBuff(const Buff& buff);
    const std::vector<const Buff*>& GetBuffs() const { return m_buffs; }
    virtual bool CanRecieveAura() const;

    // After the save's level has been raised. May replace this tower.
    void LeveledUp();
    // Pays GetSellValue.
    void Sell();

    void Selected();
    void Deselect();
    void ShowRangeIndicator(bool show);
    void ShowTowerLevel(bool show);
    void mouseClick();
    void eventMouseOver();
    void eventMouseOut();
    // No tower sends out troops, so there is nothing to rally.
    void UpdateRallyIndicator(int /*x*/, int /*y*/, int /*range*/) {}
    void SetRally(int /*x*/, int /*y*/, int /*range*/) {}

    const TowerData& GetTowerData() const { return *m_towerData; }
    const std::vector<TowerUpgrade>& GetUpgrades() const { return m_towerData->upgrades; }
    std::string_view GetTowerPanelLabel() const { return m_towerData->towerPanelLabel; }
    std::string_view GetIconLabel() const { return m_currentTowerUpgrade->towerIconLabel; }
    int GetTowerIndex() const { return m_towerIndex; }  // -1 for the palace
    int GetTowerLevel() const { return m_towerLevel; }
    int GetLevel() const { return m_towerLevel; }
    bool IsEmptyTower() const { return m_towerData->uniqueName == "TowerEmpty"; }
    virtual bool InConstruction() const { return false; }
    bool IsBuilt() const { return !IsEmptyTower() && !InConstruction(); }

    double GetUpgradeCost() const;
    double GetSellValue() const;
    double GetSpeed() const;  // seconds between two shots
    double GetRange() const;
    bool PointInRange(Vector2 point) const { return (point - Position()).Length() <= GetRange(); }
    double GetMinimumDamage(int level) const { return ScaleDamage(m_towerData->minDamage, level); }
    double GetMaximumDamage(int level) const { return ScaleDamage(m_towerData->maxDamage, level); }
    double GetDamage(int level) const;  // a fresh roll
    bool RollCriticalChance() const;
    double CalculateCriticalDamageMultiplier() const;
    double GetGoldPerSecond(int level) const;
    double GetAuraBuff(int level) const;

    // Markup for the panel: as the tower is, and with what its next level improves.
    std::string GetDescription() const { return Describe(m_towerLevel); }
    std::string GetUpgradeDescription() const { return Describe(m_towerLevel + 1); }

protected:
    virtual void PostInit() {}
    virtual void PostShot() {}
    virtual void PostLevelUp() {}
    virtual void Sold() {}
    // Moves into the tier that the level has reached.
    virtual void UpdateCurrentTowerUpgrade();
    virtual Vector2 GetNextShootPosition() { return Position(); }
    virtual std::string Describe(int /*level*/) const { return {}; }

    void ShootProjectile(const EnemyTarget& target);

    const TowerData* m_towerData = nullptr;
    const TowerUpgrade* m_currentTowerUpgrade = nullptr;
    bool m_shooting = false;  // a shot is under way

private:
    void Adopt(const TowerData& data, int level);
    void SumBuffs();
    void UpdateBadge();
    void ScaleRangeIndicator() const;
    double ScaleDamage(double base, int level) const;

    int m_towerIndex = -1;
    int m_towerLevel = 0;
    double m_shootTimer = 0;
    std::vector<const Buff*> m_buffs;
    Buff m_buffSum;

    // Not every kind has these three.
    Clip* const m_levelup = FindChild("levelup");
    Clip* const m_badge = FindChild("badge");
    DisplayObject* m_hover = nullptr;
    int m_currentBadgeLevel = 1;
    Clip& m_towerLevelDisplay = AddChild(Create("TowerLevelText"));
};

// Stands in a slot for two seconds, and then gives way to the tower that was bought.
class TowerConstruction : public Tower {
public:
    TowerConstruction(const Blueprint& blueprint, const TowerData& nextTower)
        : Tower(blueprint), m_nextTowerData(nextTower) {}

    void Update(double dt) override;
    bool InConstruction() const override { return true; }

private:
    void PostInit() override;

    const TowerData& m_nextTowerData;
    FillBar& m_progressBar = Child<FillBar>("progressBar");
    double m_progressTimer = 0;
};

}  // namespace marrowick
