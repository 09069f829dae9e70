// Builds a save for a run to start from: `SavedCity().Archer(0).Archer(1).Coins(0)`.
//
// Unless told otherwise it is a new city whose scripts and one-time events have all been played, with the boss
// conversations off and the daily reward just taken, so that nothing interrupts the battle.
#pragma once

#include <optional>
#include <string_view>

#include "platform/StoreValue.h"

namespace marrowick {

struct HeadlessHost;

class SavedCity {
public:
    SavedCity();

    // Towers count as built in the order of the calls.
    SavedCity& Tower(std::string_view key, int slot, int level = 1);
    SavedCity& Archer(int slot, int level = 1) { return Tower("TowerArcher", slot, level); }
    SavedCity& Cannon(int slot, int level = 1) { return Tower("TowerCannon", slot, level); }
    SavedCity& Farm(int slot, int level = 1) { return Tower("TowerGold", slot, level); }
    SavedCity& Slow(int slot, int level = 1) { return Tower("TowerSlow", slot, level); }
    SavedCity& Aura(int slot, int level = 1) { return Tower("TowerAura", slot, level); }
    SavedCity& Freeze(int slot, int level = 1) { return Tower("TowerFreeze", slot, level); }

    SavedCity& Coins(double coins);
    SavedCity& Palace(int level);
    // Level indices, from 0.
    SavedCity& Level(int highest, int current);
    SavedCity& Level(int highest) { return Level(highest, highest); }
    SavedCity& General(int index);
    // Leaves a script or a one-time event still to come.
    SavedCity& Unplayed(std::string_view key);
    // The city was last played that long before it is written.
    SavedCity& AwayFor(double seconds);
    SavedCity& Mobile();

    // Any key of the global store or of the slot store, as JSON text.
    SavedCity& Global(std::string_view key, std::string_view json);
    SavedCity& Slot(std::string_view key, std::string_view json);

    // Before the run starts. Dates are taken from the host's clock.
    void WriteTo(HeadlessHost& host) const;
    void operator()(HeadlessHost& host) const { WriteTo(host); }

private:
    StoreValue m_global;
    StoreValue m_slot;
    std::optional<double> m_secondsAway;
    bool m_mobile = false;
};

}  // namespace marrowick
