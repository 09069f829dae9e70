/*
 * Turns the game's calls into key-value requests and the XML replies into records for the
 * callbacks. Most calls go through Request, which answers on the spot when off the portal and
 * otherwise hands the pairs to HalvixServerBridge; the helpers built on it differ in the record
 * they make. getScoreboard goes its own way, because off the portal it keeps the first reply in
 * offHalvixScores and answers later calls from there. All state is static: initialize decides
 * where requests go and supplies the stage, and the drawing calls share one overlay in
 * `scoreboard`.
 */
#include "halvix/HalvixAPI.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "display/Stage.h"
#include "display/TextField.h"
#include "halvix/network/HalvixServerBridge.h"
#include "halvix/shared/HalvixScoreboard.h"
#include "halvix/shared/ReplyValues.h"
#include "halvix/utils/Logger.h"
#include "halvix/utils/ScoreFormat.h"

namespace marrowick::halvix {
namespace {

constexpr int kAnsweredLocally = -1;
constexpr int kRowsWithScore = 20;  // of the board that may come with a sent score

void RequireInitialized() {
    if (!HalvixAPI::initialized) throw std::logic_error("Please initialize API before calling this function");
}

bool IsPortalPage(std::string_view address) {
    constexpr std::string_view kScheme = "http://";
    if (!address.starts_with(kScheme)) return false;
    address.remove_prefix(kScheme.size());
    std::string_view host = address.substr(0, address.find_first_of("/?#"));
    // Only digits make a port: in "portal:80@elsewhere" the host is the last part.
    const size_t colon = host.find_last_not_of("0123456789");
    // In "name:8080" the last character that is no digit is the colon, so the host becomes "name".
    // Without a port that character is something else and the host stays whole.
    if (colon != std::string_view::npos && host[colon] == ':') host = host.substr(0, colon);
    for (const std::string_view domain : {settings::PORTAL_DOMAIN, settings::PORTAL_FILE_DOMAIN}) {
        for (const std::string_view prefix : {"", "www.", "test.", "webapi."}) {
            // What follows the prefix must equal the domain in full, so a longer name that merely
            // contains it is refused. The empty prefix lets the bare domain through.
            if (host.starts_with(prefix) && host.substr(prefix.size()) == domain) return true;
        }
    }
    return false;
}

std::string_view OrElse(std::string_view text, std::string_view fallback) { return text.empty() ? fallback : text; }

// The course of every call but the scoreboard's. `answer` is given the reply's status and root.
void Request(std::string_view name, KeyValues pairs, std::function<void(int, const XmlElement&)> answer) {
    RequireInitialized();
    // The answer runs inside this call, so a caller must be ready for its callback before it asks.
    if (!HalvixAPI::onHalvix) return answer(kAnsweredLocally, blankXML);
    HalvixServerBridge::send(
        pairs, [answer = std::move(answer)](const XmlElement& root) { answer(IntegerIn(root, "status"), root); }, name);
}

template <class Record>
void RequestRecord(std::string_view name, KeyValues pairs, HalvixAPI::Callback<Record> callback) {
    Request(name, std::move(pairs), [callback = std::move(callback)](int status, const XmlElement& root) {
        // The callbacks default to empty, and calling an empty std::function throws.
        if (callback) callback(Record(status, ChildOf(root, "ok")));
    });
}

void RequestStatus(std::string_view name, KeyValues pairs, HalvixAPI::Callback<HalvixResponse> callback) {
    Request(name, std::move(pairs), [callback = std::move(callback)](int status, const XmlElement&) {
        if (callback) callback(HalvixResponse(status));
    });
}

template <class Record>
void RequestUnlockables(std::string_view name, std::string_view type, std::string_view group, int id,
                        HalvixAPI::Callback<HalvixList<Record>> callback) {
    KeyValues pairs{{"a", "getUnlockables"}, {"type", type}};
    // Left out for 0, which asks for the whole list.
    if (id > 0) pairs.emplace_back("id", id);
    // `group` is kept as a view until the reply comes, so callers must pass text that lasts that
    // long, such as a literal.
    Request(name, std::move(pairs), [group, callback = std::move(callback)](int status, const XmlElement& root) {
        if (!callback) return;
        HalvixList<Record> records(status);
        // A negative status, the local -1 included, gives the callback an empty list.
        if (status >= 0) {
            for (const XmlElement& element : ChildOf(ChildOf(root, "ok"), group).children) {
                records.list.emplace_back(status, element, false);
            }
        }
        callback(records);
    });
}

// A reply does not say what was asked, so its scores are given the question.
XmlElement Query(std::string_view gameLevel, std::string_view gameMode, int limit, std::string_view range,
                 std::string_view order, int unique) {
    // These names are not the ones sent: the request says level, mode and sort where the query
    // says gameLevel, gameMode and order.
    const KeyValues values{{"gameLevel", gameLevel}, {"gameMode", gameMode}, {"limit", limit},
                           {"range", range},         {"order", order},       {"unique", unique}};
    XmlElement query{.name = "query"};
    for (const KeyValue& pair : values) query.children.push_back({.name = pair.key, .text = pair.value});
    return query;
}

HalvixScores ReadBoard(int status, const XmlElement& root, const XmlElement& query,
                       const std::optional<OptionSet>& options = {}) {
    // A reply without scores still makes a record, with its status and no board.
    if (!root.Child("scores")) return {status, nullptr};
    // A copy, since the reply is const and the query has to be added as one more child.
    XmlElement scores = *root.Child("scores");
    scores.children.push_back(query);
    return {status, &scores, "", options};
}

OptionSet DefaultOptions() {
    return {{HalvixFormatOptions::SCORE_FORMAT, std::string(HalvixFormatOptions::FORMAT_NUMBER)}};
}

// The record keeps the options, so that a cached board is drawn with them again.
HalvixScores BoardToShow(HalvixScores* scores, std::optional<OptionSet> options) {
    HalvixScores empty(1, &blankXML);
    HalvixScores& board = scores ? *scores : empty;
    // Options given now win over those in the record, and plain numbers are the last resort.
    // `board` refers to the caller's own record, so the choice is written there before a copy is
    // returned.
    if (options) board.format_options = std::move(options);
    if (!board.format_options) board.format_options = DefaultOptions();
    return board;
}

}  // namespace

// Has no entry for the two calls that fetch lists, GET_OPPORTUNITIES and GET_TROPHIES.
RunStatic<std::map<std::string_view, bool>> HalvixAPI::PageEchoEnabled{{{SET_GAME, false},
                                                                        {LOGIN, true},
                                                                        {GET_USER, true},
                                                                        {GET_USER_VAR, true},
                                                                        {SET_USER_VAR, true},
                                                                        {REMOVE_USER_VAR, true},
                                                                        {GET_SCOREBOARD, true},
                                                                        {SEND_SCORE, true},
                                                                        {UNLOCK_TROPHY, true},
                                                                        {UNLOCK_OPPORTUNITY, true}}};

void HalvixAPI::initialize(Stage& gameStage) {
    const Host& host = CurrentHost();
    const std::string_view player = host.device.PlayerType();
    // These players count as being on the portal without any look at a page address.
    if (player == "StandAlone" || player == "External" || player == "Desktop") {
        host_url = "external";
        onHalvix = true;
    } else {
        host_url = (host.page.Available() ? host.page.Address() : std::nullopt).value_or("unknown");
        onHalvix = IsPortalPage(host_url.Value());
    }
    api_url = onHalvix ? settings::PORTAL_ENDPOINT : settings::PORTAL_FALLBACK_ENDPOINT;
    stage = &gameStage;
    // Set last, because the other calls check only this flag before they use the stage and the
    // rest.
    initialized = true;
}

void HalvixAPI::setGame(int id, std::string_view key) {
    game_id = id;
    game_key = std::string(key);
}

void HalvixAPI::setupDebugging(TextField* textField) {
    enableDebugging = true;
    // Without a field debugging is still on; there is just nothing to set up.
    if (!textField) return;
    debugTextField = Ref(textField);
    TextStyle style = textField->Style();
    // Only the wrapping changes; the field keeps the rest of its style.
    style.wrap = true;
    textField->SetStyle(style);
}

void HalvixAPI::clearDebugTextField() { Logger::clear(); }

void HalvixAPI::login(std::string_view username, std::string_view password, Callback<HalvixUser> callback) {
    RequestRecord(LOGIN, {{"a", "login"}, {"username", username}, {"password", password}}, std::move(callback));
}

void HalvixAPI::getUser(Callback<HalvixUser> callback) {
    RequestRecord(GET_USER, {{"a", "getUser"}}, std::move(callback));
}

void HalvixAPI::getUserVar(std::string_view key, Callback<HalvixUserVar> callback) {
    RequestRecord(GET_USER_VAR, {{"a", "getUserVar"}, {"k", key}}, std::move(callback));
}

void HalvixAPI::setUserVar(std::string_view key, std::string_view value, Callback<HalvixResponse> callback) {
    RequestStatus(SET_USER_VAR, {{"a", "setUserVar"}, {"k", key}, {"v", value}}, std::move(callback));
}

void HalvixAPI::removeUserVar(std::string_view key, Callback<HalvixResponse> callback) {
    RequestStatus(REMOVE_USER_VAR, {{"a", "removeUserVar"}, {"k", key}}, std::move(callback));
}

void HalvixAPI::getScoreboard(std::string_view gameLevel, std::string_view gameMode, int limit, std::string_view range,
                              std::string_view order, int unique, bool draw, std::optional<OptionSet> format_options,
                              Callback<HalvixScores> callback, std::function<void()> removed_callback,
                              const Mortal* owner) {
    RequireInitialized();
    // A reference to the kept board, so options given for drawing stay with it for later calls.
    // The owner is not looked at, since everything here happens before the call returns.
    if (auto& cached = offHalvixScores.Value(); !onHalvix && cached) {
        if (draw) drawScoreboard(&*cached, std::move(format_options), std::move(removed_callback));
        if (callback) callback(*cached);
        return;
    }

    // An empty string means the same as leaving the argument out, here and for the order.
    range = OrElse(range, "all");
    order = OrElse(order, "desc");
    if (!format_options) format_options = DefaultOptions();
    // `owned` is kept beside the reference because an empty `caller` alone could mean either that
    // no owner was given or that it has gone. Only the second silences the reply.
    const auto answer = [=, query = Query(gameLevel, gameMode, limit, range, order, unique), owned = owner != nullptr,
                         caller = Ref(owner)](const XmlElement& root) {
        const int status = IntegerIn(root, "status");
        // Comes before the owner is checked, so the reply is kept even if nobody is left to see
        // it. The test for an earlier board matters when several requests were under way at once:
        // the first reply stays.
        if (!onHalvix && !offHalvixScores.Value()) offHalvixScores = ReadBoard(status, root, query);
        if (owned && !caller) return;
        if (draw) {
            // A record for the overlay alone, since drawScoreboard writes the options into the one
            // it is given. The callback gets another, built with the options already in it.
            HalvixScores drawn = ReadBoard(status, root, query);
            drawScoreboard(&drawn, format_options, removed_callback);
        }
        if (callback) callback(ReadBoard(status, root, query, format_options));
    };
    KeyValues pairs{{"a", "getScoreboard"}, {"level", gameLevel}, {"mode", gameMode}, {"limit", limit},
                    {"range", range},       {"sort", order},      {"unique", unique}};
    HalvixServerBridge::send(pairs, answer, GET_SCOREBOARD);
}

void HalvixAPI::sendScore(double score, std::string_view metaData, std::string_view gameLevel,
                          std::string_view gameMode, int flags, std::string_view order, int unique,
                          ScoreCallback callback) {
    order = OrElse(order, "desc");
    // Sending a score has no arguments for the number of rows or the range, so the query is given
    // fixed ones. Whether the game is off the portal is settled now, not when the reply comes.
    const auto answer = [=, local = !onHalvix,
                         query = Query(gameLevel, gameMode, kRowsWithScore, "all", order, unique)](
                            int status, const XmlElement& root) {
        if (!callback) return;
        // Tested before the flags, so off the portal the callback runs whatever bits are set.
        if (local) return callback(HalvixScore(status, root), nullptr);
        // With flags of 3 nothing is left after the mask and the answer goes on; with 4 a bit
        // remains and the callback is never called.
        if (flags & ~(kWithRanks | kWithBoard)) return;
        // The ranks are passed on only if they were asked for: flags of 1 give ranks and no board,
        // 2 a board and no ranks, 3 both.
        const HalvixScore row(status, ChildOf(root, "score"), flags & kWithRanks ? root.Child("ranks") : nullptr);
        if (!(flags & kWithBoard)) return callback(row, nullptr);
        // The board gets a status of 1, as the reply's own status goes to the score's row. It
        // lives only until the callback returns, so a callback that needs it longer must copy it.
        const HalvixScores board = ReadBoard(1, root, query);
        callback(row, &board);
    };
    Request(SEND_SCORE,
            {{"a", "sendScore"},
             {"level", gameLevel},
             {"mode", gameMode},
             {"score", score},
             {"flags", flags},
             {"sort", order},
             {"unique", unique},
             {"metadata", metaData}},
            answer);
}

void HalvixAPI::getOpportunities(int id, Callback<HalvixList<HalvixOpportunity>> callback) {
    // The singular is the type sent; the plural names the element under "ok" that holds the
    // records.
    RequestUnlockables(GET_OPPORTUNITIES, "opportunity", "opportunities", id, std::move(callback));
}

void HalvixAPI::getTrophies(int id, Callback<HalvixList<HalvixTrophy>> callback) {
    RequestUnlockables(GET_TROPHIES, "trophy", "trophies", id, std::move(callback));
}

void HalvixAPI::unlockTrophy(int id, std::string_view password, std::string_view /*notes*/,
                             Callback<HalvixTrophy> callback) {
    RequestRecord(UNLOCK_TROPHY, {{"a", "unlock"}, {"type", "trophy"}, {"id", id}, {"password", password}},
                  std::move(callback));
}

void HalvixAPI::unlockOpportunity(int id, std::string_view password, double coins, double xp,
                                  std::string_view /*notes*/, Callback<HalvixOpportunity> callback) {
    KeyValues pairs{{"a", "unlock"}, {"type", "opportunity"}, {"id", id}, {"password", password}};
    // kNoAmount is NaN, which equals nothing, itself included, so only isnan can tell that no
    // amount was given. Then the pair is left out; otherwise the amount is rounded down, 2.7 to 2.
    if (!std::isnan(coins)) pairs.emplace_back("coins", std::floor(coins));
    if (!std::isnan(xp)) pairs.emplace_back("xp", std::floor(xp));
    RequestRecord(UNLOCK_OPPORTUNITY, std::move(pairs), std::move(callback));
}

void HalvixAPI::drawScoreboard(HalvixScores* scores, std::optional<OptionSet> format_options,
                               std::function<void()> removed_callback) {
    RequireInitialized();
    const HalvixScores board = BoardToShow(scores, std::move(format_options));
    // An overlay that has already left the stage needs no exit; the assignment below just lets go
    // of it.
    if (scoreboard.Value() && scoreboard->OnStage()) removeScoreboard();
    scoreboard = std::make_shared<HalvixScoreboard>(board, formatEntry, std::move(removed_callback));
    stage->AddChild(scoreboard.Value());
}

void HalvixAPI::addBoardToScoreboard(HalvixScores* scores, std::optional<OptionSet> format_options) {
    RequireInitialized();
    const HalvixScores board = BoardToShow(scores, std::move(format_options));
    // With no overlay nothing is shown, yet the options have been written into the caller's record
    // all the same.
    if (scoreboard.Value()) scoreboard->addBoard(board);
}

void HalvixAPI::removeScoreboard() {
    RequireInitialized();
    // A pointer of our own, since the removed-callback may draw the next overlay.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    if (const std::shared_ptr<HalvixScoreboard> overlay = scoreboard) overlay->exit();
}

void HalvixAPI::formatEntry(HalvixScoreboardEntry& entry, const OptionSet& format_options) {
    RequireInitialized();
    // The entry's own text is both the input and the place for the result, so the unformatted
    // score is gone afterwards.
    entry.scoreText(FormatScore(entry.scoreText(), format_options));
    SelectMetaItems(entry.meta_data, format_options);
}

}  // namespace marrowick::halvix
