// Text from values and values from text, the same in every host. The syntax of patterns is that of {fmt}, whose bulk
// is compiled once, behind this header.
#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marrowick {

// Replaces the contents of `text`, keeping its memory.
void FormatArguments(std::string& text, fmt::string_view pattern, fmt::format_args arguments);

// Like Format, but into a string that is kept from frame to frame, so that nothing is allocated.
template <class... Values>
const std::string& FormatInto(std::string& text, fmt::format_string<Values...> pattern, Values&&... values) {
    FormatArguments(text, pattern, fmt::make_format_args(values...));
    return text;
}

// A double is written as the shortest text that reads back exactly: 2.5, 1234, 1e+21.
template <class... Values>
std::string Format(fmt::format_string<Values...> pattern, Values&&... values) {
    std::string text;
    FormatArguments(text, pattern, fmt::make_format_args(values...));
    return text;
}

// The finite number that the whole text spells, if it spells one.
std::optional<double> ParseNumber(std::string_view text);

// The pieces between any of the separators, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = " \t\r\n");

// Ends the program over a mistake of our own, such as a child that a layout lacks. Never for outside input.
[[noreturn]] void Fail(std::string_view message);

}  // namespace marrowick
