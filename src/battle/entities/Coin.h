// A dropped coin. It bounces, waits for the pointer or two seconds, flies to the coin counter and pays when it
// arrives. The clip stays at its layer's origin; its picture and its shadow carry the position.
#pragma once

#include "battle/entities/Entity.h"

namespace marrowick {

class Coin : public Entity {
public:
    explicit Coin(const Blueprint& blueprint);

    // Tosses a coin up from a point of the world. When the pool has none, its value is lost.
    static void Drop(Vector2 at, double value);

    // The position is in the world and the target on the stage, so that a coin finds the counter at any zoom.
    void Init(Vector2 position, double force, int bounces, double value, Vector2 target);
    void Update(double dt) override;

private:
    enum State { COIN_BOUNCING, COIN_WAITING, COIN_COLLECTING, COIN_COLLECTED };

    void mouseOverEvent();
    void Bounce(double dt);
    void Wait(double dt);
    void StartCollecting();
    void Fly(double dt);
    void Place();

    Clip& m_coin = Child("coin");
    DisplayObject& m_coinShadow = Child<DisplayObject>("shadow");
    const double m_coinHeight = m_coin.Height();

    State m_state = COIN_BOUNCING;
    Vector2 m_position;
    Vector2 m_velocity;
    double m_groundY = 0;
    double m_force = 0;
    int m_bouncesLeft = 0;
    double m_value = 0;
    double m_waitLeft = 0;
    double m_movementTimer = 0;
    Vector2 m_flightStart;
    double m_bulge = 0;
    Vector2 m_target;
};

}  // namespace marrowick
