/*
 * Offers helpers for random numbers, directions, easing, number texts and times, none of which
 * keeps state. The random number and the platform text come from the current run and host; the
 * rest depends on the arguments alone. The easings of vectors let the number version run from 0 to
 * 1 and scale the change by the result.
 */
#include "model/Utils.h"

#include <algorithm>
#include <array>

#include "platform/Format.h"
#include "platform/GameRun.h"

namespace marrowick {
namespace {

constexpr double kStageHeight = 768;
// One suffix for each factor of 1000, and case matters: q is 10^15, Q is 10^18.
constexpr std::array<std::string_view, 22> kSuffixes = {"",  "K", "M", "B", "T", "q", "Q", "s", "S", "O", "N",
                                                        "d", "U", "D", "!", "@", "#", "$", "%", "^", "&", "*"};

std::string Scientific(double value) {
    // The minimum turns infinity into the largest finite number. Dropping the plus sign makes
    // 1.50e+70 into 1.50e70.
    std::string text = Format("{:.2e}", std::min(value, std::numeric_limits<double>::max()));
    std::erase(text, '+');
    return text;
}

}  // namespace

double Utils::RandomRange(double a, double b) { return a + GameRun::Current().Random() * (b - a); }

// In radians, from -270 to 90 degrees: (-1, 0) gives 0 and (0, 1) gives -90 degrees.
double Utils::AngleForDirection(double x, double y) { return std::atan2(-x, y) - 90 * DEG_TO_RAD; }

Vector2& Utils::RotateVector2(Vector2& vector, double angle) {
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    // Both components are computed before the assignment, so y still uses the old x.
    return vector = {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

Vector2 Utils::EaseInOutQuad(double t, Vector2 start, Vector2 change, double duration) {
    return start + change * EaseInOutQuadNumber(t, 0, 1, duration);
}

double Utils::EaseInOutQuadNumber(double t, double start, double change, double duration) {
    // Runs from 0 to 2 over the duration. For a change of 10 in 2 seconds, 0.5 seconds gives 1.25
    // and 1.5 seconds gives 8.75. Time is not clamped: past the duration the value falls back.
    const double halves = t / (duration / 2);
    if (halves < 1) return change / 2 * halves * halves + start;
    const double second = halves - 1;
    return -change / 2 * (second * (second - 2) - 1) + start;
}

// Not clamped either, so a time past the duration overshoots the target.
Vector2 Utils::Lerp(double t, Vector2 from, Vector2 to, double duration) { return from + (to - from) * (t / duration); }

Vector2 Utils::EaseInExpo(double t, Vector2 start, Vector2 change, double duration) {
    return start + change * EaseInExpoNumber(t, 0, 1, duration);
}

Vector2 Utils::EaseOutExpo(double t, Vector2 start, Vector2 change, double duration) {
    return start + change * EaseOutExpoNumber(t, 0, 1, duration);
}

double Utils::EaseInExpoNumber(double t, double start, double change, double duration) {
    // At time 0 this is already change/1024 above the start; it meets the end exactly. The
    // ease-out is the mirror image and ends change/1024 short.
    return change * std::exp2(10 * (t / duration - 1)) + start;
}

double Utils::EaseOutExpoNumber(double t, double start, double change, double duration) {
    return change * (1 - std::exp2(-10 * t / duration)) + start;
}

Vector2 Utils::CalculateBezierPoint(double t, Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3) {
    const double u = 1 - t;
    // The four weights sum to 1, so the curve starts at p0 and ends at p3.
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

std::string Utils::StringFormatNumber(double value, int digits) {
    if (value <= -1) return StringFormatNumber(-value, digits).insert(0, 1, '-');
    double threshold = 1;
    for (int i = 0; i < digits; ++i) threshold *= 10;

    double mantissa = value;
    size_t suffix = 0;
    // With 4 digits the threshold is 10,000: 5,000,000 becomes 5,000K and 12,000,000 becomes 12M.
    // The loop stops at the last suffix, and what is then too large for an int is written in
    // scientific form.
    for (; mantissa >= threshold && suffix + 1 < kSuffixes.size(); ++suffix) mantissa /= 1000;
    if (mantissa > std::numeric_limits<int>::max()) return Scientific(value);
    return addComma(ToInt(mantissa)).append(kSuffixes[suffix]);
}

std::string Utils::addComma(int number) {
    std::string text = std::to_string(number);
    const size_t firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so the positions still to come do not shift: 1234567 becomes 1234,567
    // and then 1,234,567. Skipping the sign keeps -123 free of a comma.
    for (size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, 1, ',');
    return text;
}

bool Utils::IsMobile() {
    const std::string_view version = GetOS();
    return version.starts_with("AND") || version.starts_with("IOS");
}

std::string_view Utils::GetOS() { return CurrentHost().device.VersionText(); }

bool Utils::StringContains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Utils::FormatTimeFromSeconds(int seconds) {
    // Negative times show as 0:00. Minutes do not roll over into hours: 3725 seconds give 62:05.
    const int shown = std::max(seconds, 0);
    return Format("{}:{:02}", shown / 60, shown % 60);
}

// Positive when a is the later date.
int Utils::TimeDifferenceInSeconds(Date a, Date b) {
    return ToInt(static_cast<double>(a.milliseconds - b.milliseconds) / 1000);
}

double Utils::GlobalScale(double screenHeight) { return screenHeight / kStageHeight; }

}  // namespace marrowick
