#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "hosts/desktop/Peaking.h"

namespace marrowick {
namespace {

constexpr double kRate = 44100;

// The level of a steady sine through the filter against the sine itself, in dB, once it has settled.
double GainAt(double hertz, Peaking filter) {
    double in = 0, out = 0;
    for (int sample = 0; sample < static_cast<int>(kRate); ++sample) {
        const double x = std::sin(2 * std::numbers::pi * hertz * sample / kRate);
        const double y = filter(0, x);
        if (sample < kRate / 2) continue;
        in += x * x;
        out += y * y;
    }
    return 10 * std::log10(out / in);
}

TEST(Peaking, MovesItsBandBySoManyDecibelsAndLeavesTheRestAlone) {
    struct Row {
        double hertz, q, decibels;
    };
    for (const Row row : {Row{355, 0.8, -10}, Row{1050, 0.84, -6.5}, Row{4000, 1, 5}, Row{61, 0.45, -3}}) {
        Peaking filter(row.hertz, row.q, kRate);
        filter.Set(row.decibels);
        EXPECT_NEAR(GainAt(row.hertz, filter), row.decibels, 0.05) << row.hertz;
        // Q sets how far apart the points at half the decibels lie: 1/Q = 2 sinh(ln 2 / 2 * octaves * w / sin w).
        const double w = 2 * std::numbers::pi * row.hertz / kRate;
        const double octaves = 2 * std::asinh(1 / (2 * row.q)) / std::numbers::ln2 * std::sin(w) / w;
        EXPECT_NEAR(GainAt(row.hertz * std::exp2(octaves / 2), filter), row.decibels / 2, 0.1) << row.hertz;
        EXPECT_NEAR(GainAt(row.hertz / std::exp2(octaves / 2), filter), row.decibels / 2, 0.1) << row.hertz;
        // Four octaves away on either side, or as near the top as the rate allows.
        EXPECT_LT(std::abs(GainAt(std::min(row.hertz * 16, kRate / 4), filter)), std::abs(row.decibels) / 8)
            << row.hertz;
        EXPECT_LT(std::abs(GainAt(row.hertz / 16, filter)), std::abs(row.decibels) / 8) << row.hertz;
        filter.Set(0);
        EXPECT_NEAR(GainAt(row.hertz, filter), 0, 0.01) << row.hertz;
    }
}

}  // namespace
}  // namespace marrowick
