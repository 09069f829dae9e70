/*
 * Checks how scores are written and how the scoreboard overlay behaves from reply to exit. The
 * fixture asks for a board, answers with markup made by Period, and then works the overlay through
 * pointer presses at the centres of named objects. What the two callbacks report gathers in one
 * string, so a test can compare their order as well as their number. Rows, selectors and bars are
 * found by their path on the stage, so the names in the art and in the overlay are part of what is
 * tested.
 */
#include "display/TextField.h"
#include "halvix/PortalScene.h"
#include "halvix/shared/HalvixScoreboard.h"
#include "halvix/utils/ScoreFormat.h"

namespace marrowick::halvix {
namespace {

using Options = HalvixFormatOptions;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

// Builds one period of a reply: Period("week", 2) gives a week element with the rows week1,
// scoring 1000, and week2, scoring 2000. The score is the row number followed by three zeros.
std::string Period(std::string_view name, int rows) {
    std::string markup;
    for (int i = 1; i <= rows; ++i) markup += Format("<s i='{0}' s='{0}000' u='{1}{0}'/>", i, name);
    return Format("<{0}>{1}</{0}>", name, markup);
}

class Scoreboard : public testing::Test, public PortalScene {
protected:
    // Posts the request without answering it, so a test can choose a bad reply or destroy the
    // owner first. Both callbacks append a word to heard.
    void Ask(std::optional<OptionSet> options = {}, const Mortal* owner = nullptr) {
        HalvixAPI::getScoreboard(
            "burst", "", 30, "all", "desc", 1, true, std::move(options), [this](auto&) { heard += "reply "; },
            [this] { heard += "removed "; }, owner);
    }
    // Asks and answers at once. Nothing is closed first, so calling it twice puts a second board
    // in place of an open one.
    void Open(const std::string& periods, std::optional<OptionSet> options = {}) {
        Ask(std::move(options));
        Reply(Success("<scores>" + periods + "</scores>"));
    }

    DisplayObject& Get(std::string_view path) { return stage.Child<DisplayObject>(path); }
    Vector2 Centre(std::string_view path) { return Get(path).StageBounds().Centre(); }
    std::string Text(std::string_view path) { return stage.Child<TextField>(path).PlainText(); }
    size_t RowCount() { return stage.Child<Container>("entry_container").Children().size(); }
    // Rows scroll by moving their container up, so the negated y is the distance scrolled.
    double Scrolled() { return -Get("entry_container").Y(); }

    // Presses at one point and releases at another with no move in between, so the release itself
    // must carry the distance. A click is a drag of zero.
    void Drag(Vector2 from, double down) {
        stage.PressPointer(from);
        stage.ReleasePointer(from + Vector2{0, down});
        run.Settle();
    }
    void Click(Vector2 point) { Drag(point, 0); }
    // Opens the selector by its button, then presses the entry, which is named by its label. The
    // entry can be hit only while the list is open.
    void Choose(const std::string& selector, const std::string& label) {
        Click(Centre(selector + "/button"));
        Click(Centre(selector + "/" + label));
    }

    std::string heard;
};

TEST(ScoreFormat, WritesNumbersAndTimes) {
    struct Case {
        std::string_view format, score;
        double decimals;
        std::string_view text;
    };
    // Fractions are cut, not rounded: 1234567.9 with two places gives 1,234,567.00, and 61059 ms,
    // which is 1 min 1.059 s, gives 01:01.05. A negative count of places acts as none, a huge one
    // stops at the three digits that milliseconds have, and an unknown format returns the score as
    // it came.
    const Case cases[] = {{Options::FORMAT_NUMBER, "1234567.9", 2, "1,234,567.00"},
                          {Options::FORMAT_NUMBER, "-123456", 0, "-123,456"},
                          {Options::FORMAT_NUMBER, "-0.5", -3, "0"},
                          {Options::FORMAT_NUMBER, "NaN", 0, "0"},
                          {Options::FORMAT_NUMBER, "98765432109876", 0, "98,765,432,109,876"},
                          {Options::FORMAT_SECONDS, "5", 2, "0:05.00"},
                          {Options::FORMAT_SECONDS, "-65", 0, "-01:05"},
                          {Options::FORMAT_SECONDS, "3605", 0, "1:0:05"},
                          {Options::FORMAT_MINUTES, "62", 0, "1:02:00"},
                          {Options::FORMAT_MILLISECONDS, "61059", 2, "01:01.05"},
                          {Options::FORMAT_MILLISECONDS, "61123", 1e9, "01:01.123"},
                          {"format_other", "1234.5", 0, "1234.5"}};
    for (const Case& c : cases) {
        const OptionSet options{{Options::SCORE_FORMAT, std::string(c.format)}, {Options::SCORE_DECIMALS, c.decimals}};
        EXPECT_EQ(FormatScore(c.score, options), c.text);
    }
    // With no format given, the score is written as a number with separators, between the prefix
    // and the suffix.
    EXPECT_EQ(FormatScore("1000", {{Options::PREFIX, "$"}, {Options::SUFFIX, " pts"}}), "$1,000 pts");
}

TEST_F(Scoreboard, ShowsTheRowsOfThePeriodThatThePlayerPicks) {
    // Thirty rows need a scrollbar and 24 do not. The bar takes 12 units of width, which is why
    // the right edge of the scores moves from 906 to 918.
    Open(Period("alltime", 30) + Period("week", 24));
    EXPECT_EQ(Text("type_drop_down/textField"), "BEST PLAYERS: BURST");
    EXPECT_EQ(Text("time_drop_down/textField"), "ALL TIME");
    EXPECT_EQ(Text("row2/usernameTextField"), "alltime2");
    EXPECT_EQ(Text("row2/scoreTextField"), "2,000");
    EXPECT_NEAR(Get("row2/scoreTextField").Bounds().Right(), 906, 0.01);
    EXPECT_TRUE(stage.FindChild<Container>("scrollbar"));

    Choose("time_drop_down", "WEEK");
    EXPECT_EQ(Text("row24/usernameTextField"), "week24");
    EXPECT_NEAR(Get("row24/scoreTextField").Bounds().Right(), 918, 0.01);
    EXPECT_FALSE(stage.FindChild<Container>("scrollbar"));

    // The reply has no such period, so the list is empty rather than left on the last one. One
    // "reply" in heard shows that switching periods did not report a new answer.
    Choose("time_drop_down", "TODAY");
    EXPECT_EQ(RowCount(), 0U);
    EXPECT_EQ(heard, "reply ");
}

TEST_F(Scoreboard, APressElsewhereClosesAnOpenSelectorAndASingleEntryNeverOpens) {
    Open(Period("alltime", 3));
    Click(Centre("type_drop_down/button"));
    // Entries exist while their list is closed, so the test asks whether they are shown, not
    // whether they are found.
    EXPECT_FALSE(Get("BEST PLAYERS: BURST").Shown());
    Click(Centre("time_drop_down/button"));
    EXPECT_TRUE(Get("MONTH").Shown());
    Click({500, 400});
    EXPECT_FALSE(Get("MONTH").Shown());
    EXPECT_EQ(Text("time_drop_down/textField"), "ALL TIME");
}

TEST_F(Scoreboard, ScrollsByItsRowsItsBarAndItsTrack) {
    // The distance from the first row to the last position when 30 rows are listed.
    constexpr double kRange = 142;
    Open(Period("alltime", 30) + Period("week", 30));
    Drag({500, 400}, -50);
    // The pointer is already released, so this move must not scroll any further.
    stage.MovePointer({500, 100});
    EXPECT_NEAR(Scrolled(), 50, 0.01);
    // 900 is far beyond the end of the track, so the result is held at the full range.
    Drag(Centre("bar"), 900);
    EXPECT_NEAR(Scrolled(), kRange, 0.01);

    Choose("time_drop_down", "WEEK");
    EXPECT_EQ(Scrolled(), 0);
    // Pressing the track 30 units below the bar moves the rows by a tenth of the range per frame,
    // 14.2 units. After 11 frames an unchecked scroll would reach the end, but the bar meets the
    // pointer after three steps, at 42.6.
    stage.PressPointer({Centre("bar").x, Get("bar").StageBounds().Bottom() + 30});
    stage.AdvanceFrame();
    EXPECT_NEAR(Scrolled(), kRange / 10, 0.01);
    for (int i = 0; i < 10; ++i) stage.AdvanceFrame();
    EXPECT_NEAR(Scrolled(), 3 * kRange / 10, 0.01) << "the bar stops under the pointer";
}

TEST_F(Scoreboard, ClosesFromItsButtonAndItsBackdropAndTellsOfEveryExit) {
    Open("");
    Open("");
    EXPECT_EQ(std::exchange(heard, ""), "reply removed reply ") << "a new overlay closes the old one first";
    Click(Centre("exitButton"));
    EXPECT_THAT(stage.Children(), IsEmpty());
    Open("");
    Click({10, 400});
    EXPECT_THAT(stage.Children(), IsEmpty());
    // No overlay is open here, yet the removal is still reported. That is the last of the three
    // "removed" in the expected string; the others come from the exit button and the backdrop.
    HalvixAPI::removeScoreboard();
    EXPECT_EQ(heard, "removed reply removed removed ");
}

TEST_F(Scoreboard, ThePointerIsVisibleOverTheOverlayOfAnEmptyOrFailedReplyToo) {
    stage.ShowPointer(false);
    // The second pass opens its board over the first, so a single press on the exit button below
    // is enough to leave.
    for (const char* failure : {"", "<r><status>0</status><scores/></r>"}) {
        Ask();
        Reply(failure);
        EXPECT_EQ(Text("type_drop_down/textField"), "TOP SCORES");
        EXPECT_EQ(host.device.pointer, PointerLook::Arrow);
    }
    Click(Centre("exitButton"));
    // Closing gives back the hidden pointer that the stage had asked for before the overlay came.
    EXPECT_EQ(host.device.pointer, PointerLook::Hidden);
}

TEST_F(Scoreboard, AReplyIsDroppedWhenWhoeverAskedIsGone) {
    auto asker = std::make_unique<Container>();
    Ask({}, asker.get());
    Reply(Success(""));
    HalvixAPI::removeScoreboard();
    Ask({}, asker.get());
    // The owner dies between the request and its reply. The late reply must then neither call back
    // nor open an overlay, so heard keeps just the two words of the first round.
    asker.reset();
    Reply(Success(""));
    EXPECT_EQ(heard, "reply removed ");
    EXPECT_THAT(stage.Children(), IsEmpty());
}

TEST_F(Scoreboard, ASecondBoardOfTheSameNameIsNumbered) {
    Open(Period("alltime", 3));
    // Titles are compared as shown, in capitals, so this one clashes with the open board and gets
    // the suffix 2. Adding it leaves the current board selected, hence the three rows that remain.
    HalvixAPI::addBoardToScoreboard(nullptr, OptionSet{{Options::BOARD_TITLE, "Best Players: burst"}});
    EXPECT_EQ(RowCount(), 3U);
    Choose("type_drop_down", "BEST PLAYERS: BURST 2");
    EXPECT_EQ(RowCount(), 0U);
    Choose("type_drop_down", "BEST PLAYERS: BURST");
    EXPECT_EQ(RowCount(), 3U);
}

TEST_F(Scoreboard, MetaColumnsLineUpAndGiveWayToTheScore) {
    // The second row has the widest first column and a third value of 200 letters, too wide to fit
    // beside the score.
    const std::string rows =
        "<alltime><s>{a:1,b:2}}</s><s>{a:100000,b:3,c:" + std::string(200, 'W') + "}}</s></alltime>";
    Open(rows);
    EXPECT_EQ(Text("row1/meta1"), "b: 2");
    // A column starts 15 units after the widest cell of the one before it, so row 1 is placed by
    // the width of row 2.
    EXPECT_NEAR(Get("row1/meta1").X(), Get("row2/meta0").Bounds().Right() + 15, 0.01);
    EXPECT_EQ(Get("row2/meta1").X(), Get("row1/meta1").X());
    EXPECT_FALSE(Get("row2/meta2").Shown());

    // A list of tags both picks and renames: b is now the sole column, so it moves to meta0.
    Open(rows, OptionSet{{Options::META_TAGS, std::vector<MetaTag>{{"b", "Bosses"}}}});
    EXPECT_EQ(Text("row2/meta0"), "Bosses: 3");
    EXPECT_FALSE(stage.FindChild<TextField>("meta1"));
    Open(rows, OptionSet{{Options::ENABLE_META_DISPLAY, false}});
    EXPECT_FALSE(stage.FindChild<TextField>("meta0"));
}

TEST_F(Scoreboard, OutsideTextIsShownPlainAndAHugeReplyIsCut) {
    // Entities are decoded once and the result is shown as text, so the tags stay visible, and the
    // line break becomes a space to keep the row on one line. The long name is cut to the 160
    // units of its field.
    Open("<alltime><s u='&lt;b>ann&lt;/b>&#10;x'/><s u='" + std::string(100'000, 'W') + "'/></alltime>" +
         Period("week", 10'000));
    EXPECT_EQ(Text("row1/usernameTextField"), "<b>ann</b> x");
    EXPECT_EQ(Get("row2/usernameTextField").Width(), 160);
    EXPECT_LT(Text("row2/usernameTextField").size(), 200U);
    Choose("time_drop_down", "WEEK");
    EXPECT_EQ(RowCount(), HalvixScoreboard::kMaxRows);
}

TEST_F(Scoreboard, EachRowAsksForItsAvatarOnceAndKeepsTheGuestsWithoutOne) {
    Open(Period("alltime", 3) + Period("week", 1));
    // Picking the period that is already shown must not ask for its pictures again. The row of the
    // other period has not been shown, so it has not asked either: three requests in all.
    Choose("time_drop_down", "ALL TIME");
    auto& images = host.http.images;
    ASSERT_THAT(images, SizeIs(3));
    EXPECT_THAT(images[1].address, EndsWith("/img/avatar/user/2_small.png"));

    // 480 by 96 pixels of four bytes each. Scaled by 1/20 to a width of 24, the picture is 4.8
    // high.
    images[0].done({480, 96, std::vector<std::uint8_t>(480 * 96 * 4)});
    // An empty picture is logged like a failed load, and the row keeps the 24 unit picture it had.
    images[1].done({});
    images[2].failed("not found");
    EXPECT_NEAR(Get("row1/avatar").Height(), 4.8, 0.01) << "a large picture is shrunk to fit";
    EXPECT_NEAR(Get("row2/avatar").Height(), 24, 0.01);
    EXPECT_THAT(host.device.log,
                ElementsAre("Avatar load error: the picture cannot be shown", "Avatar load error: not found"));
}

}  // namespace
}  // namespace marrowick::halvix
