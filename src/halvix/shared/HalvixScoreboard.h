// The portal's scoreboard: a modal overlay above everything else, with any number of boards, each with its periods.
//
// It covers the game's own cursor, so it shows the system's pointer for as long as it is on the stage.
#pragma once

#include <functional>
#include <map>

#include "display/Container.h"
#include "halvix/utils/HalvixScoreboardEntry.h"

namespace marrowick::halvix {

class HalvixDropDown;
class HalvixScoreboardList;

class HalvixScoreboard : public Container {
public:
    using FormatCallback = std::function<void(HalvixScoreboardEntry&, const OptionSet&)>;

    static constexpr std::string_view ALL_TIME = "ALL TIME";
    static constexpr std::string_view TODAY = "TODAY";
    static constexpr std::string_view WEEK = "WEEK";
    static constexpr std::string_view MONTH = "MONTH";
    // Of one period. Each row costs a download, and a reply may hold any number.
    static constexpr size_t kMaxRows = 200;

    // Ready to be added to the stage.
    HalvixScoreboard(const HalvixScores& scores, FormatCallback format, std::function<void()> removed = {});

    // A name that is taken gets a number. The rows on show stay.
    void addBoard(const HalvixScores& scores);
    // Leaves the stage and calls the removed-callback, each time that it is called.
    void exit();

private:
    using Periods = std::map<std::string_view, Rows>;

    void AddedToStage() override;
    void RemovedFromStage() override;

    void AddBody(Container& container);
    void AddHeader(Container& container);
    void AddExitButton();
    std::string FreeName(const std::string& name) const;
    Rows generateEntries(const std::vector<HalvixScore>& scores, const OptionSet& options) const;
    void changeType();
    void changeList();

    const FormatCallback formatCallback;
    const std::function<void()> removedCallback;
    const Rect m_board;  // on the stage, in whole units
    HalvixScoreboardList* entry_list = nullptr;
    HalvixDropDown* type_drop_down = nullptr;
    HalvixDropDown* time_drop_down = nullptr;
    std::map<std::string, Periods> boards;
    bool m_pointerWasShown = false;
};

}  // namespace marrowick::halvix
