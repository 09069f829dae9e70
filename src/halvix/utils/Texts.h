// Text on its way between the portal, the page and the screen. All of it is UTF-8, and any bytes are safe.
#pragma once

#include <string>
#include <string_view>

namespace marrowick::halvix {

// The shortest text that reads back exactly. A whole number has neither a point nor an exponent.
std::string NumberText(double number);

std::string_view Trimmed(std::string_view text);
// Of the letters of ASCII and Latin-1.
std::string UpperCased(std::string_view text);
// One line of a length that is cheap to lay out: without control characters, and cut beyond what any field can show.
std::string ForDisplay(std::string_view text);

std::string EscapeForForm(std::string_view text);
// Leaves nothing but printable ASCII.
std::string EscapeForHeader(std::string_view text);
// As the page's own `escape` would.
std::string EscapeForPage(std::string_view text);

}  // namespace marrowick::halvix
