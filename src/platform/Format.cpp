/*
 * Implements the non-template half of the text helpers on {fmt}, strtod and string_view searches;
 * no state is shared between calls.
 */
#define FMT_HEADER_ONLY
#include "platform/Format.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace marrowick {

void FormatArguments(std::string& text, fmt::string_view pattern, fmt::format_args arguments) {
    text.clear();
    fmt::vformat_to(std::back_inserter(text), pattern, arguments);
}

std::optional<double> ParseNumber(std::string_view text) {
    // The filter keeps out what strtod would accept: leading blanks, "inf", "nan" and hexadecimal
    // such as "0x1F".
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return std::nullopt;
    const std::string terminated(text);
    char* end = nullptr;
    const double value = std::strtod(terminated.c_str(), &end);
    // "1.5-2" stops strtod at the minus, and "1e999" overflows to infinity; both give nothing.
    if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(separators, start);
        // Without a further separator `end` is npos: substr takes the rest and the next search
        // ends the loop.
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

void Fail(std::string_view message) {
    std::fprintf(stderr, "marrowick: %.*s\n", static_cast<int>(message.size()), message.data());
    std::abort();
}

}  // namespace marrowick
