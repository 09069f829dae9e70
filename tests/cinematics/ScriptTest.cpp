/*
 * Checks the cinematic scripts, both as data and as they run in a battle. The data test parses
 * them and lays their lines out in the real dialogue panel; the others start a script by its
 * trigger or directly through PlayCinematic, then let a PatientPlayer click through it until the
 * battle is back in play. What they look for afterwards is leftovers: a pause, a lock or a script
 * that was not recorded as played.
 */
#include "cinematics/Cinematics.h"
#include "platform/Format.h"
#include "platform/Xml.h"
#include "support/Battle.h"
#include "support/PatientPlayer.h"

namespace marrowick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The keys leave out the "cinematic_" prefix, which the loop over them adds. A script that is not
// listed here is not parsed or measured, and adding one changes the expected total of events.
constexpr std::string_view kKeys[] = {"absence",
                                      "boss_0",
                                      "boss_1",
                                      "boss_2",
                                      "boss_3",
                                      "boss_4",
                                      "boss_complete",
                                      "boss_intro",
                                      "hardcore_failed",
                                      "intro",
                                      "intro_mobile",
                                      "raid",
                                      "wave_complete",
                                      "burst_instructions",
                                      "spell_instructions",
                                      "badge_instructions"};

// Supplies the root element, so callers write only the events. "test" is the name under which the
// script is recorded as played and reported when it is broken. A Battle must already be running,
// since the script goes to its field.
void Play(std::string_view events) {
    Battle::Field().PlayCinematic(Format("<cinematic>{}</cinematic>", events), "test");
}

TEST(Scripts, AreWellFormedAndHaveLinesThatFitThePanel) {
    Battle game{SavedCity()};
    auto& panel = Battle::Field().Child<TextField>("txtDialogue/txt");
    size_t events = 0;
    for (const std::string_view key : kKeys) {
        const auto script = XmlElement::Parse(Cinematics::Script(Format("cinematic_{}", key)));
        ASSERT_TRUE(script) << key;
        events += script->children.size();
        for (const XmlElement& event : script->children) {
            const std::string* line = event.Attribute("dialogue");
            // Events without a line still count towards the total, but have nothing to lay out.
            if (!line) continue;
            panel.SetText(*line);
            EXPECT_EQ(panel.Layout().Missing(), "") << *line;
            // A size other than the style's would mean that the line was not set as the panel
            // asks.
            EXPECT_EQ(panel.Layout().Size(), panel.Style().size) << *line;
        }
    }
    EXPECT_EQ(events, 440U);
}

TEST(Scripts, RunFromTheirTriggersBackToPlay) {
    struct Case {
        std::string key;
        SavedCity city;
        std::vector<const char*> clicks;
        int kills = 0;
    };
    // In the first two cases the current level is one below the highest, and the click on
    // levelIcon3 moves on to the level whose script is due. Archer(0, 9) stands one upgrade short
    // in the same way, so btnUpgrade is what sets off the badge script.
    const Case cases[] = {
        {"cinematic_raid", SavedCity().Level(2, 1), {"levelIcon3"}},
        {"cinematic_boss_intro", SavedCity().Level(4, 3), {"levelIcon3"}},
        {"cinematic_boss_complete", SavedCity().Level(499), {}, 30},
        {"cinematic_wave_complete", SavedCity(), {}, 30},
        {"cinematic_absence", SavedCity().AwayFor(1000)},
        {"cinematic_spell_instructions", SavedCity(), {"btnSpells"}},
        {"cinematic_burst_instructions", SavedCity(), {"btnPremium"}},
        {"cinematic_badge_instructions", SavedCity().Archer(0, 9), {"towerClick0", "btnUpgrade"}},
    };
    for (const Case& c : cases) {
        for (const bool mobile : {false, true}) {
            SCOPED_TRACE(c.key + (mobile ? " mobile" : " web"));
            // A copy keeps the mobile pass from changing the case itself.
            SavedCity city = c.city;
            Battle game((mobile ? city.Mobile() : city).Unplayed(c.key));
            for (const char* control : c.clicks) game.Click(control);
            // Thirty kills win the level, but only if they name the current one; a kill for
            // another level is not counted.
            for (int kill = 0; kill < c.kills; ++kill) Battle::Field().EnemyDefeated(Saved().GetCurrentLevel());
            EXPECT_EQ(game.Script(), c.key);
            ASSERT_TRUE(PatientPlayer(game).ReturnToPlay());
            EXPECT_TRUE(Saved().HasCinematicPlayed(c.key));
            // The click on btnPremium starts a burst as well as its instructions, and the burst
            // must still be running once they are over.
            EXPECT_EQ(Saved().IsBurstActive(), c.key == "cinematic_burst_instructions");
            game.Wait(0.6);
            EXPECT_TRUE(game.Reachable("btnMenu"));
            // These flags are static and outlive the Battle, so one left set by a script would
            // also block input or saving in the cases that follow.
            EXPECT_FALSE(Enemy::m_blockClickAttack || Level::blockMouseInput || Model::blockSaving);
        }
    }
}

TEST(Scripts, OfDrusksTauntsReturnToPlayAndThatOfALostGameStartsANewOne) {
    Battle game(SavedCity().Coins(5));
    for (int taunt = 0; taunt < 5; ++taunt) {
        Battle::Field().PlayCinematic(Format("cinematic_boss_{}", taunt));
        EXPECT_EQ(game.BattleState(), "cinematic");
        ASSERT_TRUE(PatientPlayer(game).ReturnToPlay());
    }
    Battle::Field().PlayCinematic("cinematic_hardcore_failed");
    // The result is dropped on purpose: the lost game gives way to a new one, whose introduction
    // is running by now. The coins going from 5 to 600 confirm the fresh start.
    static_cast<void>(PatientPlayer(game).ReturnToPlay(12));
    EXPECT_EQ(game.Script(), "cinematic_intro");
    EXPECT_EQ(game.Coins(), 600);
}

TEST(Scripts, ThatAreEmptyOrBrokenAreReportedAndLeaveTheBattleInPlay) {
    Battle game{SavedCity()};
    Play("");
    // The event is never closed, so this is not well-formed XML, whereas the empty script above
    // parses and merely has no events. Each leaves exactly one entry in the log, in this order.
    Play("<event type='CEVENT_WAIT'>");
    EXPECT_EQ(game.BattleState(), "play");
    EXPECT_THAT(game.host.device.log, ElementsAre(HasSubstr("no events"), HasSubstr("test")));
}

TEST(Lines, AreTypedFinishedByAClickAndWaitForAnother) {
    Battle game{SavedCity()};
    Play(
        "<event type='MISSPELT' name='Corwen' portrait='nobody' dialogue='Twenty characters...'/>"
        "<event type='CEVENT_WAIT_FOR_INPUT'/>"
        "<event type='CEVENT_SWAP_SPEAKER' name='Drusk' portrait='portrait_drusk' dialogue='Ha!'/>"
        "<event type='CEVENT_SHAKE_CAMERA' duration='1'/><event type='CEVENT_UNFREEZE'/>");
    // One character appears per frame, so 13 frames show "Twenty charac". The unknown event type
    // does not keep its line from being shown.
    game.Frames(13);
    EXPECT_EQ(game.Text("txtDialogue/txt"), "Twenty charac");
    game.Click({500, 400});
    // The first click only completes the line. Waiting here shows that the script does not move on
    // by itself.
    game.Wait(1);
    EXPECT_EQ(game.Text("txtDialogue/txt"), "Twenty characters...");
    EXPECT_TRUE(game.Visible("next"));
    game.Click({500, 400});
    game.Frames(4);
    EXPECT_EQ(game.Text("txtName/txt"), "Drusk");
    // The script is recorded as played when it ends, not when it starts: after four frames it is
    // still missing, after the fifth it is there.
    EXPECT_FALSE(Saved().HasCinematicPlayed("test"));
    game.Frames(1);
    EXPECT_EQ(game.BattleState(), "play");
    EXPECT_TRUE(Saved().HasCinematicPlayed("test"));
}

TEST(Focus, OnAControlThatIsUnknownOrNotShownFinishesAtOnce) {
    Battle game{SavedCity()};
    Play(
        "<event type='CEVENT_FOCUS_OBJECT' focusedObject='nothing'/>"
        "<event type='CEVENT_FOCUS_BOTTOM' focusedObject='levelIcon4'/><event type='CEVENT_UNPAUSE_OBJECTS'/>");
    // Three events get three frames, so a focus that waited for its control to appear would leave
    // the battle in the cinematic.
    game.Frames(3);
    EXPECT_EQ(game.BattleState(), "play");
}

TEST(Scripts, KeepTheGeneralAndTheGoldenTreeFromOpeningAnythingEvenWhenPaused) {
    Battle game(SavedCity().Mobile().Global("specialBuffWatched", R"({"$date":1})"));
    game.Pinch(0.5, Game::kStageCentre);
    Battle::Field().PlayCinematic("cinematic_boss_0");
    game.Wait(1);
    game.Click("btnGeneral");
    game.Click("specialBuff");
    EXPECT_FALSE(game.Visible("blocker"));
}

TEST(Scripts, GoOnWhenAnInstructionWindowClosesOverThem) {
    Battle game(SavedCity().Mobile());
    // The window opens before the script starts, so closing it with btnGotIt happens in the middle
    // of the taunt.
    Battle::Field().ShowPinchInstructions();
    Battle::Field().PlayCinematic("cinematic_boss_0");
    game.Wait(0.6);
    game.Click("btnGotIt");
    game.Wait(0.6);
    // The taunt paused the battle, and only the taunt lifts that pause.
    EXPECT_EQ(game.Script(), "cinematic_boss_0");
    EXPECT_EQ(game.BattleState(), "pause");
    EXPECT_TRUE(PatientPlayer(game).ReturnToPlay());
}

}  // namespace
}  // namespace marrowick
