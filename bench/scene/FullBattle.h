// The fullest battle that the game can show: a top-tier tower in every slot, and every pool handed out. No play gets
// there, so this helps it along: at the end of each tick it hands out again whatever has gone back, through the calls
// that towers and enemies make. That work counts as part of the tick.
#pragma once

#include "hosts/headless/devices/SavedCity.h"
#include "platform/Mortal.h"

namespace marrowick {

class Level;

class FullBattle : public Mortal {
public:
    static constexpr int kPooledObjects = 664;
    // By then the enemies have spread over the roads, and the pools are full of objects of all ages.
    static constexpr int kWarmUpFrames = 900;

    // The save to start from.
    static SavedCity City();

    // Once the battle screen is up. It lasts no longer than that screen.
    FullBattle();

    bool WarmedUp() const { return m_frames >= kWarmUpFrames; }
    // Whether the battle is in play, with every pooled object on the map.
    bool IsFull() const;

private:
    void Refill();
    void RefillEnemies();
    void RefillEffects();

    Level& m_level;
    int m_frames = 0;
};

}  // namespace marrowick
