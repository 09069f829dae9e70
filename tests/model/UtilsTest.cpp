/*
 * Checks the number and time texts, the curve and angle arithmetic, and the recognition of the
 * site that the game runs from. The first three are plain calls with exact or nearly exact
 * results. The last sets the address on the fixture's host, from which the model's static checks
 * then answer.
 */
#include "model/Utils.h"

#include <numbers>

#include "model/ModelFixture.h"
#include "platform/Format.h"

namespace marrowick {
namespace {

TEST(Utils, NumbersAreCutToTheirDigitsAndGivenASuffix) {
    const struct {
        double value;
        const char* text;
        // The most digits shown before a suffix takes over: with 4, 9999 stays whole and 12345
        // becomes 12K. Past the last suffix the digits may exceed it, as 1e69 does, and still
        // larger values turn to exponents.
        int digits = 6;
    } cases[] = {{0.7, "0"},          {999, "999"},          {1005, "1,005"},         {123456.7, "123,456"},
                 {999999, "999,999"}, {1e6, "1,000K"},       {999999999, "999,999K"}, {1e9, "1,000M"},
                 {1.5e12, "1,500B"},  {1e69, "1,000,000*"},  {9999, "9,999", 4},      {12345, "12K", 4},
                 {1e7, "10M", 4},     {1.234e80, "1.23e80"}, {HUGE_VAL, "1.80e308"},  {std::nan(""), "0"},
                 {-0.5, "0"},         {-1234567, "-1,234K"}};
    for (const auto& c : cases) EXPECT_EQ(Utils::StringFormatNumber(c.value, c.digits), c.text);
    EXPECT_EQ(Utils::addComma(-123456), "-123,456");
}

TEST(Utils, TimesAreWholeMinutesAndSeconds) {
    EXPECT_EQ(Utils::FormatTimeFromSeconds(9), "0:09");
    EXPECT_EQ(Utils::FormatTimeFromSeconds(65), "1:05");
    EXPECT_EQ(Utils::FormatTimeFromSeconds(3600), "60:00");
    EXPECT_EQ(Utils::TimeDifferenceInSeconds({1999}, {0}), 1);
    // Cut toward zero, so -1.999 s gives -1; rounding down would give -2.
    EXPECT_EQ(Utils::TimeDifferenceInSeconds({0}, {1999}), -1);
}

TEST(Utils, CurvesPassThroughTheirKnownPoints) {
    // At the middle the points weigh 1/8, 3/8, 3/8 and 1/8: x is 3 + 1, y is 3 + 3.
    EXPECT_EQ(Utils::CalculateBezierPoint(0.5, {0, 0}, {0, 8}, {8, 8}, {8, 0}), (Vector2{4, 6}));
    // The third argument is the change, not the end: a quarter of the time covers an eighth of it,
    // so x is 1 + 8/8. Lerp below takes the end instead: 2 + (6 - 2)/4 is 3.
    EXPECT_EQ(Utils::EaseInOutQuad(1, {1, 0}, {8, 16}, 4), (Vector2{2, 2}));
    EXPECT_EQ(Utils::EaseInOutQuadNumber(3, 1, 8, 4), 8);
    EXPECT_EQ(Utils::EaseInExpo(1, {1, 0}, {32, 64}, 2), (Vector2{2, 2}));
    EXPECT_EQ(Utils::EaseOutExpo(1, {1, 0}, {32, 64}, 2), (Vector2{32, 62}));
    EXPECT_EQ(Utils::Lerp(1, {2, 2}, {6, 10}, 4), (Vector2{3, 4}));
    EXPECT_NEAR(Utils::AngleForDirection(1, 0) * Utils::RAD_TO_DEG, -180, 1e-4);
    Vector2 turned{1, 2};
    Utils::RotateVector2(turned, std::numbers::pi / 2);
    EXPECT_NEAR((turned - Vector2{-2, 1}).Length(), 0, 1e-9);
}

using Site = ModelFixture;

TEST_F(Site, IsRecognisedByItsWholeHostName) {
    const std::string_view portal = settings::PORTAL_DOMAIN;
    const std::string_view other = settings::OTHER_PORTAL_NAME;
    const struct {
        std::string address;
        // Both default to false, so a row with an address alone must be refused by both checks,
        // whether for a port, a longer name, another scheme or a name found only in the query.
        bool halvix = false;
        bool fennick = false;
    } cases[] = {
        {Format("https://{}/games/x", portal), true},
        {Format("http://www.{}", settings::PORTAL_FILE_DOMAIN), true},
        {Format("https://{}:8080/", portal)},
        {Format("https://not{}/", portal)},
        {Format("https://elsewhere.example/?from=http://{}/", portal)},
        {Format("https://chat-1.{}.com/x", other), false, true},
        {Format("https://{}.com/", other)},
        {Format("ftp://a.{}.com/", other)},
        {Format("https://a.{}.com.example/", other)},
        {Format("https://elsewhere.example?.{}.com", other)},
        {"app:/marrowick"},
    };
    for (const auto& c : cases) {
        host.device.packageAddress = c.address;
        EXPECT_EQ(Model::IsHalvix(), c.halvix) << c.address;
        EXPECT_EQ(Model::IsFennick(), c.fennick) << c.address;
    }
}

}  // namespace
}  // namespace marrowick
