/*
 * Turns the portal's XML for a scoreboard into score records. HalvixScores reads the query first,
 * because its range decides which periods are enabled, then makes a HalvixScore from each child of
 * a period's element. Each score parses the content of its row into meta items.
 */
#include "halvix/shared/HalvixScores.h"

#include "halvix/shared/ReplyValues.h"
#include "platform/Utf8.h"

namespace marrowick::halvix {
namespace {

// Drops a whole UTF-8 character: first the continuation bytes, whose top bits are 10, then the
// lead byte. For the bytes C3 A9, A9 goes first and then C3.
void DropLastCharacter(std::string_view& text) {
    while (!text.empty() && (text.back() & 0xC0) == 0x80) text.remove_suffix(1);
    if (!text.empty()) text.remove_suffix(1);
}

// The text is like {"kills":20,"level":3} with one more character at its end: the portal's own way of writing it.
std::vector<MetaItem> parseMetaData(std::string_view text) {
    if (text.empty()) return {};
    // The opening brace goes, then the extra character, then the closing brace. The text above
    // leaves two pieces, which become kills with 20 and level with 3.
    TakeCharacter(text);
    DropLastCharacter(text);
    DropLastCharacter(text);
    if (text.empty()) return {};

    std::vector<MetaItem> items;
    for (const std::string_view piece : Pieces(text, ',', HalvixScore::kMaxMetaItems)) {
        const std::vector<std::string_view> parts = Pieces(piece, ':', 2);
        MetaItem& item = items.emplace_back();
        item.key = parts.front();
        // Only the key is stripped; a quoted value keeps its quotes. A piece without a colon gets
        // an empty value.
        std::erase_if(item.key, [](char c) { return c == '"' || c == '|' || c == ' '; });
        if (parts.size() > 1) item.value = parts.back();
    }
    return items;
}

}  // namespace

HalvixScore::HalvixScore(int replyStatus, const XmlElement& row, const XmlElement* rankElement)
    : HalvixResponse(replyStatus) {
    if (status <= 0) return;
    id = ReadInteger(AttributeOf(row, "i"));
    score = ReadNumber(AttributeOf(row, "s"));
    user = AttributeOf(row, "u");
    time = ReadDate(AttributeOf(row, "t"));
    meta_data = parseMetaData(ContentOf(row));
    if (!rankElement) return;
    const auto rank = [rankElement](std::string_view period) { return IntegerIn(*rankElement, period); };
    ranks = {rank("alltime"), rank("month"), rank("week"), rank("day")};
}

HalvixScores::HalvixScores(int replyStatus, const XmlElement* scores, std::string_view givenTitle,
                           std::optional<OptionSet> options)
    : HalvixResponse(replyStatus) {
    if (!scores) period_enabled = {true, true, true, true};
    if (!scores || status <= 0) return;

    const XmlElement& query = ChildOf(*scores, "query");
    gameLevel = TextIn(query, "gameLevel");
    gameMode = TextIn(query, "gameMode");
    limit = IntegerIn(query, "limit");
    range = TextIn(query, "range");
    order = TextIn(query, "order");
    unique = IntegerIn(query, "unique");
    format_options = std::move(options);

    const auto readPeriod = [&](std::string_view period, std::vector<HalvixScore>& rows) {
        for (const XmlElement& row : ChildOf(*scores, period).children) rows.emplace_back(status, row);
        // Rows are read whatever the range is. A range of week enables that period alone.
        return range == "all" || range == period;
    };
    period_enabled = {readPeriod("alltime", all_time), readPeriod("month", month), readPeriod("week", week),
                      readPeriod("day", day)};

    // With unique 1, level Cave and mode Hard this gives "Best Players: Cave - Hard", unless a
    // given title replaces it.
    if (unique == 1) title = "Best Players";
    if (!gameLevel.empty()) title += ": " + gameLevel;
    if (!gameMode.empty()) title += " - " + gameMode;
    if (!givenTitle.empty()) title = givenTitle;
}

}  // namespace marrowick::halvix
