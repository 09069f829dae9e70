// A wall-clock wait that keeps running while the game is closed.
// Counts whole seconds, truncated: 0.9 s after the stamp, nothing has elapsed.
#pragma once

#include <algorithm>
#include <optional>

#include "model/Utils.h"

namespace marrowick {

class Cooldown {
public:
    explicit constexpr Cooldown(double seconds) : m_seconds(seconds) {}

    // Never below 0, and 0 without a stamp.
    int SecondsLeft(std::optional<Date> stamp, Date now) const {
        return stamp ? std::max(0, ToInt(m_seconds - Utils::TimeDifferenceInSeconds(now, *stamp))) : 0;
    }

private:
    double m_seconds;
};

}  // namespace marrowick
