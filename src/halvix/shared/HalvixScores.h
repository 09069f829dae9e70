// One score, and a scoreboard of them for each period.
#pragma once

#include <optional>

#include "halvix/shared/HalvixFormatOptions.h"
#include "halvix/shared/HalvixResponse.h"

namespace marrowick::halvix {

template <class T>
struct ByPeriod {
    T all_time;
    T month;
    T week;
    T day;

    bool operator==(const ByPeriod&) const = default;
};

// A fact that was sent with a score, shown as a column of the scoreboard.
struct MetaItem {
    std::string key;
    std::string value;
    bool draw = true;
};

struct HalvixScore : HalvixResponse {
    // More than a row has room for. The rest are not read.
    static constexpr size_t kMaxMetaItems = 32;

    HalvixScore(int replyStatus, const XmlElement& row, const XmlElement* rankElement = nullptr);

    int id = 0;
    double score = 0;  // NaN when the portal's text is no number
    std::string user;
    Date time = CurrentHost().clock.Now();
    ByPeriod<int> ranks{-1, -1, -1, -1};
    std::vector<MetaItem> meta_data;
};

struct HalvixScores : HalvixResponse {
    // Without `scores`, whatever the status, every period is enabled and empty. An empty title is made from the query.
    HalvixScores(int replyStatus, const XmlElement* scores, std::string_view givenTitle = "",
                 std::optional<OptionSet> options = {});

    std::string gameLevel;
    std::string gameMode;
    int limit = 20;
    std::string range = "all";
    std::string order = "desc";
    int unique = 0;
    std::string title = "Top Scores";
    std::optional<OptionSet> format_options;
    // Each from its first rank down.
    std::vector<HalvixScore> all_time;
    std::vector<HalvixScore> month;
    std::vector<HalvixScore> week;
    std::vector<HalvixScore> day;
    ByPeriod<bool> period_enabled{};
};

}  // namespace marrowick::halvix
