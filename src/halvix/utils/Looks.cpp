/*
 * Builds the scoreboard's text styles through one helper, which fixes what they share: start
 * alignment, overflow that is cut, and a shadow moved equally on both axes. The public functions
 * choose the colours and the distance, and the glowing style adds an outline on top.
 */
#include "halvix/utils/Looks.h"

#include <numbers>

#include "display/TextField.h"

namespace marrowick::halvix {
namespace {

// Shadows fall at 45 degrees.
TextStyle Text(std::string_view font, double size, std::uint32_t color, Color shadow, double distance) {
    // The distance runs along the diagonal, so a distance of 1 moves the shadow about 0.71 on
    // either axis.
    const double offset = distance / std::numbers::sqrt2;
    return {.font = &LibraryFont(font),
            .size = size,
            .color = Color::Rgb(color),
            .align = TextStyle::Align::Start,
            .valign = TextStyle::Align::Start,
            .overflow = TextStyle::Overflow::Cut,
            .shadow = shadow,
            .shadowOffset = {offset, offset}};
}

}  // namespace

TextStyle ShadedText(double size, std::uint32_t color) { return Text(Lucida, size, color, Black(0.5), 1); }

TextStyle GlowingText(std::string_view font, double size, std::uint32_t color, std::uint32_t shadow) {
    TextStyle style = Text(font, size, color, Color::Rgb(shadow), 0.6);
    style.outline = Black(1);
    style.outlineWidth = 1;
    return style;
}

}  // namespace marrowick::halvix
