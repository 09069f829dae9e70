// The options that say how a scoreboard is shown, and their names.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace marrowick::halvix {

struct HalvixFormatOptions {
    static constexpr std::string_view SCORE_FORMAT = "score_format";  // one of the formats below
    static constexpr std::string_view SCORE_DECIMALS = "score_decimals";
    static constexpr std::string_view BOARD_TITLE = "board_title";
    static constexpr std::string_view ENABLE_META_DISPLAY = "enable_meta_display";  // false hides every meta column
    static constexpr std::string_view META_TAGS = "meta_tags";                      // the only meta columns to show
    static constexpr std::string_view PREFIX = "prefix";
    static constexpr std::string_view SUFFIX = "suffix";
    static constexpr std::string_view SCOREBOARD_WIDTH = "scoreboard_width";
    static constexpr std::string_view SCOREBOARD_HEIGHT = "scoreboard_height";

    static constexpr std::string_view FORMAT_NUMBER = "format_number";
    // A score in these units, shown as a time.
    static constexpr std::string_view FORMAT_MILLISECONDS = "format_milliseconds";
    static constexpr std::string_view FORMAT_SECONDS = "format_seconds";
    static constexpr std::string_view FORMAT_MINUTES = "format_minutes";
};

struct MetaTag {
    std::string key;    // of the meta item to show
    std::string value;  // the label to show for it
};

using OptionValue = std::variant<std::string, double, bool, std::vector<MetaTag>>;
// By the names above.
using OptionSet = std::map<std::string_view, OptionValue>;

// Null when the option is not given, or holds another kind of value.
template <class T>
const T* FindOption(const OptionSet& options, std::string_view name) {
    const auto option = options.find(name);
    return option == options.end() ? nullptr : std::get_if<T>(&option->second);
}

// A number may also be given as its text.
std::optional<double> NumberOption(const OptionSet& options, std::string_view name);

}  // namespace marrowick::halvix
