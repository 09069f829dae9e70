/*
 * Keeps a tower's level, tier and buffs, and works out its price, range, speed, damage and gold
 * from them whenever asked. Adopt has to run first, as it sets the data and tier that the figures
 * read. A plain shot goes from Shoot through ShootProjectile to the PostShot hook. LeveledUp may
 * reach a new tier, which changes the damage bonus shared by all towers and has the level put
 * another object in this one's place. The range ring is shared too, so it is scaled and moved each
 * time a tower shows it.
 */
#include "battle/towers/Tower.h"

#include <algorithm>
#include <cmath>

#include "battle/Level.h"
#include "battle/entities/Projectile.h"
#include "cinematics/LockManager.h"
#include "model/CountsManager.h"
#include "model/Model.h"
#include "model/SoundManager.h"
#include "model/Utils.h"
#include "ui/kit/Controls.h"

namespace marrowick {
namespace {

// From one tower level to the next.
constexpr double kCostGrowth = 1.25;
constexpr double kDamageGrowth = 1.2;
constexpr double kGoldGrowth = 1.225;
constexpr double kAuraStep = 0.005;

constexpr int kLevelsPerBadge = 10;
constexpr int kBadges = 22;
constexpr double kRingDiameter = 290;  // of the range ring's art
constexpr double kRingFlatness = 0.85;
constexpr double kConstructionSeconds = 2;

// Keyed by uniqueName. A kind that is not listed records no level.
constexpr std::pair<std::string_view, int> kLevelCounters[] = {
    {"TowerArcher", CountsManager::COUNT_ARCHER_LEVEL}, {"TowerAura", CountsManager::COUNT_AURA_LEVEL},
    {"TowerCannon", CountsManager::COUNT_CANNON_LEVEL}, {"TowerGold", CountsManager::COUNT_FARM_LEVEL},
    {"TowerSlow", CountsManager::COUNT_SLOW_LEVEL},     {"TowerPalace", CountsManager::COUNT_PALACE_LEVEL},
};

const Behaviour<Tower> kTower("Tower");
const Behaviour<Tower> kTowerEmpty("TowerEmpty");

}  // namespace

void Tower::ApplyNewUpgradeBonus(const TowerUpgrade* from, const TowerUpgrade& to) {
    // Taking out the old tier first leaves one share per tower in the sum: going from 0.05 to 0.1
    // raises it by 0.05, not by 0.1.
    if (from) RemoveUpgradeBonus(*from);
    ApplyUpgradeBonus(to);
}

Tower::Tower(const Blueprint& blueprint) : Clip(blueprint) {
    // A tower in a slot is reached through the click area that the battle screen lays over it.
    if (FindChild("clickRange")) {
        On(Pointer::Click, [this] { mouseClick(); });
        if (!Utils::IsMobile()) {
            On(Pointer::Enter, [this] { eventMouseOver(); });
            On(Pointer::Leave, [this] { eventMouseOut(); });
        }
    } else {
        SetInteractive(false);
    }
    // The art may use any of these names for its highlight, and the first one found is kept.
    for (const std::string_view name : {"hover", "hover1", "hover2"}) {
        if (!m_hover) m_hover = FindChild<DisplayObject>(name);
    }
    for (DisplayObject* ornament : std::array<DisplayObject*, 3>{m_hover, m_levelup, &m_towerLevelDisplay}) {
        if (!ornament) continue;
        ornament->SetVisible(false);
        ornament->SetInteractive(false);
    }
}

void Tower::Init(const TowerData& data, int slot) {
    m_towerIndex = slot;
    Adopt(data, Model::Instance().GetTowerLevelForIndex(slot));
}

void Tower::InitPalace(const TowerData& data) { Adopt(data, Model::Instance().GetPalaceTowerLevel()); }

// PostInit comes last because overrides read the level and data there, as the aura does to work
// out its buff. The shared damage bonus is not touched here.
void Tower::Adopt(const TowerData& data, int level) {
    m_towerData = &data;
    m_towerLevel = level;
    m_currentTowerUpgrade = &data.TierFor(level);
    m_buffs.clear();
    SumBuffs();
    UpdateBadge();
    PostInit();
}

double Tower::GetUpgradeCost() const {
    double cost = m_towerData->cost * std::pow(kCostGrowth, m_towerLevel);
    // This tower is in the count, hence the 1 taken off. At a base cost of 100, level 2 and a
    // multiplier of 1.1, two others of its kind make 100 * 1.25^2 * 1.1^2, about 189.
    for (int others = m_level->GetTowerCount(m_towerData->uniqueName) - 1; others > 0; --others) {
        cost *= m_towerData->towerMulitplier;
    }
    return cost;
}

// A quarter of the next upgrade's price, without the fraction: 156.25 gives 39.
double Tower::GetSellValue() const { return std::trunc(GetUpgradeCost() / 4); }

double Tower::GetSpeed() const {
    // The figure is a wait, so a buff shortens it: 2 seconds with a buff of 0.25 become 1.5. Buffs
    // that add up to more than 1 stop at zero.
    return std::max(m_towerData->shootSpeed - m_towerData->shootSpeed * m_buffSum.shootSpeedBuff, 0.0);
}

double Tower::GetRange() const {
    // Buff and tier are added before they multiply: 100 with 0.1 and 0.2 gives 130, not 132.
    return m_towerData->range +
           m_towerData->range * (m_buffSum.rangeBuff + m_currentTowerUpgrade->rangeIncreasePercent);
}

double Tower::ScaleDamage(double base, int level) const {
    // Level 1 has the base damage. A base of 10 at level 3 grows to 14.4, and a buff of 0.1 with a
    // tier bonus of 0.15 then makes it 18.
    const double damage = base * std::pow(kDamageGrowth, level - 1);
    return damage + damage * (m_buffSum.damageBuff + m_towerDamageBonus);
}

double Tower::GetDamage(int level) const {
    return Utils::RandomRange(GetMinimumDamage(level), GetMaximumDamage(level));
}

bool Tower::RollCriticalChance() const {
    // Chances are fractions, so 0.05 with a buff of 0.02 is met by rolls up to 7.
    return Utils::RandomRange(0, 100) <= (m_towerData->criticalStrikeChance + m_buffSum.criticalStrikeChanceBuff) * 100;
}

double Tower::CalculateCriticalDamageMultiplier() const {
    return m_towerData->criticalStrikeDamage + m_buffSum.criticalStrikeDamageBuff;
}

double Tower::GetGoldPerSecond(int level) const {
    const double gold = m_towerData->goldPerSecond * std::pow(kGoldGrowth, level - 1);
    return gold + gold * m_buffSum.goldPerSecondBuff;
}

// Grows by equal steps instead of compounding: 0.1 at level 1 is 0.15 at level 11.
double Tower::GetAuraBuff(int level) const { return m_towerData->buffPercent + (level - 1) * kAuraStep; }

bool Tower::CanRecieveAura() const { return IsBuilt() && m_towerData->uniqueName != "TowerGeneralEmpty"; }

void Tower::ApplyBuff(const Buff& buff) {
    // Compares addresses, not figures, so equal buffs from two givers both count. A giver that
    // changes its figures has to remove the buff and apply it again, or the sum stays old.
    if (std::find(m_buffs.begin(), m_buffs.end(), &buff) != m_buffs.end()) return;
    m_buffs.push_back(&buff);
    SumBuffs();
}

void Tower::RemoveBuff(const Buff& buff) {
    if (std::erase(m_buffs, &buff) > 0) SumBuffs();
}

// Afresh each time, so that a month of spells coming and going leaves no rounding behind.
void Tower::SumBuffs() {
    m_buffSum = {};
    for (const Buff* buff : m_buffs) m_buffSum.AddBuff(*buff);
}

void Tower::Shoot(Enemy& enemy) {
    ShootProjectile(EnemyTarget(enemy));
    PostShot();
}

void Tower::ShootProjectile(const EnemyTarget& target) {
    m_shootTimer = 0;
    double damage = GetDamage(m_towerLevel);
    if (RollCriticalChance()) damage *= CalculateCriticalDamageMultiplier();
    // Call this once per shot: for archers it also passes the turn to the next bowman.
    const Vector2 start = GetNextShootPosition();
    for (EntityFactory* pool : {Entity::sm_arrowFactory.Value(), Entity::sm_bombFactory.Value()}) {
        auto* projectile = pool->EntityType() == m_towerData->projectileClip ? pool->Spawn<Projectile>() : nullptr;
        if (projectile) projectile->Init(target, *this, damage, m_towerData->armorPenetration, start);
    }
}

void Tower::EnemyKilled() const { Model::Instance().IncreaseKillCount(m_towerIndex); }

void Tower::LeveledUp() {
    // Raised before the hooks run, since they work from the new level.
    ++m_towerLevel;
    SoundManager::Instance().PlaySFX(SoundManager::AUDIO_TOWER_LEVELUP);
    PostLevelUp();
    // Comes before the ring is scaled, because the tier is part of the range. The steps below
    // still use this object, so the level must keep it alive until they are done even if it has
    // been replaced.
    UpdateCurrentTowerUpgrade();
    ScaleRangeIndicator();
    if (m_levelup) {
        m_levelup->SetVisible(true);
        m_levelup->GotoAndPlay("levelup");
    }
    UpdateBadge();
    if (m_towerLevelDisplay.Visible()) ShowTowerLevel(true);
    for (const auto& [key, counter] : kLevelCounters) {
        if (key == m_towerData->uniqueName) CountsManager::Instance().SetCountMax(counter, m_towerLevel);
    }
}

void Tower::UpdateCurrentTowerUpgrade() {
    const TowerUpgrade& reached = m_towerData->TierFor(m_towerLevel);
    // TierFor answers with a reference to the tier itself, so comparing addresses shows whether it
    // has changed.
    if (&reached == m_currentTowerUpgrade) return;
    ApplyNewUpgradeBonus(std::exchange(m_currentTowerUpgrade, &reached), reached);
    m_level->ReplaceTowerAtIndex(*this, *m_towerData);
}

void Tower::UpdateBadge() {
    if (!m_badge) return;
    // Levels up to 9 show badge 1, level 10 shows badge 2, and from level 210 on it stays at 22.
    const int badge = std::min(m_towerLevel / kLevelsPerBadge + 1, kBadges);
    m_badge->GotoAndStop(badge);
    if (badge > std::exchange(m_currentBadgeLevel, badge)) m_level->PlayCinematicOnce("cinematic_badge_instructions");
}

void Tower::Sell() {
    // The price depends on the tier count of its kind on the map, so it is paid while this tower
    // is still counted.
    Model::Instance().EarnCoin(GetSellValue());
    RemoveUpgradeBonus(*m_currentTowerUpgrade);
    Model::Instance().ResetKillCount(m_towerIndex);
    Deselect();
    Sold();
}

void Tower::Selected() {
    ShowIfPresent(m_hover, true);
    ShowRangeIndicator(true);
}

void Tower::Deselect() {
    ShowIfPresent(m_hover, false);
    m_rangeIndicator->SetVisible(false);
}

void Tower::ShowRangeIndicator(bool show) {
    // Passing false changes nothing; Deselect is what hides the ring.
    if (!show) return;
    ScaleRangeIndicator();
    m_rangeIndicator->MoveTo(Position());
    m_rangeIndicator->SetVisible(true);
}

void Tower::ScaleRangeIndicator() const {
    // A range of 145 needs a ring 290 across, which is a scale of 1.
    const double scale = GetRange() * 2 / kRingDiameter;
    m_rangeIndicator->SetScale(scale, scale * kRingFlatness);
}

void Tower::ShowTowerLevel(bool show) {
    if (!IsBuilt()) return;
    m_towerLevelDisplay.Child<TextField>("tf").SetText(std::to_string(m_towerLevel));
    m_towerLevelDisplay.SetVisible(show);
}

void Tower::mouseClick() {
    PlayPressSound();
    Level::mouseHandled = true;
    m_level->SelectedTower(*this);
    LockManager::Instance().LockedObjectSpriteHandled(*this);
}

void Tower::eventMouseOver() {
    PlayEnterSound();
    ShowIfPresent(m_hover, true);
}

// A selected tower keeps its highlight when the pointer leaves.
void Tower::eventMouseOut() { ShowIfPresent(m_hover, m_level->GetSelectedTower() == this); }

void TowerConstruction::PostInit() {
    m_progressBar.Update(0);
    SoundManager::Instance().PlaySFX(SoundManager::AUDIO_CONSTRUCTION);
}

void TowerConstruction::Update(double dt) {
    // Capped so that a long last frame cannot push the bar past full.
    m_progressTimer = std::min(m_progressTimer + dt, kConstructionSeconds);
    m_progressBar.Update(m_progressTimer / kConstructionSeconds);
    // Kept last, since this object gives up its slot here.
    if (m_progressTimer >= kConstructionSeconds) m_level->ReplaceTowerWithNew(*this, m_nextTowerData);
}

}  // namespace marrowick
