/*
 * Flies arrows and bombs from a tower to their target. Init resets everything that belongs to one
 * shot, UpdateMovement carries it along a curve until its time is up and HitTarget strikes, and
 * UpdateRemove then counts down until the shot goes back. The two kinds supply their numbers,
 * sounds and rotation, and the bomb replaces the single strike with a blast.
 */
#include "battle/entities/Projectile.h"

#include "battle/Level.h"
#include "battle/towers/Tower.h"
#include "model/Model.h"
#include "model/SoundManager.h"
#include "model/Utils.h"

namespace marrowick {
namespace {

constexpr double kLateAcceleration = 1.5;
constexpr double kBlastRadius = 50;

class ProjectileArrow : public Projectile {
public:
    explicit ProjectileArrow(const Blueprint& blueprint)
        : Projectile(blueprint, {.flightSeconds = 1, .arcHeight = 80 + Utils::RandomRange(-20, 20), .lyingSeconds = 4},
                     {.color = Color::Rgb(0xFFF7DF, 0.9), .width = 3.4, .places = Trail::kPlaces}) {}

private:
    void PostInit() override {
        PlayShootSFX();
        SetRotation(0);
        m_lastPosition = Position();
    }

    void PostUpdate(double /*dt*/) override {
        // The exchange stores the new position and yields the old one, so the arrow points along
        // its latest move.
        const Vector2 move = Position() - std::exchange(m_lastPosition, Position());
        SetRotation(Utils::AngleForDirection(move.x, move.y) * Utils::RAD_TO_DEG);
    }

    void PlayShootSFX() override { SoundManager::Instance().PlaySFX(SoundManager::AUDIO_ARROW_FLY); }
    void PlayHitSFX() override { SoundManager::Instance().PlaySFX(SoundManager::AUDIO_ARROW_HIT); }

    Vector2 m_lastPosition;
};

class ProjectileBomb : public Projectile {
public:
    explicit ProjectileBomb(const Blueprint& blueprint)
        : Projectile(blueprint, {.flightSeconds = 2, .arcHeight = 160, .lyingSeconds = 0},
                     {.color = Color::Rgb(0xFFF7DF, 0.65), .width = 5, .places = 4, .framesApart = 3}) {
        // Drawn once in the constructor, so a pooled bomb keeps its speed and direction of spin
        // for every shot.
        m_randomRotationSpeed *= RandomSign();
    }

private:
    void PostInit() override { PlayShootSFX(); }

    void PostUpdate(double dt) override { SetRotation(Rotation() + m_randomRotationSpeed * dt * Utils::RAD_TO_DEG); }

    // The blast goes off whether or not the target still lives, and strikes whoever is within 50
    // of where the bomb came down. The target gets no special treatment.
    void HitTarget() override {
        for (Enemy* enemy : sm_level->GetEnemies()) {
            if (enemy->IsWithin(kBlastRadius, Position())) Strike(*enemy);
        }
        sm_level->StartRumble(0.1, 2);
        ShowExplosion(Position());
        PlayHitSFX();
    }

    void PlayShootSFX() override { SoundManager::Instance().PlaySFX(SoundManager::AUDIO_CANON_SHOT); }
    void PlayHitSFX() override { SoundManager::Instance().PlaySFX(SoundManager::AUDIO_CANON_EXPLOSION); }

    double m_randomRotationSpeed = Utils::RandomRange(20, 60);  // radians a second
};

class CannonExplosion : public Entity {
public:
    using Entity::Entity;

private:
    void FrameScript(int frame) override {
        if (frame == TotalFrames()) sm_level->RemoveExplosion(*this);
    }
};

const Behaviour<ProjectileArrow> kArrow("ProjectileArrow");
const Behaviour<ProjectileBomb> kBomb("ProjectileBomb");
const Behaviour<CannonExplosion> kExplosion("CannonExplosion");

}  // namespace

void ShowExplosion(Vector2 at) {
    Entity* explosion = Entity::sm_cannonExplosionFactory->Spawn();
    // A bomb has dealt its strikes before it asks for this, so an empty pool costs only the
    // picture.
    if (!explosion) return;
    explosion->MoveTo(at);
    explosion->SetScale(Utils::RandomRange(0.8, 1));
    explosion->SetInteractive(false);
    explosion->GotoAndPlay("explosion");
}

Projectile::Projectile(const Blueprint& blueprint, const Ballistics& ballistics, const Trail::Look& trail)
    : Entity(blueprint), m_ballistics(ballistics), m_trail(AddTrail(trail)) {
    SetInteractive(false);
}

Trail& Projectile::AddTrail(const Trail::Look& look) {
    auto trail = std::make_shared<Trail>(look);
    Trail& added = *trail;
    AddChildAt(std::move(trail), 0);
    return added;
}

void Projectile::Init(const EnemyTarget& target, const Tower& tower, double damage, bool armorPenetration,
                      Vector2 start) {
    m_target = target;
    m_towerIndex = tower.GetTowerIndex();
    m_damage = damage;
    m_armorPenetration = armorPenetration;
    m_startPosition = start;
    m_alive = true;
    m_movementTimer = 0;
    m_dropIncrease = 0;
    m_removeTimer = m_ballistics.lyingSeconds;
    MoveTo(start);
    m_trail.Restart(start);
    // Comes last because the arrow's version reads the position that was just set.
    PostInit();
}

void Projectile::Update(double dt) {
    m_alive ? UpdateMovement(dt) : UpdateRemove(dt);
    m_trail.Follow(Position());
}

void Projectile::UpdateMovement(double dt) {
    const double duration = m_ballistics.flightSeconds;
    m_movementTimer += dt;
    // From halfway on, the clock runs ever faster, so a shot lands sooner than flightSeconds says.
    // For an arrow at a dt of 0.1, the step that reaches 0.5 raises m_dropIncrease to 0.15 and
    // adds another 0.015, which makes 0.515.
    if (m_movementTimer >= duration / 2) {
        m_dropIncrease += dt * kLateAcceleration;
        m_movementTimer += dt * m_dropIncrease;
    }
    // The cap makes the last step end exactly on the target point instead of beyond it.
    m_movementTimer = std::min(m_movementTimer, duration);

    const Vector2 rise{0, -m_ballistics.arcHeight};
    // The end moves with the enemy. Once that life is over it stays at the last position followed,
    // and the shot flies on to there.
    const Vector2 end = m_target.Follow() + m_targetOffset;
    MoveTo(Utils::CalculateBezierPoint(m_movementTimer / duration, m_startPosition, m_startPosition + rise, end + rise,
                                       end));
    PostUpdate(dt);
    if (m_movementTimer < duration) return;

    HitTarget();
    // This tilt lasts while the shot lies, since PostUpdate no longer runs to turn it.
    SetRotation(Rotation() + Utils::RandomRange(-10, 10));
    m_alive = false;
    // With the setting off, the shot goes at its next Update instead of lying for its full time.
    if (!Model::Instance().InactiveTowerFXEnabled()) m_removeTimer = 0;
}

void Projectile::UpdateRemove(double dt) {
    m_removeTimer -= dt;
    if (m_removeTimer <= 0) sm_level->RemoveProjectile(*this);
}

void Projectile::HitTarget() {
    Enemy* enemy = m_target.Get();
    // Get rules out an object that has since begun another life, and IsAlive a corpse still in the
    // same one. In either case the arrow lands without a sound or a strike.
    if (!enemy || !enemy->IsAlive()) return;
    PlayHitSFX();
    Strike(*enemy);
}

// Each enemy caught in a blast comes through here separately, so one bomb can add several kills to
// its tower's count.
void Projectile::Strike(Enemy& enemy) const {
    if (enemy.Hit(m_damage, m_armorPenetration)) {
        Model::Instance().IncreaseKillCount(m_towerIndex);
    } else {
        enemy.Flinch();
    }
}

}  // namespace marrowick
