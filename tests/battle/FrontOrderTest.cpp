// What the front decides from what stands in it, without a battle screen: a table of covers, a script or none, the app
// away or back and a video or none, each with the verdict, what may come forward and who hears a click.
#include <gtest/gtest.h>

#include <vector>

#include "battle/Front.h"
#include "platform/Format.h"

namespace marrowick {
namespace {

using Arrival = Front::Arrival;
using Battle = Front::Battle;
using Cover = Front::Cover;
using Listener = Front::Listener;

constexpr Front::Hud kShown = {true, true, true, true};
constexpr Front::Hud kHidden = {false, false, false, false};
constexpr Front::Hud kWithoutTheLowerGroup = {true, true, false, true};

enum class Script {
    None,
    Plays,  // as it started, in the cinematic state
    Asks,   // for a pause, no lower group of the HUD, and the ground's clicks kept from the selection
};

// What stands in the front.
struct Stands {
    Script script;
    std::vector<Cover> covers;  // from the back
    bool ofTheScript;           // the covers are the script's own instructions
    bool video;                 // over everything
    bool away;
};

// What the front decides from it.
struct Decided {
    Battle battle;
    Front::Hud hud;
    bool hudEnabled;
    bool clickAttackBlocked;
    Arrival next;
    Listener click;
    bool scriptRuns;
};

struct Case {
    const char* name;
    Stands stands;
    Decided decided;
};

const Case kCases[] = {
    {"nothing",
     {Script::None, {}, false, false, false},
     {Battle::Play, kShown, true, false, Arrival::DailyCheck, Listener::Battle, false}},
    {"nothing, the app away",
     {Script::None, {}, false, false, true},
     {Battle::Play, kShown, true, false, Arrival::None, Listener::Battle, false}},
    {"a window",
     {Script::None, {Cover::Window}, false, false, false},
     {Battle::Pause, kHidden, false, true, Arrival::None, Listener::Front, false}},
    {"an overlay",
     {Script::None, {Cover::Overlay}, false, false, false},
     {Battle::Play, kHidden, false, false, Arrival::None, Listener::Front, false}},
    {"a question",
     {Script::None, {Cover::Question}, false, false, false},
     {Battle::Play, kShown, true, false, Arrival::None, Listener::Front, false}},
    {"a question that holds the battle",
     {Script::None, {Cover::Hold}, false, false, false},
     {Battle::Pause, kShown, true, true, Arrival::None, Listener::Front, false}},
    {"a question under a window",
     {Script::None, {Cover::Question, Cover::Window}, false, false, false},
     {Battle::Pause, kHidden, false, true, Arrival::None, Listener::Front, false}},
    {"a video",
     {Script::None, {}, false, true, false},
     {Battle::Pause, kShown, true, true, Arrival::None, Listener::Front, false}},
    {"a video, the app away",
     {Script::None, {}, false, true, true},
     {Battle::Pause, kShown, true, true, Arrival::None, Listener::Front, false}},
    {"a video over a window",
     {Script::None, {Cover::Window}, false, true, false},
     {Battle::Pause, kHidden, false, true, Arrival::None, Listener::Front, false}},
    {"a script",
     {Script::Plays, {}, false, false, false},
     {Battle::Cinematic, kHidden, true, false, Arrival::None, Listener::Script, true}},
    {"a script, the app away",
     {Script::Plays, {}, false, false, true},
     {Battle::Cinematic, kHidden, true, false, Arrival::None, Listener::Script, true}},
    {"a script that asks",
     {Script::Asks, {}, false, false, false},
     {Battle::Pause, kWithoutTheLowerGroup, true, true, Arrival::None, Listener::Script, true}},
    {"a script behind a window",
     {Script::Plays, {Cover::Window}, false, false, false},
     {Battle::Pause, kHidden, false, true, Arrival::None, Listener::Front, false}},
    {"a script behind a question",
     {Script::Asks, {Cover::Question}, false, false, false},
     {Battle::Pause, kWithoutTheLowerGroup, true, true, Arrival::None, Listener::Front, false}},
    {"a script behind its own instructions",
     {Script::Plays, {Cover::Window}, true, false, false},
     {Battle::Pause, kHidden, false, true, Arrival::None, Listener::Front, true}},
    {"a script behind its own lesson over the play",
     {Script::Plays, {Cover::Overlay}, true, false, false},
     {Battle::Cinematic, kHidden, false, false, Arrival::None, Listener::Front, true}},
    {"a script behind a video",
     {Script::Plays, {}, false, true, false},
     {Battle::Pause, kHidden, true, true, Arrival::None, Listener::Front, false}},
    {"a script behind its own instructions and a video",
     {Script::Plays, {Cover::Window}, true, true, false},
     {Battle::Pause, kHidden, false, true, Arrival::None, Listener::Front, false}},
};

// A day's window and a report worth one are due in every case, so that a script that shows the whole HUD keeps it
// away: it would come in for a frame, and go again.
Front Arrange(const Stands& stands) {
    Front front;
    if (stands.script != Script::None) front.ScriptStarted(kShown);
    if (stands.script == Script::Asks) {
        front.ScriptPauses(true);
        front.ScriptShowsHud(2, false);
        front.ScriptBlocksInput(true);
    }
    for (const Cover cover : stands.covers) front.Enter(cover, stands.ofTheScript);
    if (stands.video) front.Enter(Cover::Video);
    if (stands.away) front.AppLeft();
    front.DailyDue();
    front.ReportDue({.seconds = 600, .coins = 600});
    return front;
}

TEST(Front, DecidesFromWhatStandsInIt) {
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.name);
        Front front = Arrange(each.stands);
        const Decided& decided = each.decided;
        const Front::Verdict verdict = front.Decide();
        EXPECT_EQ(verdict.battle, decided.battle);
        EXPECT_EQ(verdict.hud, decided.hud);
        EXPECT_EQ(verdict.hudEnabled, decided.hudEnabled);
        EXPECT_EQ(verdict.clickAttackBlocked, decided.clickAttackBlocked);
        EXPECT_EQ(verdict.inputBlocked, each.stands.script == Script::Asks);
        EXPECT_EQ(front.ClickGoesTo(), decided.click);
        EXPECT_EQ(front.ScriptMayRun(), decided.scriptRuns);
        EXPECT_EQ(front.Next(), decided.next);
    }
}

// Whatever stands leaves in any order, and what it held comes forward in turn: the day's window, then the report.
TEST(Front, BringsForwardWhatWaitedOnceTheLastOfItHasLeft) {
    Front front;
    front.ScriptStarted(kShown);
    const Front::Ticket window = front.Enter(Cover::Window);
    const Front::Ticket video = front.Enter(Cover::Video);
    front.DailyDue();
    front.ReportDue({.seconds = 30, .coins = 40});
    front.ReportDue({.seconds = 30, .coins = 40});
    front.Leave(window);
    front.Leave(window);
    EXPECT_EQ(front.Next(), Arrival::None);
    front.ScriptEnded();
    EXPECT_EQ(front.Next(), Arrival::None);
    front.Leave(video);
    EXPECT_EQ(front.Decide(), Front::Verdict{.hud = kShown});
    ASSERT_EQ(front.Next(), Arrival::DailyCheck);
    front.TakeDaily();
    ASSERT_EQ(front.Next(), Arrival::Report);
    const Front::Absence report = front.TakeReport();
    EXPECT_EQ(report.seconds, 60);
    EXPECT_EQ(report.coins, 80);
    EXPECT_EQ(front.Next(), Arrival::None);
}

// A report that is not worth a script is dropped, and does not add to the next.
TEST(Front, DropsAReportTooSmallToTellWhenItsTurnComes) {
    Front front;
    front.ReportDue({.seconds = 40, .coins = 50});
    EXPECT_EQ(front.Next(), Arrival::None);
    front.ReportDue({.seconds = 40, .coins = 50});
    EXPECT_EQ(front.Next(), Arrival::None);
}

}  // namespace
}  // namespace marrowick
