/*
 * Builds the modal scoreboard and switches between its boards and periods. The constructor calls
 * addBoard last, because that needs the list and the drop-downs which AddBody and AddHeader
 * create. addBoard turns scores into finished rows for each enabled period and keeps them in
 * boards, under the same name that it gives to the type drop-down. Choosing a type refills the
 * period drop-down, and choosing a period passes the kept rows to the list.
 */
#include "halvix/shared/HalvixScoreboard.h"

#include <cmath>

#include "display/Sprite.h"
#include "display/Stage.h"
#include "halvix/HalvixAPI.h"
#include "halvix/utils/HalvixDropDown.h"
#include "halvix/utils/HalvixScoreboardList.h"
#include "halvix/utils/HalvixScrollbar.h"
#include "halvix/utils/Looks.h"
#include "halvix/utils/Texts.h"
#include "platform/Format.h"

namespace marrowick::halvix {
namespace {

constexpr int kMargins = 80;  // what the board leaves of the stage's width, and of its height
constexpr double kHeaderHeight = 50;
constexpr double kBorder = 10;  // beside and below the list
constexpr double kRadius = 4.5;
constexpr double kHeadingY = 13;
constexpr int kLastNameNumber = 100;
constexpr std::uint32_t kRowTints[] = {0xB4B4B4, 0xDCDCDC};

// Ties a label to the matching flag and rows through member pointers, so that one loop can treat
// the periods alike.
struct Period {
    std::string_view name;
    bool ByPeriod<bool>::*enabled;
    std::vector<HalvixScore> HalvixScores::*scores;
};
// This order is the one in the period drop-down. The map of a board's periods can't give it, as it
// sorts by label and would put MONTH before TODAY.
constexpr Period kPeriods[] = {{HalvixScoreboard::ALL_TIME, &ByPeriod<bool>::all_time, &HalvixScores::all_time},
                               {HalvixScoreboard::TODAY, &ByPeriod<bool>::day, &HalvixScores::day},
                               {HalvixScoreboard::WEEK, &ByPeriod<bool>::week, &HalvixScores::week},
                               {HalvixScoreboard::MONTH, &ByPeriod<bool>::month, &HalvixScores::month}};

double Half(double length) { return std::trunc(length / 2); }

// Lengths are cut to whole units and the board is centred. Without options it is 80 smaller than
// the stage each way, so it starts at 40, 40.
Rect BoardPlace(const OptionSet& options) {
    const auto length = [&](std::string_view option, int stage) {
        return std::trunc(NumberOption(options, option).value_or(stage - kMargins));
    };
    const double width = length(HalvixFormatOptions::SCOREBOARD_WIDTH, Stage::kWidth);
    const double height = length(HalvixFormatOptions::SCOREBOARD_HEIGHT, Stage::kHeight);
    return {Half(Stage::kWidth - width), Half(Stage::kHeight - height), width, height};
}

Shape& AddShape(Container& parent) { return parent.AddChild(std::make_shared<Shape>()); }

Container& AddGroup(Container& parent, std::string name) {
    Container& group = parent.AddChild(std::make_shared<Container>());
    group.SetName(std::move(name));
    return group;
}

}  // namespace

// The size comes from the options of this first board alone; boards added later share its place.
HalvixScoreboard::HalvixScoreboard(const HalvixScores& scores, FormatCallback format, std::function<void()> removed)
    : formatCallback(std::move(format)),
      removedCallback(std::move(removed)),
      m_board(BoardPlace(scores.format_options.value_or(OptionSet()))) {
    SetName("scoreboard");
    Container& exitOverlay = AddGroup(*this, "exitOverlay");
    AddShape(exitOverlay).FillRect({0, 0, Stage::kWidth, Stage::kHeight}, Black(0.2));
    exitOverlay.SetHandCursor(true);
    exitOverlay.On(Pointer::Click, [this] { exit(); });

    const Rect outline{0, 0, m_board.width, m_board.height + kBorder};
    Shape& shadow = AddShape(*this);
    shadow.FillRect(outline, Black(0.3), kRadius, 14);
    // The diagonal is normalised first, so the shadow lies 8 units away in all, about 5.7 on each
    // axis.
    shadow.MoveTo(Vector2{m_board.x, m_board.y} + Vector2{1, 1}.Normalised() * 8);
    shadow.SetInteractive(false);

    Container& container = AddGroup(*this, "container");
    container.MoveTo({m_board.x, m_board.y});
    AddBody(container);
    AddHeader(container);
    Shape& bevel = AddShape(container);
    bevel.StrokeRect(outline.Grown(-0.5), {Color::Rgb(kWhite, 0.3), Color::Rgb(kWhite, 0)}, 1.5, kRadius);
    // The bevel spans the whole board, so it must not take the clicks meant for the controls under
    // it.
    bevel.SetInteractive(false);
    Shape& mask = AddShape(container);
    // The body's tile starts at 50 and is as high as the board, so it ends 50 below the board's
    // height, while the outline ends 10 below. The mask cuts off the other 40 and rounds the
    // corners.
    mask.FillRect(outline, Black(1), kRadius);
    container.SetMask(mask);

    AddExitButton();
    addBoard(scores);
}

void HalvixScoreboard::AddBody(Container& container) {
    AddShape(container).Tile({0, kHeaderHeight, m_board.width, m_board.height}, LibrarySprite(GreyDark));

    Clip& logo = container.AddChild(Create("HalvixLogo"));
    logo.SetScale(0.8 * m_board.width / logo.Width());
    logo.SetAlpha(0.1);
    logo.MoveTo({Half(m_board.width), Half(m_board.height) + m_board.y});

    Clip& background = container.AddChild(Create("ScoreboardBackground"));
    background.SetWidth(m_board.width);
    background.SetHeight(m_board.height);
    background.SetY(kHeaderHeight);

    entry_list = &container.AddChild(
        std::make_shared<HalvixScoreboardList>(m_board.width - 2 * kBorder, m_board.height - kHeaderHeight));
    entry_list->MoveTo({kBorder, kHeaderHeight});
}

void HalvixScoreboard::AddHeader(Container& container) {
    AddShape(container).Tile({0, 0, m_board.width, kHeaderHeight}, LibrarySprite(GreyLight));
    container.AddChild(Create("ScoreboardHeader")).SetWidth(m_board.width);
    Clip& title = container.AddChild(Create("ScoreboardTitle"));
    title.MoveTo({kBorder, kHeadingY});

    const std::vector<std::string> noLabels;
    // The type drop-down starts 20 after the title and ends 170 before the right edge. The period
    // one starts at 155 before that edge and is 135 wide, which leaves a gap of 15 between them
    // and 20 at the right.
    const double x = title.X() + title.Width() + 20;
    type_drop_down = &container.AddChild(
        std::make_shared<HalvixDropDown>(noLabels, m_board.width - 170 - x, kAccent, true, [this] { changeType(); }));
    type_drop_down->SetName("type_drop_down");
    type_drop_down->MoveTo({x, kHeadingY});

    time_drop_down =
        &container.AddChild(std::make_shared<HalvixDropDown>(noLabels, 135, 0xB0B0B0, false, [this] { changeList(); }));
    time_drop_down->SetName("time_drop_down");
    time_drop_down->MoveTo({m_board.width - 155, kHeadingY});
}

void HalvixScoreboard::AddExitButton() {
    Clip& exitButton = AddChild(Create("ExitButton"));
    exitButton.SetName("exitButton");
    // A child of the scoreboard, not of the container, as the container's mask would clip a button
    // centred on the corner.
    exitButton.MoveTo({m_board.Right(), m_board.y});
    exitButton.SetHandCursor(true);
    exitButton.SetMouseChildren(false);
    exitButton.On(Pointer::Enter, [&exitButton] { exitButton.GotoAndStop(2); });
    exitButton.On(Pointer::Leave, [&exitButton] { exitButton.GotoAndStop(1); });
    exitButton.On(Pointer::Click, [this] { exit(); });
}

void HalvixScoreboard::AddedToStage() {
    // Read before the pointer is shown; afterwards the game's own setting would be lost and
    // RemovedFromStage could not restore it.
    m_pointerWasShown = HalvixAPI::stage->PointerShown();
    HalvixAPI::stage->ShowPointer(true);
    // Puts the first rows on show, since addBoard only stores them.
    changeType();
}

void HalvixScoreboard::RemovedFromStage() { HalvixAPI::stage->ShowPointer(m_pointerWasShown); }

void HalvixScoreboard::exit() {
    RemoveFromParent();
    if (removedCallback) removedCallback();
}

void HalvixScoreboard::addBoard(const HalvixScores& scores) {
    const OptionSet options = scores.format_options.value_or(OptionSet());
    const auto* title = FindOption<std::string>(options, HalvixFormatOptions::BOARD_TITLE);
    // Upper case comes before the search for a free name, so titles that differ only in case count
    // as the same name.
    const std::string name = FreeName(UpperCased(title ? *title : scores.title));
    Periods periods;
    for (const Period& period : kPeriods) {
        // A disabled period gets no entry and so is not offered. An enabled one without scores
        // gets empty rows and is still offered.
        if (scores.period_enabled.*period.enabled)
            periods[period.name] = generateEntries(scores.*period.scores, options);
    }
    // Stored before the drop-down learns the name, because changeType looks it up with at, which
    // throws for an unknown name.
    boards[name] = std::move(periods);
    type_drop_down->addEntry(name);
}

// The name itself, to be replaced, when every number is taken too.
std::string HalvixScoreboard::FreeName(const std::string& name) const {
    if (!boards.contains(name)) return name;
    // The second board called TOP SCORES becomes TOP SCORES 2, and the last number tried is 100.
    for (int number = 2; number <= kLastNameNumber; ++number) {
        std::string numbered = Format("{} {}", name, number);
        if (!boards.contains(numbered)) return numbered;
    }
    return name;
}

Rows HalvixScoreboard::generateEntries(const std::vector<HalvixScore>& scores, const OptionSet& options) const {
    const size_t count = std::min(scores.size(), kMaxRows);
    // Decided from the count before any row exists, because a row is given its width when it is
    // made and must leave room for the scrollbar.
    const bool scrolls = static_cast<double>(count) * kRowHeight > entry_list->list_height;
    const int width = ToInt(entry_list->list_width - (scrolls ? HalvixScrollbar::kWidth : 0));
    Rows rows;
    for (size_t i = 0; i < count; ++i) {
        HalvixScoreboardEntry& row = *rows.emplace_back(std::make_shared<HalvixScoreboardEntry>(
            std::to_string(i + 1), scores[i], kRowTints[i % 2], width, kRowHeight));
        row.meta_data = scores[i].meta_data;
        // The callback may change the row, so it runs once the meta data is in place and before
        // setup.
        formatCallback(row, options);
        row.setup();
    }
    // Needs the full set of rows, so it waits for the end of the loop.
    HalvixScoreboardEntry::AlignColumns(rows);
    return rows;
}

// The periods are offered afresh, as each board may have others enabled. The selected label must
// be the name of a stored board.
void HalvixScoreboard::changeType() {
    const Periods& periods = boards.at(type_drop_down->selected_label);
    time_drop_down->clearEntries();
    for (const Period& period : kPeriods) {
        if (periods.contains(period.name)) time_drop_down->addEntry(period.name);
    }
    changeList();
}

void HalvixScoreboard::changeList() {
    const Periods& periods = boards.at(type_drop_down->selected_label);
    const auto period = periods.find(time_drop_down->selected_label);
    // The rows are shared pointers, so the list gets the same row objects each time and nothing is
    // built again. A label without a period, as on a board with none enabled, empties the list.
    entry_list->changeList(period == periods.end() ? Rows() : period->second);
}

}  // namespace marrowick::halvix
