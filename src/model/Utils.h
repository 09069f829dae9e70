// Small helpers that every part of the game shares: random numbers, number and time texts, curves, the edition.
#pragma once

#include <string>
#include <string_view>

#include "platform/Numbers.h"
#include "platform/Settings.h"

namespace marrowick {

class Utils {
public:
    Utils() = delete;

    static constexpr double DEG_TO_RAD = 0.0174532925;
    static constexpr double RAD_TO_DEG = 57.2957795;
    static constexpr std::string_view leaderbordId = settings::LEADERBOARD_ID;

    // Uniform in [a, b).
    static double RandomRange(double a, double b);

    // Angles are in radians.
    static double AngleForDirection(double x, double y);
    static Vector2& RotateVector2(Vector2& vector, double angle);

    // The value at time `t` of a movement from `start` by `change` that takes `duration`.
    static Vector2 EaseInOutQuad(double t, Vector2 start, Vector2 change, double duration);
    static double EaseInOutQuadNumber(double t, double start, double change, double duration);
    static Vector2 Lerp(double t, Vector2 from, Vector2 to, double duration);
    static Vector2 EaseInExpo(double t, Vector2 start, Vector2 change, double duration);
    static Vector2 EaseOutExpo(double t, Vector2 start, Vector2 change, double duration);
    static double EaseInExpoNumber(double t, double start, double change, double duration);
    static double EaseOutExpoNumber(double t, double start, double change, double duration);
    static Vector2 CalculateBezierPoint(double t, Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3);

    // At most `digits` digits and a suffix for each further factor of 1000, cut and never rounded: "1,234K". Far past
    // the last suffix it turns to "1.23e80". NaN reads "0".
    static std::string StringFormatNumber(double value, int digits = 6);
    static std::string addComma(int number);

    static bool IsMobile();
    static std::string_view GetOS();
    static bool StringContains(std::string_view text, std::string_view part);

    // "1:05"; there is no hour field, and less than nothing reads "0:00".
    static std::string FormatTimeFromSeconds(int seconds);
    // a - b in whole seconds, truncated toward zero.
    static int TimeDifferenceInSeconds(Date a, Date b);

    // How many pixels of a screen that high make one stage unit.
    static double GlobalScale(double screenHeight);
};

}  // namespace marrowick
