// The golden tree of the mobile edition. It grows when its wait is over and a video is at hand; a tap then offers the
// video for a shower of coins and one spell's cooldown. On the web edition it is not there.
#pragma once

#include "battle/entities/Entity.h"

namespace marrowick {

class SpecialBuff : public Entity {
public:
    using Entity::Entity;

    void init(Level& level);
    void Update(double dt) override;

private:
    enum State { IDLE, WAITING };

    void SetState(State state);
    void buffPressed();
    void AdFinished(bool watched);

    State m_state = IDLE;
    Level* m_level = nullptr;  // null on the web edition
};

}  // namespace marrowick
