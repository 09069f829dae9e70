/*
 * Reads an option as a number: a stored double wins, a stored text is parsed, anything else gives
 * nothing.
 */
#include "halvix/shared/HalvixFormatOptions.h"

#include "platform/Format.h"

namespace marrowick::halvix {

std::optional<double> NumberOption(const OptionSet& options, std::string_view name) {
    if (const auto* number = FindOption<double>(options, name)) return *number;
    const auto* text = FindOption<std::string>(options, name);
    return text ? ParseNumber(*text) : std::nullopt;
}

}  // namespace marrowick::halvix
