/*
 * Runs each coin as a small state machine: Drop takes one from the pool and tosses it, Bounce
 * leads to Wait, and the pointer or the timer starts the flight to the counter. Update runs one
 * state's step and then lets Place carry the position over to the picture and the shadow. The
 * value is paid one Update after the arrival, in the same step that gives the coin back.
 */
#include "battle/entities/Coin.h"

#include "battle/Level.h"
#include "battle/entities/FloatingText.h"
#include "display/Stage.h"
#include "model/Model.h"
#include "model/SoundManager.h"
#include "model/Utils.h"

namespace marrowick {
namespace {

constexpr int kBounces = 3;
constexpr double kGravity = 40;
constexpr double kSpeed = 4;  // world units for one of velocity
constexpr double kWaitSeconds = 2;
constexpr double kFlightSeconds = 1;
constexpr double kPointerReach = 50;
constexpr double kShadowGrowth = 5;

const Behaviour<Coin> kCoin("Coin");

}  // namespace

Coin::Coin(const Blueprint& blueprint) : Entity(blueprint) {
    m_coin.On(Pointer::Enter, [this] { mouseOverEvent(); });
}

void Coin::mouseOverEvent() {
    // A coin already in flight ignores the pointer; otherwise its flight would start over and its
    // text would show twice.
    if (m_state == COIN_BOUNCING || m_state == COIN_WAITING) StartCollecting();
}

void Coin::Drop(Vector2 at, double value) {
    if (auto* coin = sm_coinFactory->Spawn<Coin>()) {
        coin->Init(at, Utils::RandomRange(20, 30), kBounces, value, sm_level->GetCurrencyPanelCoinPosition());
    }
}

void Coin::Init(Vector2 position, double force, int bounces, double value, Vector2 target) {
    // Parking moved the clip far to the side, which would shift both children with it.
    MoveTo({});
    m_state = COIN_BOUNCING;
    m_position = position;
    m_velocity = {Utils::RandomRange(-5, 5), -force};
    m_groundY = position.y;
    m_force = force;
    m_bouncesLeft = bounces;
    m_value = value;
    m_waitLeft = kWaitSeconds;
    m_movementTimer = 0;
    m_target = target;
    m_coinShadow.SetVisible(true);
    Place();
}

void Coin::Update(double dt) {
    switch (m_state) {
        case COIN_BOUNCING: Bounce(dt); break;
        case COIN_WAITING: Wait(dt); break;
        case COIN_COLLECTING: Fly(dt); break;
        case COIN_COLLECTED:
            SoundManager::Instance().PlaySFX(SoundManager::AUDIO_COLLECT_COIN);
            Model::Instance().EarnCoin(m_value);
            return sm_level->RemoveCoin(*this);
    }
    Place();
}

void Coin::Place() {
    m_coin.MoveTo(m_position);
    m_coinShadow.MoveTo({m_position.x, m_groundY});
    // The shadow shrinks as y grows: 1.05 times its size at y 100, 2 times at y 5 or less. The
    // maximum keeps the divisor above zero.
    m_coinShadow.SetScale(1 + kShadowGrowth / std::max(m_position.y, kShadowGrowth));
}

void Coin::Bounce(double dt) {
    m_velocity.y += kGravity * dt;
    m_position += m_velocity * (kSpeed * dt);
    // Y grows downwards, so a landing needs a falling coin below its ground line. One that is
    // still below it just after a bounce is already rising and does not land twice.
    if (m_velocity.y <= 0 || m_position.y <= m_groundY) return;
    m_force /= 2;
    m_velocity.y = -m_force;
    // A toss of 20 rebounds with 10 and then 5; the third landing ends the bouncing.
    if (--m_bouncesLeft <= 0) m_state = COIN_WAITING;
}

void Coin::Wait(double dt) {
    m_waitLeft -= dt;
    const Vector2 pointer = StageToLocal(Stage::Current().PointerPosition());
    if ((pointer - m_position).Length() < kPointerReach || m_waitLeft <= 0) StartCollecting();
}

void Coin::StartCollecting() {
    m_state = COIN_COLLECTING;
    m_coinShadow.SetVisible(false);
    m_bulge = Utils::RandomRange(100, 300);
    m_bulge *= RandomSign();
    m_flightStart = m_position;
    FloatingText::ShowCoins(m_value, m_position, 1);
}

void Coin::Fly(double dt) {
    m_movementTimer = std::min(m_movementTimer + dt, kFlightSeconds);
    // Converted anew each frame, so the flight still ends at the counter if the view moves
    // meanwhile.
    const Vector2 end = StageToLocal(m_target) + Vector2{0, m_coinHeight / 2};
    m_position = Utils::CalculateBezierPoint(m_movementTimer / kFlightSeconds, m_flightStart,
                                             m_flightStart + Vector2{m_bulge, 0}, end, end);
    if (m_movementTimer >= kFlightSeconds) m_state = COIN_COLLECTED;
}

}  // namespace marrowick
