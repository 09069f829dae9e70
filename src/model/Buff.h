// A bonus on a tower's numbers. Buffs add up, and a tower tells the buffs that it carries apart by their addresses.
#pragma once

#include <string_view>

namespace marrowick {

struct Buff {
    // Neither touches the icon.
    void AddBuff(const Buff& other) { Add(other, 1); }
    void RemoveBuff(const Buff& other) { Add(other, -1); }

    double rangeBuff = 0;                 // fraction of the base range
    double damageBuff = 0;                // fraction of the base damage
    double criticalStrikeChanceBuff = 0;  // added to the chance
    double criticalStrikeDamageBuff = 0;  // added to the factor
    double shootSpeedBuff = 0;            // fraction taken off the time between shots
    double goldPerSecondBuff = 0;         // fraction of the base income
    std::string_view buffIcon = "aura";   // frame label in the buff bar

private:
    void Add(const Buff& other, double sign) {
        rangeBuff += sign * other.rangeBuff;
        damageBuff += sign * other.damageBuff;
        criticalStrikeChanceBuff += sign * other.criticalStrikeChanceBuff;
        criticalStrikeDamageBuff += sign * other.criticalStrikeDamageBuff;
        shootSpeedBuff += sign * other.shootSpeedBuff;
        goldPerSecondBuff += sign * other.goldPerSecondBuff;
    }
};

}  // namespace marrowick
