// The coins that a window pays, and that a rewarded advert can double.
#pragma once

namespace marrowick {

struct Reward {
    explicit constexpr Reward(double coins) : m_coins(coins) {}

    void Double() { m_coins *= 2; }

    double m_coins;
};

}  // namespace marrowick
