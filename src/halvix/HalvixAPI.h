// The game's one entry to the sponsor portal: its web service and its scoreboard.
//
// On the portal a callback runs later, at most once, and never when the request fails. Off the portal nothing is sent
// and it runs before the call returns, with a record of status -1; only `getScoreboard` asks the portal, and only until
// it has one board. Everything but the set-up throws std::logic_error before `initialize`.
#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "halvix/shared/HalvixScores.h"
#include "halvix/shared/HalvixUnlockables.h"
#include "halvix/shared/HalvixUser.h"
#include "platform/GameRun.h"
#include "platform/Settings.h"

namespace marrowick {
class Stage;
class TextField;
}  // namespace marrowick

namespace marrowick::halvix {

class HalvixScoreboard;
class HalvixScoreboardEntry;

class HalvixAPI {
public:
    template <class Record>
    using Callback = std::function<void(const Record&)>;
    // `board` is null unless the flags asked for it.
    using ScoreCallback = std::function<void(const HalvixScore& score, const HalvixScores* board)>;

    static constexpr std::string_view SET_GAME = "SetGame";
    static constexpr std::string_view LOGIN = "Login";
    static constexpr std::string_view GET_USER = "GetUser";
    static constexpr std::string_view GET_USER_VAR = "GetUserVar";
    static constexpr std::string_view SET_USER_VAR = "SetUserVar";
    static constexpr std::string_view REMOVE_USER_VAR = "RemoveUserVar";
    static constexpr std::string_view GET_SCOREBOARD = "GetScoreboard";
    static constexpr std::string_view SEND_SCORE = "SendScore";
    static constexpr std::string_view GET_OPPORTUNITIES = "GetOpportunities";
    static constexpr std::string_view GET_TROPHIES = "GetTrophies";
    static constexpr std::string_view UNLOCK_TROPHY = "UnlockTrophy";
    static constexpr std::string_view UNLOCK_OPPORTUNITY = "UnlockOpportunity";

    // The flags of `sendScore`. With any other bit set, the score is sent and there is no answer.
    static constexpr int kWithRanks = 1;
    static constexpr int kWithBoard = 2;
    static constexpr double kNoAmount = std::numeric_limits<double>::quiet_NaN();

    HalvixAPI() = delete;

    // Finds out whether the hosting page is the portal's.
    static void initialize(Stage& gameStage);
    static void setGame(int id, std::string_view key);
    // Logs every reply: to the field, or without one to the debug console.
    static void setupDebugging(TextField* textField = nullptr);
    static void clearDebugTextField();

    static void login(std::string_view username, std::string_view password, Callback<HalvixUser> callback = {});
    static void getUser(Callback<HalvixUser> callback = {});
    static void getUserVar(std::string_view key, Callback<HalvixUserVar> callback = {});
    static void setUserVar(std::string_view key, std::string_view value, Callback<HalvixResponse> callback = {});
    static void removeUserVar(std::string_view key, Callback<HalvixResponse> callback = {});

    // With `draw`, any reply opens the overlay before `callback` runs; the overlay shows the system's pointer for as
    // long as it is open. A reply that comes when `owner` is gone draws nothing and calls nothing.
    static void getScoreboard(std::string_view gameLevel = "", std::string_view gameMode = "", int limit = 20,
                              std::string_view range = "all", std::string_view order = "desc", int unique = 0,
                              bool draw = true, std::optional<OptionSet> format_options = {},
                              Callback<HalvixScores> callback = {}, std::function<void()> removed_callback = {},
                              const Mortal* owner = nullptr);
    static void sendScore(double score, std::string_view metaData = "", std::string_view gameLevel = "",
                          std::string_view gameMode = "", int flags = 0, std::string_view order = "desc",
                          int unique = 0, ScoreCallback callback = {});

    // An id of 0 asks for all of them.
    static void getOpportunities(int id = 0, Callback<HalvixList<HalvixOpportunity>> callback = {});
    static void getTrophies(int id = 0, Callback<HalvixList<HalvixTrophy>> callback = {});
    // The portal takes no notes, so they are not sent.
    static void unlockTrophy(int id, std::string_view password, std::string_view notes = "",
                             Callback<HalvixTrophy> callback = {});
    static void unlockOpportunity(int id, std::string_view password, double coins = kNoAmount, double xp = kNoAmount,
                                  std::string_view notes = "", Callback<HalvixOpportunity> callback = {});

    // Replaces the overlay on show. Null scores give an empty board; given options are kept in the record.
    static void drawScoreboard(HalvixScores* scores, std::optional<OptionSet> format_options = {},
                               std::function<void()> removed_callback = {});
    // To the last overlay built, if any.
    static void addBoardToScoreboard(HalvixScores* scores, std::optional<OptionSet> format_options = {});
    static void removeScoreboard();

    static constexpr std::string_view version = "1.0.0";
    static inline RunStatic<int> game_id{1};
    static inline RunStatic<std::string> game_key{std::string(settings::PORTAL_DEFAULT_KEY)};
    static inline RunStatic<std::string_view> api_url{settings::PORTAL_ENDPOINT};
    static inline RunStatic<std::string> host_url;
    // The calls whose replies the hosting page is told of.
    static RunStatic<std::map<std::string_view, bool>> PageEchoEnabled;
    static inline RunStatic<bool> enableDebugging{false};
    static inline RunStatic<Ref<TextField>> debugTextField;

    static inline RunStatic<Stage*> stage{nullptr};
    static inline RunStatic<bool> initialized{false};
    static inline RunStatic<bool> onHalvix{false};
    static inline RunStatic<std::optional<HalvixScores>> offHalvixScores;
    static inline RunStatic<std::shared_ptr<HalvixScoreboard>> scoreboard;

private:
    static void formatEntry(HalvixScoreboardEntry& entry, const OptionSet& format_options);
};

}  // namespace marrowick::halvix
