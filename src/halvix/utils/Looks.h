// The textures, colours and text effects that the scoreboard and its controls share.
#pragma once

#include <cstdint>
#include <string_view>

#include "display/Definitions.h"

namespace marrowick::halvix {

inline constexpr std::string_view GreyDark = "scoreboard/GreyMatteDark";
inline constexpr std::string_view GreyLight = "scoreboard/GreyMatteLight";

inline constexpr std::string_view Arial = "ArialFont";
inline constexpr std::string_view Lucida = "LucidaFont";

inline constexpr double kRowHeight = 26;
inline constexpr std::uint32_t kAccent = 0xF05000;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;

constexpr Color Black(double opacity) { return Color::Rgb(0, opacity); }

// For rows: a soft black shadow.
TextStyle ShadedText(double size, std::uint32_t color);
// For ranks and selectors: a black glow, and a shadow of the given colour.
TextStyle GlowingText(std::string_view font, double size, std::uint32_t color, std::uint32_t shadow);

}  // namespace marrowick::halvix
