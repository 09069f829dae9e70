// The coins that a window pays; a rewarded advert pays them twice.
#pragma once

namespace marrowick {

struct Reward {
    explicit constexpr Reward(double coins) : m_coins(coins) {}

    double m_coins;
};

}  // namespace marrowick
