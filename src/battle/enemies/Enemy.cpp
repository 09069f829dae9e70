/*
 * Carries one enemy from its spawning to its removal. Init places it on a path, Update moves it
 * and runs its timers, and SetState makes the changes between walking, slowed, frozen, dead and
 * removed. Damage enters through Hit, which at zero health leads to Die and so to coins and a
 * counted defeat, while ForceRemove reaches the same fall without either. Once the corpse's time
 * is up, the removal animation ends by handing the enemy back to the level. Objects can be used
 * again, so Init must reset whatever a former life has left behind.
 */
#include "battle/enemies/Enemy.h"

#include <algorithm>
#include <cmath>

#include "battle/Level.h"
#include "battle/entities/Coin.h"
#include "battle/entities/FloatingText.h"
#include "model/CountsManager.h"
#include "model/Model.h"
#include "model/SavedLevelData.h"
#include "model/SoundManager.h"
#include "model/Utils.h"
#include "platform/Format.h"
#include "services/TesselController.h"

namespace marrowick {
namespace {

constexpr double kHealthGrowth = 1.2153;  // from one level to the next
constexpr double kMoraleGrowth = 0.2;
constexpr double kSlowedSpeed = 0.7;
constexpr double kFadeInDistance = 14;  // the depth of the dark gateways
constexpr double kCorpseSeconds = 5;
constexpr double kBriefCorpseSeconds = 1;
constexpr ColorTransform kFrozen{.multiplier = {1, 1, 80}};

// A blow, frame by frame: how far the figure goes towards cream, and how much shorter and wider it stands. It snaps,
// overshoots a little and settles.
struct FlinchPose {
    double flash;
    double squash;
};
// Frame 1 of a flinch uses the first entry, which stands 1.1 wide and 0.9 high; frame 0 means no
// flinch and has no entry.
constexpr FlinchPose kFlinch[] = {{0.65, 0.1}, {0.35, 0.05}, {0, -0.02}};
constexpr Color kCream = Color::Rgb(0xFFF7DF);

constexpr std::pair<std::string_view, int> kKillCounters[] = {
    {"EnemyBandit0", CountsManager::COUNT_BANDIT_KILLED},     {"EnemySoldier0", CountsManager::COUNT_SOLDIER_KILLED},
    {"EnemyAssassin0", CountsManager::COUNT_ASSASSIN_KILLED}, {"EnemySupport0", CountsManager::COUNT_SUPPORT_KILLED},
    {"EnemyMorale0", CountsManager::COUNT_MORALE_KILLED},     {"EnemyThief0", CountsManager::COUNT_THIEF_KILLED},
    {"EnemyBoss0", CountsManager::COUNT_BOSS_KILLED},
};

}  // namespace

Enemy::Enemy(const Blueprint& blueprint, std::string_view barName, std::string_view effectsName)
    : Entity(blueprint),
      m_healthProgress(Child<FillBar>(Format("healthbar_{}", barName))),
      m_moraleFX(Child(Format("{}_moralefx", effectsName))),
      m_slowFX(Child(Format("{}_slowfx", effectsName))) {
    m_healingParticles.SetScale(0.5);
    m_healingParticles.SetInteractive(false);
    m_moraleBoost.reserve(EnemyFactory::m_enemyCount);
    On(Pointer::Click, [this] { mouseClick(); });
}

// The factor 1.0 makes the division a fractional one. Halfway through the levels an enemy walks at
// 1.5 times its base speed.
double Enemy::Speed() const { return m_enemyData->speed * (1 + 1.0 * m_levelIndex / SavedLevelData::m_maxLevelCount); }

// Worked out anew at each call from the model's current level, not from m_levelIndex. A base of
// 100 at level 0 with morale 0.5 and a burst multiplier of 4 gives 600.
double Enemy::MaxHealth() const {
    const double health = m_enemyData->health * std::pow(kHealthGrowth, Model::Instance().GetCurrentLevel());
    return (health + health * m_currentMorale) * m_burstModeMultiplier;
}

// The two gold bonuses are added together before they multiply: 0.2 and 0.3 give half as much
// again. A burst multiplier of 4 gives a further factor of 1.4, and 1 gives none.
double Enemy::CoinValue() const {
    const double coins = Model::Instance().ScaledToLevel(m_enemyData->coinValue);
    const double burstBonus = m_burstModeMultiplier == 1 ? 1 : 1 + 0.1 * m_burstModeMultiplier;
    return (coins + coins * (m_goldIncrease + m_generalGoldBuff)) * burstBonus;
}

double Enemy::GetMorale() const {
    return m_enemyData->moralIncrease + kMoraleGrowth * Model::Instance().GetCurrentLevel();
}

void Enemy::Init(const EnemyData& data, int levelIndex, const EnemyPath& path) {
    const Model& model = Model::Instance();
    ++m_life;
    m_burstModeMultiplier = model.IsBurstActive() ? model.BurstModeLevel() * 2 : 1;
    m_enemyData = &data;
    m_path = &path;
    m_levelIndex = levelIndex;
    m_moraleBoost.clear();
    m_currentMorale = 0;
    // MaxHealth reads the data, the morale and the burst multiplier, so all three must be set by
    // now.
    m_health = MaxHealth();
    m_slowFX.SetVisible(false);
    m_moraleFX.SetVisible(false);
    m_healingParticles.GotoAndStop(1);
    m_flinchFrame = 0;
    ShowFlinch();
    m_randomOffset = RandomOffset(10);
    StartPath();
    ShowHealth();
    PostInit();
    SetState(ENEMY_NORMAL);
}

void Enemy::Retire() {
    ForceRemove();
    ++m_life;
}

// A flinch started at frame count 40 shows its second and third poses at 41 and 42; at 43 the
// number passes the table and the figure returns to normal.
void Enemy::UpdateFlinch() {
    if (m_flinchFrame == 0) return;
    // A shot strikes after this update and shows in this frame, a click before it and shows in the next.
    const int frame = sm_level->FramesDone() + 1 - m_flinchStart;
    m_flinchFrame = frame <= static_cast<int>(std::size(kFlinch)) ? frame : 0;
    ShowFlinch();
}

void Enemy::Update(double dt) {
    UpdateFlinch();
    // Nothing else advances during a freeze, the slowing timer included, so an enemy that was
    // slowed before goes back to the rest of its slowed time.
    if (m_state == ENEMY_FROZEN) {
        m_freezeTimer += dt;
        if (m_freezeTimer >= m_freezeDuration) SetState(m_previousState);
        return;
    }
    if (!UpdateEnemy(dt)) return;
    if (m_state == ENEMY_SLOWED && (m_slowedTimer -= dt) <= 0) SetState(ENEMY_NORMAL);
    if (IsAlive()) {
        Walk(dt);
    } else if (m_state == ENEMY_DEAD && (m_deathTimer -= dt) <= 0) {
        SetState(ENEMY_REMOVE);
    }
}

// Also used when an enemy starts its path again, so health and morale are left alone.
void Enemy::StartPath() {
    MoveTo(Node(0));
    SetAlpha(0);
    m_nextPathNode = 1;
    m_direction = (Node(1) - Node(0)).Normalised();
}

void Enemy::Walk(double dt) {
    m_healthProgress.SetVisible(Model::Instance().HealthbarsEnabled());
    if (m_direction.x * m_figure.ScaleX() < 0) m_figure.SetScaleX(-m_figure.ScaleX());

    const Vector2 position = Position() + m_direction * (Speed() * (m_state == ENEMY_SLOWED ? kSlowedSpeed : 1) * dt);
    if (Alpha() < 1) SetAlpha(std::min((position - Node(0)).Length() / kFadeInDistance, 1.0));
    const Vector2 node = Node(m_nextPathNode);
    // The product turns negative once the node lies behind the enemy. Until then it simply walks
    // on.
    if (m_direction.Dot(node - position) >= 0) return MoveTo(position);
    if (m_nextPathNode + 1 == m_path->size()) return ReachExit();

    // The overshoot is carried onto the next stretch.
    m_direction = (Node(++m_nextPathNode) - node).Normalised();
    // An enemy that passes a node by 3 units ends the step 3 units along the next stretch, so
    // corners cost no distance.
    MoveTo(node + m_direction * (node - position).Length());
}

// Only the last case fails the wave. RemoveEnemy then takes this enemy off directly, without a
// corpse.
void Enemy::ReachExit() {
    if (Model::Instance().IsBurstActive()) return sm_level->BurstModeComplete();
    if (sm_level->CanRespawn()) return StartPath();
    TesselController::Instance().ReportGameEvent("WaveFailed");
    sm_level->HandleWaveFailed();
    sm_level->RemoveEnemy(*this);
}

void Enemy::LeaveState() {
    if (m_state == ENEMY_SLOWED) m_slowFX.SetVisible(false);
    if (m_state != ENEMY_FROZEN) return;
    SetColoring({});
    Play();
}

// LeaveState has to run before the exchange, because it reads the old state to know which effects
// to undo.
void Enemy::SetState(State state) {
    LeaveState();
    m_previousState = std::exchange(m_state, state);
    switch (state) {
        case ENEMY_NORMAL:
            GotoAndPlay("walk");
            SetInteractive(true);
            break;
        case ENEMY_SLOWED: m_slowFX.SetVisible(true); break;
        case ENEMY_FROZEN:
            SetColoring(kFrozen);
            m_freezeTimer = 0;
            Stop();
            SoundManager::Instance().PlaySFX(SoundManager::AUDIO_FREEZE);
            break;
        case ENEMY_DEAD: Die(); break;
        case ENEMY_REMOVE: GotoAndPlay("remove"); break;
    }
}

void Enemy::Die() {
    m_healthProgress.SetVisible(false);
    sm_level->EnemyDefeated(m_levelIndex);
    SoundManager::Instance().PlaySFX(SoundManager::AUDIO_GRUNT_01 + ToInt(Utils::RandomRange(0, 3)));
    const int coins = ToInt(Utils::RandomRange(2, 4));
    // The value is shared out among the coins: 90 in three coins makes 30 each, so the random
    // number of coins does not change the total.
    for (int i = 0; i < coins; ++i) Coin::Drop(Position() + RandomOffset(5), CoinValue() / coins);
    for (const auto& [key, counter] : kKillCounters) {
        if (key == m_enemyData->uniqueName) CountsManager::Instance().IncreaseCount(counter);
    }
    Fall(Model::Instance().InactiveEnemiesEnabled() ? kCorpseSeconds : kBriefCorpseSeconds);
}

void Enemy::ForceRemove() {
    if (!IsAlive()) return;
    LeaveState();
    // Set directly, because SetState would call Die with its coins and its count.
    m_state = ENEMY_DEAD;
    Fall(kBriefCorpseSeconds);
}

// Shared by both ways of dying. An enemy struck while still fading in or flinching is first made
// opaque and given its normal shape.
void Enemy::Fall(double corpseSeconds) {
    m_flinchFrame = 0;
    ShowFlinch();
    m_deathTimer = corpseSeconds;
    SetAlpha(1);
    m_slowFX.SetVisible(false);
    m_moraleFX.SetVisible(false);
    GotoAndPlay("death");
    SetInteractive(false);
    Dead();
}

void Enemy::FrameScript(int frame) {
    if (frame == TotalFrames()) RemoveAnimationComplete();
}

void Enemy::RemoveAnimationComplete() { sm_level->RemoveEnemy(*this); }

// True only for the blow that kills, which is how mouseClick knows whether to credit the palace.
// Health stops at 0, but the text shows the full damage.
bool Enemy::Hit(double damage, bool /*armorPenetration*/) {
    if (!IsAlive()) return false;
    m_health = std::max(m_health - damage, 0.0);
    ShowHealth();
    FloatingText::ShowDamage(damage, Position());
    if (m_health > 0) return false;
    SetState(ENEMY_DEAD);
    return true;
}

void Enemy::Flinch() {
    if (!IsAlive()) return;
    m_flinchFrame = 1;
    m_flinchStart = sm_level->FramesDone();
    ShowFlinch();
}

void Enemy::ShowFlinch() {
    const FlinchPose pose = m_flinchFrame > 0 ? kFlinch[m_flinchFrame - 1] : FlinchPose{0, 0};
    const auto kept = static_cast<float>(1 - pose.flash);
    const auto added = [&pose](std::uint8_t channel) { return static_cast<float>(pose.flash * channel); };
    m_figure.SetColoring({{kept, kept, kept}, {added(kCream.r), added(kCream.g), added(kCream.b)}});
    // Standing on its feet, and facing the way it faced.
    m_figure.SetScale(std::copysign(1 + pose.squash, m_figure.ScaleX()), 1 - pose.squash);
}

// The fraction is of the maximum, not of what is left: 0.1 of 200 heals 20, and from 190 it stops
// at 200.
void Enemy::Heal(double fraction) {
    m_health = std::min(m_health + MaxHealth() * fraction, MaxHealth());
    ShowHealth();
    m_healingParticles.GotoAndPlay("part_heal");
}

// A new slowing replaces the time left, even with a shorter one. A frozen enemy ignores it.
void Enemy::Slow(double seconds) {
    if (!IsAlive() || m_state == ENEMY_FROZEN) return;
    m_slowedTimer = seconds;
    if (m_state != ENEMY_SLOWED) SetState(ENEMY_SLOWED);
}

// A repeated freeze starts the timer again with the longer duration: 2 seconds added to a freeze
// of 5 makes 5 from now. The state is not entered twice, or m_previousState would become frozen
// and the enemy would never thaw.
void Enemy::Freeze(double seconds) {
    if (!IsAlive()) return;
    m_freezeTimer = 0;
    m_freezeDuration = m_state == ENEMY_FROZEN ? std::max(m_freezeDuration, seconds) : seconds;
    if (m_state != ENEMY_FROZEN) SetState(ENEMY_FROZEN);
}

void Enemy::mouseClick() {
    if (!IsAlive() || m_blockClickAttack) return;
    sm_level->PlayClickAttackAnimation(ToInt(X()), ToInt(Y()));
    if (Hit(Model::Instance().GetClickDamage(), false)) {
        Model::Instance().IncreasePalaceKillCount();
    } else {
        Flinch();
    }
}

// Each source counts once. Its address is kept, so it must be withdrawn through RemoveMorale
// before it goes away.
void Enemy::IncreaseMorale(const Morale& source) {
    if (std::find(m_moraleBoost.begin(), m_moraleBoost.end(), &source) != m_moraleBoost.end()) return;
    m_moraleBoost.push_back(&source);
    RefreshCurrentMorale();
}

void Enemy::RemoveMorale(const Morale& source) {
    if (std::erase(m_moraleBoost, &source) > 0) RefreshCurrentMorale();
}

// The share of health is taken before the maximum changes and restored after: 50 of 100 becomes 75
// of 150 at morale 0.5. Only the strongest source applies; they do not add up.
void Enemy::RefreshCurrentMorale() {
    const double fraction = m_health / MaxHealth();
    m_currentMorale = 0;
    for (const Morale* source : m_moraleBoost) m_currentMorale = std::max(m_currentMorale, source->morale);
    m_health = MaxHealth() * fraction;
    m_moraleFX.SetVisible(!m_moraleBoost.empty());
}

// Corpses are passed over, so a pause does not reach them through here.
void Enemy::Pause() {
    if (IsAlive()) Entity::Pause();
}

void Enemy::Unpause() {
    if (IsAlive()) Entity::Unpause();
}

}  // namespace marrowick
