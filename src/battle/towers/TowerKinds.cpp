// The palace and the six kinds of tower that can stand in a slot, with their texts for the panel.
#include <cmath>

#include "battle/Level.h"
#include "battle/entities/FloatingText.h"
#include "battle/towers/Tower.h"
#include "model/Model.h"
#include "model/SoundManager.h"
#include "model/Utils.h"
#include "platform/Format.h"

namespace marrowick {
namespace {

// Cuts off what follows the second decimal. A figure such as 10.5 may be stored a hair short.
double Hundredths(double value) { return std::trunc(value * 100 + 1e-9) / 100; }

// A line of a description, in green when it tells of a level that the tower has yet to reach.
std::string Gain(const Tower& tower, int level, const std::string& line) {
    // The upgrade text asks for the present level plus one, so lines passed through here turn
    // green there and stay plain in the ordinary description.
    return level > tower.GetLevel() ? Format("<font color='#0C9057'><b>{}</b></font>", line) : line;
}

std::string KillLine(double kills) {
    return Format("<font color='#891908'><b>Kills: {}</b></font>", Utils::StringFormatNumber(kills));
}

std::string KillLine(const Tower& tower) { return KillLine(Model::Instance().GetKillCount(tower.GetTowerIndex())); }

std::string RangeLine(const Tower& tower) { return Format("Range: {}m", ToInt(Hundredths(tower.GetRange()))); }

// Comes round once in a period. What a frame brings beyond the period is dropped.
class Beat {
public:
    // At most one beat comes from a call: with a period of 1, a frame of 3.5 seconds gives one
    // beat, not three. The period may differ from call to call.
    bool Due(double dt, double period) {
        m_timer += dt;
        if (m_timer < period) return false;
        m_timer = 0;
        return true;
    }

private:
    double m_timer = 0;
};

class TowerPalace : public Tower {
public:
    using Tower::Tower;

    // Leaves the shoot timer standing still.
    void Update(double /*dt*/) override {}

private:
    // The palace's tier adds nothing to the towers' damage.
    void UpdateCurrentTowerUpgrade() override {
        // The new tier is stored before the palace is replaced. The palace has no slot index, so
        // it goes through a call of its own.
        const TowerUpgrade* reached = &m_towerData->TierFor(GetLevel());
        if (std::exchange(m_currentTowerUpgrade, reached) != reached) m_level->ReplacePalaceTower(*this, *m_towerData);
    }

    std::string Describe(int level) const override {
        const Model& model = Model::Instance();
        // Click damage comes from Model, so the tower's own damage figures play no part in this
        // text.
        const double damage = level > GetLevel() ? model.GetUpgradeClickDamage() : model.GetClickDamage();
        return Format("{}\n\n{}", Gain(*this, level, "Click Dmg: " + Utils::StringFormatNumber(damage)),
                      KillLine(model.GetPalaceKillCount()));
    }
};

class ShootingTower : public Tower {
public:
    using Tower::Tower;

private:
    std::string Describe(int level) const override {
        // Speed and range are not worked out from a level, so both texts show them as they are
        // now.
        return Format("{}\n{}\n{}\nSpeed: {}\n{}",
                      Gain(*this, level, "Min Damage: " + Utils::StringFormatNumber(GetMinimumDamage(level))),
                      Gain(*this, level, "Max Damage: " + Utils::StringFormatNumber(GetMaximumDamage(level))),
                      RangeLine(*this), Hundredths(GetSpeed()), KillLine(*this));
    }
};

// Its bowmen shoot in turn. The arrow leaves when the bowman's animation lets go of the string.
class TowerArcher : public ShootingTower {
public:
    // Gathers archer0, archer1 and so on up to the first number that is not there, so a gap hides
    // the rest. The art needs at least archer0, as taking turns divides by the count.
    explicit TowerArcher(const Blueprint& blueprint) : ShootingTower(blueprint) {
        while (Clip* archer = FindChild(Format("archer{}", m_archers.size()))) m_archers.push_back(archer);
    }

    void Update(double dt) override {
        Tower::Update(dt);
        // While a shot is under way Due is not called, so the wait for the next look stands still
        // as well.
        if (m_shooting || !m_lookAround.Due(dt, m_randomDirectionDuration)) return;
        m_randomDirectionDuration = Utils::RandomRange(1, 2);
        // Looking around has an index of its own and so does not upset the order of shooting.
        Clip& archer = TakeTurn(m_randomDirectionIndex);
        archer.SetScaleX(-archer.ScaleX());
    }

    // Only starts the animation. m_shooting keeps ReadyToShoot false until the release, where
    // ShootProjectile also resets the timer, so the wait for the next shot is counted from the
    // arrow and not from this call.
    void Shoot(Enemy& enemy) override {
        m_enemyTarget = EnemyTarget(enemy);
        m_shooting = true;
        Clip& archer = *m_archers[m_nextArcherIndex];
        // Keeps the size and takes the sign of the difference, so an enemy to the left gives a
        // negative scale. At equal x he keeps his facing, as a difference of zero would turn him
        // to the positive side.
        if (enemy.X() != X()) archer.SetScaleX(std::copysign(archer.ScaleX(), enemy.X() - X()));
        archer.GotoAndPlay(enemy.Y() < Y() + archer.Y() ? "archer_back" : "archer_side");
    }

    void ArcherShootAnimationComplete() {
        // Clearing the flag as it is read allows one arrow per Shoot. A release frame that plays
        // with no shot pending does nothing.
        if (std::exchange(m_shooting, false)) ShootProjectile(m_enemyTarget);
    }

private:
    // The turn passes on here, at the release, so the arrow starts from the same bowman that Shoot
    // set in motion.
    Vector2 GetNextShootPosition() override { return Position() + TakeTurn(m_nextArcherIndex).Position(); }

    // Hands out the present bowman and moves the index on: with three of them, 2 is followed by 0.
    Clip& TakeTurn(size_t& index) { return *m_archers[std::exchange(index, (index + 1) % m_archers.size())]; }

    std::vector<Clip*> m_archers;
    // Holds the aim between Shoot and the release.
    EnemyTarget m_enemyTarget;
    size_t m_nextArcherIndex = 0;
    size_t m_randomDirectionIndex = 0;
    Beat m_lookAround;
    double m_randomDirectionDuration = 1;
};

// A bowman. He has two shooting animations, one away from the viewer and one to the side.
class Archer0 : public Clip {
public:
    using Clip::Clip;

private:
    void FrameScript(int frame) override {
        // These frame numbers belong to the art's timeline: each release is followed by its end 17
        // frames later. If the animation is retimed they must change with it, or the arrow leaves
        // at the wrong moment or not at all.
        const bool release = frame == 15 || frame == 45;
        const bool end = frame == 32 || frame == 62;
        if (auto* tower = release ? Ancestor<TowerArcher>() : nullptr) tower->ArcherShootAnimationComplete();
        if (end) GotoAndStop("idle");
    }
};

class TowerCannon : public ShootingTower {
public:
    // The members are ready before this body runs, so the muzzle has already been read from the
    // art. Smoke and cannonball share that point.
    explicit TowerCannon(const Blueprint& blueprint) : ShootingTower(blueprint) { m_smoke.MoveTo(m_muzzle); }

private:
    Vector2 GetNextShootPosition() override { return Position() + m_muzzle; }

    void PostShot() override {
        m_smoke.SetScale(Utils::RandomRange(0.2, 0.4));
        m_smoke.GotoAndPlay("part_smoke");
        m_gun.GotoAndPlay("fire");
    }

    const Vector2 m_muzzle = Child<DisplayObject>("shootSpawn").Position();
    Clip& m_gun = Child("gun");
    Clip& m_smoke = AddChild(Create("CannonSmoke"));
};

// Lends a buff of its own to every other tower in range, auras excepted.
class TowerAura : public Tower {
public:
    using Tower::Tower;

    void Update(double /*dt*/) override {}
    // Keeps auras, this one included, out of the loop in TowerAdded.
    bool CanRecieveAura() const override { return false; }
    // Only forgets the tower. Its buff is not taken back, as the tower has been sold.
    void TowerRemoved(Tower& tower) override { std::erase(m_towersInRange, &tower); }

    void TowerAdded(std::span<Tower* const> towers) override {
        // Starts afresh, so no tower is listed twice. The span has to hold all the towers on the
        // map, since one that is left out loses this buff.
        Remove();
        for (Tower* tower : towers) {
            if (!tower->CanRecieveAura() || !PointInRange(tower->Position())) continue;
            m_towersInRange.push_back(tower);
            tower->ApplyBuff(m_buff);
        }
    }

    // The towers hold the address of m_buff, which dies with this object, so the buff has to be
    // withdrawn before the aura goes.
    void Remove() override {
        for (Tower* tower : m_towersInRange) tower->RemoveBuff(m_buff);
        m_towersInRange.clear();
    }

private:
    // Works out the buff for the level just adopted. The list is still empty then, so nobody
    // receives it until TowerAdded.
    void PostInit() override { PostLevelUp(); }
    void Sold() override { Remove(); }

    void PostLevelUp() override {
        // Taken off before the figures change and put back after. ApplyBuff ignores a buff it
        // already holds, so applying it again without this would leave the old sums in place.
        for (Tower* tower : m_towersInRange) tower->RemoveBuff(m_buff);
        // One fraction serves all four: a buffPercent of 0.1 gives 0.11 at level 3. Speed and
        // range get nothing.
        m_buff.criticalStrikeChanceBuff = m_buff.criticalStrikeDamageBuff = m_buff.damageBuff =
            m_buff.goldPerSecondBuff = GetAuraBuff(GetLevel());
        for (Tower* tower : m_towersInRange) tower->ApplyBuff(m_buff);
    }

    std::string Describe(int level) const override {
        return Format("{}\nRange: {}m", Gain(*this, level, Format("Aura: +{}%", Hundredths(GetAuraBuff(level) * 100))),
                      Hundredths(GetRange()));
    }

    std::vector<Tower*> m_towersInRange;  // rebuilt whenever a tower takes a slot, so none of them is gone
    Buff m_buff;
};

class TowerGold : public Tower {
public:
    using Tower::Tower;

    void Update(double dt) override {
        // The period of one second is what lets the gold per second be paid out whole; another
        // period would need the sum scaled to it.
        if (!m_harvest.Due(dt, 1)) return;
        const double gold = GetGoldPerSecond(GetLevel());
        Model::Instance().EarnCoin(gold);
        FloatingText::ShowCoins(gold, Position(), 0.6);
        m_level->UpdateCoinValueSilently();
    }

private:
    std::string Describe(int level) const override {
        return Gain(*this, level, Format("Gold: {}p/s", Utils::StringFormatNumber(GetGoldPerSecond(level)))) +
               "\n\n+1 coin multiplier while away.";
    }

    Beat m_harvest;
};

// Hinders and hurts every living enemy in range at once, in a rhythm that no buff changes.
class AreaTower : public Tower {
public:
    using Tower::Tower;

protected:
    // Whether anybody was there. `hinder` answers whether it could act on the enemy.
    template <class Hinder>
    bool Sweep(double dt, double period, Hinder hinder) {
        // The beat is spent even when nobody is in range, so an enemy who walks in just afterwards
        // waits almost a full period.
        if (!m_pulse.Due(dt, period)) return false;
        bool any = false;
        for (Enemy* enemy : m_level->GetEnemies()) {
            // hinder stands last so that it acts only on living enemies in range. If it answers
            // false, the enemy is spared the damage too.
            if (!enemy->IsAlive() || !PointInRange(enemy->Position()) || !hinder(*enemy)) continue;
            any = true;
            // Damage is rolled anew for each enemy, with no critical strikes.
            if (enemy->Hit(GetDamage(GetLevel()), false)) EnemyKilled();
        }
        return any;
    }

private:
    Beat m_pulse;
};

class TowerSlow : public AreaTower {
public:
    using AreaTower::AreaTower;

    void Update(double dt) override {
        const auto slow = [](Enemy& enemy) {
            if (enemy.CanSlow()) enemy.Slow(kSlowSeconds);
            // An enemy that cannot be slowed takes no damage either, and alone does not set off
            // the stars.
            return enemy.CanSlow();
        };
        if (!Sweep(dt, kPeriod, slow)) return;
        m_shurikenAnimation.GotoAndPlay("show");
        SoundManager::Instance().PlaySFX(SoundManager::AUDIO_NINJA_STARS);
    }

private:
    static constexpr double kPeriod = 1;
    // Longer than the period, so an enemy who stays in range is reached again half a second before
    // the slow would run out.
    static constexpr double kSlowSeconds = 1.5;

    std::string Describe(int level) const override {
        // Slow is given only a duration, so the 30% is plain text and has to be kept in step by
        // hand.
        return Format("{}\n{}\nSlow: 30%\nSlows enemies in range\n{}",
                      Gain(*this, level, Format("Damage: {} p/s", Utils::StringFormatNumber(GetDamage(level)))),
                      RangeLine(*this), KillLine(*this));
    }

    Clip& m_shurikenAnimation = AddChild(Create("ShurikenAnimation"));
};

class TowerFreeze : public AreaTower {
public:
    using AreaTower::AreaTower;

    void Update(double dt) override {
        // Every living enemy in range counts here, and the answer is dropped because no animation
        // hangs on it.
        Sweep(dt, kPeriod, [](Enemy& enemy) {
            enemy.Freeze(kFreezeSeconds);
            return true;
        });
    }

private:
    static constexpr double kPeriod = 3;
    // Shorter than the period, which leaves enemies about a second to move between two freezes.
    static constexpr double kFreezeSeconds = 2;

    std::string Describe(int level) const override {
        return Format("{}\n{}\n{}\nFreezes enemies in range",
                      Gain(*this, level, "Damage: " + Utils::StringFormatNumber(GetDamage(level))), RangeLine(*this),
                      KillLine(*this));
    }
};

// The classes above are local to this file, so other code cannot name them and meets them only
// through these entries and the virtual methods of Tower and Clip.
const Behaviour<TowerPalace> kPalace("TowerPalace");
const Behaviour<TowerArcher> kArcher("TowerArcher");
const Behaviour<Archer0> kBowman("Archer0");
const Behaviour<TowerCannon> kCannon("TowerCannon");
const Behaviour<TowerAura> kAura("TowerAura");
const Behaviour<TowerGold> kGold("TowerGold");
const Behaviour<TowerSlow> kSlow("TowerSlow");
const Behaviour<TowerFreeze> kFreeze("TowerFreeze");

}  // namespace
}  // namespace marrowick
