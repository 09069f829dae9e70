// What stands about in the world without taking part in the battle.
#include "display/Clip.h"
#include "display/Stage.h"
#include "model/Utils.h"
#include "platform/GameRun.h"

namespace marrowick {
namespace {

// Drifts to the left by the clock, paused or not, and comes back from the right. On the mobile edition it stands.
class Cloud : public Clip {
public:
    explicit Cloud(const Blueprint& blueprint) : Clip(blueprint) {
        if (!Utils::IsMobile()) EveryFrame([this] { Drift(); });
    }

private:
    void Drift() {
        constexpr double kDrift = 0.2;  // stage units a second for one of movementSpeed
        const double x = X() - movementSpeed * m_sinceLastFrame.Lap() * kDrift;
        SetX(x < 0 ? Stage::kWidth + Width() : x);
    }

    const double movementSpeed = NumberProperty("movementSpeed");
    Stopwatch m_sinceLastFrame;
};

class Tree : public Clip {
public:
    explicit Tree(const Blueprint& blueprint) : Clip(blueprint) {
        Stop();
        SetInteractive(false);
    }
};

const Behaviour<Cloud> kCloud("Cloud");
const Behaviour<Tree> kTree("Tree");

}  // namespace
}  // namespace marrowick
