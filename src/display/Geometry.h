// Rectangles, affine transforms and colours of the display tree.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/Numbers.h"

namespace marrowick {

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect Centred(double w, double h) { return {-w / 2, -h / 2, w, h}; }

    constexpr double Right() const { return x + width; }
    constexpr double Bottom() const { return y + height; }
    constexpr Vector2 Centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }
    constexpr Rect Grown(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    constexpr Rect Union(const Rect& other) const {
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
    }
    bool operator==(const Rect&) const = default;
};

// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales, then turns clockwise by degrees.
    static Matrix Linear(double scaleX, double scaleY, double rotation);

    // Applies `inner` first.
    constexpr Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright rectangle around the transformed one.
    Rect Apply(const Rect& rect) const;
    // Not a number where the transform is flat, so that the point lies in no rectangle.
    Vector2 Unapply(Vector2 p) const;
    // What undoes this one, with the same caveat.
    Matrix Inverse() const;
};

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static constexpr Color Rgb(std::uint32_t rgb, double opacity = 1) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), ToInt<std::uint8_t>(opacity * 255 + 0.5)};
    }
    bool operator==(const Color&) const = default;
};

// Each of red, green and blue becomes channel × multiplier + offset, on a scale of 0 to 255.
struct ColorTransform {
    std::array<float, 3> multiplier{1, 1, 1};
    std::array<float, 3> offset{0, 0, 0};

    // From -1 (black) through 0 (unchanged) to 1 (white).
    static constexpr ColorTransform Brightness(double amount) {
        const auto kept = static_cast<float>(amount < 0 ? 1 + amount : 1 - amount);
        const auto added = static_cast<float>(std::max(amount, 0.0) * 255);
        return {{kept, kept, kept}, {added, added, added}};
    }
    static constexpr ColorTransform Tinted(Color color) {
        return {{color.r / 255.0F, color.g / 255.0F, color.b / 255.0F}};
    }

    // Applies `inner` first.
    constexpr ColorTransform operator*(const ColorTransform& inner) const {
        ColorTransform both;
        for (size_t i = 0; i < 3; ++i) {
            both.multiplier[i] = multiplier[i] * inner.multiplier[i];
            both.offset[i] = multiplier[i] * inner.offset[i] + offset[i];
        }
        return both;
    }
    bool operator==(const ColorTransform&) const = default;
};

}  // namespace marrowick
