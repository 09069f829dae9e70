/*
 * Turns the text of a score into what the scoreboard shows, and picks the meta items to show
 * beside it. A score is read as a number, stripped of sign and fraction, written as a grouped
 * number or as a time, and then given back its sign, prefix and suffix. Both jobs are steered by
 * the same set of options, and an option that is not found leaves the usual behaviour.
 */
#include "halvix/utils/ScoreFormat.h"

#include <algorithm>
#include <cmath>

#include "halvix/shared/ReplyValues.h"
#include "halvix/utils/Texts.h"
#include "platform/Format.h"

namespace marrowick::halvix {
namespace {

using Options = HalvixFormatOptions;

constexpr int kMaxDecimals = 20;
constexpr int kTimeDecimals = 2;
constexpr std::pair<std::string_view, double> kMillisecondsPerUnit[] = {
    {Options::FORMAT_MILLISECONDS, 1}, {Options::FORMAT_SECONDS, 1000}, {Options::FORMAT_MINUTES, 60'000}};

// As the portal's own pages write it: 0:05, 01:05, 1:0:05.
std::string formatTime(std::int64_t milliseconds, int decimals) {
    const std::int64_t seconds = milliseconds / 1000;
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds % 3600 / 60;
    std::string text = hours == 0 ? "" : Format("{}:", hours);
    text += minutes == 0 ? "0:" : Format("{:02}:", minutes);
    text += Format("{:02}", seconds % 60);
    // The padding to three digits must come before the cut, or 50 ms would read as .50 and not
    // .05. Digits are cut and not rounded, and more than three decimals still give three.
    if (decimals > 0) text += '.' + Format("{:03}", milliseconds % 1000).substr(0, decimals);
    return text;
}

std::string formatNumber(double whole, int decimals) {
    std::string text = NumberText(whole);
    // Commas go in from the right, so the text may hold digits only: 1234567 becomes 1234,567 and
    // then 1,234,567.
    for (size_t digits = text.size(); digits > 3;) text.insert(digits -= 3, ",");
    if (decimals > 0) text += '.' + std::string(decimals, '0');
    return text;
}

std::string TextOption(const OptionSet& options, std::string_view name, std::string_view fallback = "") {
    const auto* text = FindOption<std::string>(options, name);
    return text ? *text : std::string(fallback);
}

std::string ApplyFormat(std::string_view scoreText, const OptionSet& options) {
    const double score = ReadNumber(scoreText);
    const double size = std::isnan(score) ? 0 : std::trunc(std::abs(score));
    // Compared with -1 and not 0, so that -0.5, whose size is cut to 0, is not written as -0.
    const std::string sign = score <= -1 ? "-" : "";
    const auto decimals = [&](int usual) {
        return std::clamp(ToInt(NumberOption(options, Options::SCORE_DECIMALS).value_or(usual)), 0, kMaxDecimals);
    };

    const std::string format = TextOption(options, Options::SCORE_FORMAT, Options::FORMAT_NUMBER);
    if (format == Options::FORMAT_NUMBER) return sign + formatNumber(size, decimals(0));
    for (const auto& [name, unit] : kMillisecondsPerUnit) {
        // The fraction is gone before the unit is applied: 65.4 in seconds becomes 65,000 ms,
        // written 01:05.00.
        if (format == name) return sign + formatTime(ToInt<std::int64_t>(size * unit), decimals(kTimeDecimals));
    }
    return std::string(scoreText);
}

}  // namespace

std::string FormatScore(std::string_view scoreText, const OptionSet& options) {
    return TextOption(options, Options::PREFIX) + ApplyFormat(scoreText, options) +
           TextOption(options, Options::SUFFIX);
}

void SelectMetaItems(std::vector<MetaItem>& items, const OptionSet& options) {
    const auto* enabled = FindOption<bool>(options, Options::ENABLE_META_DISPLAY);
    const auto* tags = FindOption<std::vector<MetaTag>>(options, Options::META_TAGS);
    // Tags count even when the display is switched off: everything is hidden first, and only
    // tagged items come back. With neither option, an item keeps its own draw flag.
    if (tags || (enabled && !*enabled)) {
        for (MetaItem& item : items) item.draw = false;
    }
    if (tags) {
        for (const MetaTag& tag : *tags) {
            // Only the first item with the tag's key is shown, and a tag without an item is passed
            // over. The items keep their own order, not that of the tags.
            const auto item = std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.key == tag.key; });
            if (item != items.end()) *item = {tag.value, item->value, true};
        }
    }
    std::erase_if(items, [](const MetaItem& item) { return !item.draw; });
}

}  // namespace marrowick::halvix
