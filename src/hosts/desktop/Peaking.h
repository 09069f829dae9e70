// A second-order peaking filter of a stereo signal, with the coefficients of the page's BiquadFilterNode, so that both
// hosts shape a sound alike. It keeps its state from one call to the next.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace marrowick {

class Peaking {
public:
    Peaking(double hertz, double q, double rate)
        : m_cos(std::cos(2 * std::numbers::pi * hertz / rate)),
          m_alpha(std::sin(2 * std::numbers::pi * hertz / rate) / (2 * q)) {
        Set(0);
    }

    // Raises the band by so many decibels, or lowers it.
    void Set(double decibels) {
        const double a = std::pow(10.0, decibels / 40);
        const double a0 = 1 + m_alpha / a;
        m_b = {(1 + m_alpha * a) / a0, -2 * m_cos / a0, (1 - m_alpha * a) / a0};
        m_a = {-2 * m_cos / a0, (1 - m_alpha / a) / a0};
    }

    double operator()(std::size_t channel, double x) {
        std::array<double, 2>& z = m_z[channel];
        const double y = m_b[0] * x + z[0];
        z[0] = m_b[1] * x - m_a[0] * y + z[1];
        z[1] = m_b[2] * x - m_a[1] * y;
        return y;
    }

private:
    double m_cos, m_alpha;
    std::array<double, 3> m_b{};
    std::array<double, 2> m_a{};
    std::array<std::array<double, 2>, 2> m_z{};
};

}  // namespace marrowick
