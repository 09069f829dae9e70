/*
 * Checks the shared controls one at a time inside a running battle, where the pointer, the sounds
 * and the time are simulated. Place puts a control in the middle of the field under a fixed name;
 * the tests then hover and click it and record what its callbacks report. The later tests cover
 * windows that lie over others, where it matters which object receives a press and how often an
 * answer is given.
 */
#include "support/Battle.h"
#include "ui/kit/GameCheckbox.h"
#include "ui/kit/Messages.h"

namespace marrowick {
namespace {

using testing::ElementsAre;

// The field owns the control from here on, and the returned reference is good while the control
// stays on it. The fixed name lets a test reach the parts of the control by path.
template <class T>
T& Place(std::shared_ptr<T> control) {
    control->SetName("control");
    control->MoveTo(Game::kStageCentre);
    return Battle::Field().AddChild(std::move(control));
}

TEST(Button, WhenDisabledIsSilentAndReportsOnlyHoverAndTheRefusedPress) {
    Battle game{SavedCity()};
    GameButton& button = Place(Create<GameButton>("WideButton"));
    std::vector<std::string> calls;
    button.eventButtonPressed = [&] { calls.emplace_back("pressed"); };
    button.eventButtonDisabledPressed = [&] { calls.emplace_back("refused"); };
    button.eventButtonHover = [&] { calls.emplace_back("hover"); };
    button.eventButtonOut = [&] { calls.emplace_back("out"); };
    const int presses = game.host.audio.Count("sfx_button_press");

    button.Disable(true);
    // The click brings the pointer onto the button, so a hover is reported before the refused
    // press. Moving away in between is what makes the second click report a hover again.
    game.Click("control");
    game.Hover({5, 5});
    EXPECT_EQ(button.CurrentLabel(), "disabled");
    EXPECT_EQ(game.host.audio.Count("sfx_button_press"), presses);

    button.Disable(false);
    game.Click("control");
    EXPECT_THAT(calls, ElementsAre("hover", "refused", "out", "hover", "pressed"));
    EXPECT_EQ(game.host.audio.Count("sfx_button_press"), presses + 1);
}

TEST(Checkbox, ReportsAClickBeforeItFlipsAndEnableReportsNothing) {
    Battle game{SavedCity()};
    GameCheckbox& box = Place(Create<GameCheckbox>("GameCheckbox"));
    std::vector<bool> seen;
    // The callback runs before the state changes, so it sees the old value: true for the click
    // that clears the box, false for the one that sets it.
    box.eventButtonPressed = [&] { seen.push_back(box.checkEnabled); };
    box.Enable(true);
    game.Click("control");
    EXPECT_FALSE(game.Visible("control/check"));
    game.Click("control");
    EXPECT_TRUE(game.Visible("control/check"));
    EXPECT_THAT(seen, ElementsAre(true, false));
}

TEST(Toggle, DescribesTheStateThatAClickLeadsTo) {
    Battle game{SavedCity()};
    GameToggleButton& toggle = Place(Create<GameToggleButton>("GameToggleButton"));
    // The two texts name the states 0 and 1, and the control shows the one it would switch to:
    // "Night" in state 0, "Day" in state 1.
    toggle.Init("Day", "Night");
    game.Hover(Game::kStageCentre);
    EXPECT_EQ(game.Text("control/txtDescription"), "Night");
    game.Click(Game::kStageCentre);
    EXPECT_EQ(toggle.GetState(), 1);
    EXPECT_EQ(game.Text("control/txtDescription"), "Day");
    game.Hover({5, 5});
    EXPECT_FALSE(game.Visible("control/txtDescription"));
}

TEST(Tooltip, ComesAfterHalfASecondOnTheSideThatHasRoomAndGoesWithThePointer) {
    Battle game{SavedCity()};
    DescriptionObject& icon = Place(Create<DescriptionObject>("TierIcon"));
    icon.textDescription = "<b>as written</b>";
    // At 300 there is room on the right, at 900 there is not, so the window goes to the left. The
    // waits of 0.4 and then 0.2 seconds fall on either side of the half second.
    for (const double x : {300, 900}) {
        icon.SetX(x);
        game.Hover("control");
        game.Wait(0.4);
        EXPECT_FALSE(game.Visible("descriptionWindow"));
        game.Wait(0.2);
        EXPECT_EQ(game.Text("descriptionWindow/txtDescription"), "<b>as written</b>");
        EXPECT_EQ(game.Locate("descriptionWindow").x > x, x == 300);
        game.Hover({5, 5});
        EXPECT_FALSE(game.Visible("descriptionWindow"));
    }
}

TEST(Tooltip, OnAPhoneShieldsTheButtonsBeneathItButNeverItsOwn) {
    Battle game(SavedCity().Mobile().Archer(13).Palace(500).Coins(1000));
    game.Click("btnSpells");
    game.Click("spell7");
    // The window ends left of its own button, so a second tap can still reach that button.
    EXPECT_LT(game.Get("descriptionWindow").StageBounds().Right(), game.Locate("spell7").x);

    game.Click("towerClick13");
    game.Click("icon2");
    const Rect upgrade = game.Get("btnUpgrade").StageBounds();
    // A point inside the upgrade button that the open tooltip also covers. The first tap there
    // just closes the tooltip and the tower stays at level 1; the second reaches the button.
    const Vector2 covered{upgrade.x + 20, upgrade.Centre().y};
    ASSERT_TRUE(game.Get("descriptionWindow").StageBounds().Contains(covered));
    game.Click(covered);
    EXPECT_FALSE(game.Visible("descriptionWindow"));
    EXPECT_EQ(Battle::TowerAt(13).GetLevel(), 1);
    game.Click(covered);
    EXPECT_EQ(Battle::TowerAt(13).GetLevel(), 2);
}

TEST(Question, ShieldsTheBattleAndIsAnsweredOnce) {
    Battle game{SavedCity()};
    std::vector<bool> answers;
    Battle::Field().ShowConfirmationWindow("Sure?", [&](bool yes) { answers.push_back(yes); });
    // The slot is out of reach at once, before the question has had time to appear.
    EXPECT_FALSE(game.Reachable("towerClick7"));
    game.Wait(0.4);
    game.Click("btnCancel");
    // The first answer has been given, so this press on the closing window must not add a second
    // one.
    game.Click("btnOk");
    game.Wait(1);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_TRUE(game.Reachable("towerClick7"));
}

TEST(Notice, ReportsItsButtonOnceAndGoes) {
    Battle game{SavedCity()};
    auto& notice = Place(Construct<GenericMessageAnimation>("GenericMessageAnimation", "No luck"));
    int presses = 0;
    notice.ButtonPressed = [&] { ++presses; };
    // The notice is placed directly on the field here, so the test itself starts its opening
    // animation.
    notice.GotoAndPlay("show");
    game.Wait(0.5);
    EXPECT_EQ(game.Text("txtMessage"), "No luck");
    game.Click("btnOk");
    game.Click("btnOk");
    game.Wait(1);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(game.Visible("control"));
}

}  // namespace
}  // namespace marrowick
