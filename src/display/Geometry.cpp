/*
 * Builds and undoes the display tree's affine transforms, with y growing downwards.
 */
#include "display/Geometry.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace marrowick {

Matrix Matrix::Linear(double scaleX, double scaleY, double rotation) {
    const double radians = rotation * std::numbers::pi / 180;
    // Without a turn the cosine and sine are exact and cost no trigonometry. Linear(2, 1, 90)
    // gives b = 2 and c = -1, so (1, 0) goes to (0, 2), straight down.
    const double cosine = rotation == 0 ? 1 : std::cos(radians);
    const double sine = rotation == 0 ? 0 : std::sin(radians);
    return {static_cast<float>(cosine * scaleX), static_cast<float>(sine * scaleX), static_cast<float>(-sine * scaleY),
            static_cast<float>(cosine * scaleY)};
}

Rect Matrix::Apply(const Rect& rect) const {
    const Vector2 centre = Apply(rect.Centre());
    // Absolute values keep the size positive through flips and turns: a 4 by 2 rectangle turned by
    // 90 degrees becomes 2 by 4 about the same centre.
    const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
    const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Vector2 Matrix::Unapply(Vector2 p) const {
    const double determinant = a * d - b * c;
    const double scale = determinant == 0 ? std::numeric_limits<double>::quiet_NaN() : 1 / determinant;
    const double x = p.x - tx;
    const double y = p.y - ty;
    return {(d * x - c * y) * scale, (a * y - b * x) * scale};
}

Matrix Matrix::Inverse() const {
    const float determinant = a * d - b * c;
    const float scale = determinant == 0 ? std::numeric_limits<float>::quiet_NaN() : 1 / determinant;
    // The last two entries undo the move after the scale: with a = d = 2 and tx = 10 the new tx is
    // -5, so 12 goes back to 1.
    return {d * scale, -b * scale, -c * scale, a * scale, (c * ty - d * tx) * scale, (b * tx - a * ty) * scale};
}

}  // namespace marrowick
