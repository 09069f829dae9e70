// Numbers and dates as the whole game uses them.
#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>

namespace marrowick {

// Truncates toward zero. NaN gives 0, and what does not fit gives the nearest value that does.
template <class Integer = int>
constexpr Integer ToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value > static_cast<double>(Limits::min())) return static_cast<Integer>(value);
    return value < 0 ? Limits::min() : 0;
}

// A moment on the wall clock.
struct Date {
    std::int64_t milliseconds = 0;  // since 1970, UTC

    auto operator<=>(const Date&) const = default;
};

// A position or a direction.
struct Vector2 {
    double x = 0;
    double y = 0;

    double Length() const { return std::sqrt(Dot(*this)); }
    constexpr double Dot(Vector2 other) const { return x * other.x + y * other.y; }

    // The zero vector stays zero.
    Vector2 Normalised() const {
        const double length = Length();
        return length > 0 ? Vector2{x / length, y / length} : *this;
    }

    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    bool operator==(const Vector2&) const = default;
};

}  // namespace marrowick
