/*
 * Opens the menu's windows the way a player does, by clicking named buttons, and checks what they
 * show against what the game then holds. Each test builds its own saved city, starts a Battle from
 * it and reaches its window from the menu or from a button on the battle screen. Texts and
 * visibility are read from the game by widget name, while effects are read from Saved(), the
 * towers, or the links, events and posts that the test doubles recorded. Where the web and mobile
 * editions differ, one test loops over both.
 */
#include "platform/Settings.h"
#include "support/PatientPlayer.h"
#include "ui/kit/Controls.h"
#include "windows/Windows.h"

namespace marrowick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

// The first pass expects the starting values and clicks each box once; after a restart the second
// expects the opposite of both columns. Comparing with "!= flipped" does the inversion: chkGold,
// true at first, must read false in the second pass.
TEST(Settings, EachTickMeansWhatItsLabelSaysAndIsRemembered) {
    struct Option {
        const char* checkbox;
        bool (Model::*setting)() const;
        // The getter and the tick have separate columns because they can be opposites:
        // chkRemoveInactiveEnemies starts with its getter true and its box unticked.
        bool onAtFirst;
        bool tickedAtFirst;
    };
    constexpr Option kOptions[] = {{"chkDamage", &Model::DamageEnabled, false, false},
                                   {"chkGold", &Model::GoldEnabled, true, true},
                                   {"chkHealthbars", &Model::HealthbarsEnabled, true, true},
                                   {"chkBossCinematics", &Model::BossCinematicsEnabled, true, true},
                                   {"chkRemoveInactiveEnemies", &Model::InactiveEnemiesEnabled, true, false},
                                   {"chkRemoveInactiveTowerFX", &Model::InactiveTowerFXEnabled, true, false},
                                   {"chkScreenshake", &Model::ScreenShakeEnabled, false, true}};
    // With null stored for it, the boss cinematics setting has to read as on, as its row says.
    Battle game(SavedCity().Global("bossCinematicsEnabled", "null"));
    for (const bool flipped : {false, true}) {
        OpenFromMenu(game, "btnSettings");
        for (const Option& option : kOptions) {
            SCOPED_TRACE(option.checkbox);
            EXPECT_EQ((Saved().*option.setting)(), option.onAtFirst != flipped);
            EXPECT_EQ(game.Visible(Format("{}/check", option.checkbox)), option.tickedAtFirst != flipped);
            game.Click(option.checkbox);
        }
        // The window is still open when the program is killed, so the clicks alone must have made
        // the settings last.
        game.Kill();
        game.Launch();
        game.Wait(kOpening);
    }
}

TEST(Settings, ResetTheSaveOnlyOnAYesAndThenStartAsOnAFirstRun) {
    Battle game(SavedCity().Level(30).Palace(40).Archer(0, 60).General(1).Coins(5e6));
    // The check of IsBurstActive after the reset needs a burst to be running before it.
    game.Click("btnPremium");
    OpenFromMenu(game, "btnSettings");
    Press(game, "btnResetSave");
    EXPECT_EQ(game.Text("txtMessage"), "Are you sure you want to reset your save?");
    // While the question is up, the settings window under it must not take clicks.
    EXPECT_FALSE(game.Reachable("btnClose"));
    Press(game, "message/btnCancel");
    EXPECT_EQ(Saved().GetLevel(), 30);

    Press(game, "btnResetSave");
    game.Click("message/btnOk");
    EXPECT_FALSE(game.Visible("btnResetSave"));
    EXPECT_EQ(game.Script(), "cinematic_intro");
    EXPECT_FALSE(Saved().IsBurstActive());
    // General 1 brings this to 6 in the Generals test, so 3 shows that his bonus went with the old
    // save.
    EXPECT_EQ(Saved().GetClickDamage(), 3);
    EXPECT_TRUE(Battle::TowerAt(0).IsEmptyTower());
    ASSERT_TRUE(PatientPlayer(game).ReturnToPlay());
    game.Away(0);
    EXPECT_EQ(Saved().GetLevel(), 0);
    EXPECT_EQ(Saved().GetPalaceTowerLevel(), 2);
}

TEST(Credits, OpenEachPageAndOfferTheMobileEditionOnlyOnTheWeb) {
    for (const bool mobile : {false, true}) {
        Battle game(mobile ? SavedCity().Mobile() : SavedCity(), {.sandbox = true});
        OpenFromMenu(game, "btnInfo");
        for (const std::string_view link : {"Orvane", "Facebook", "Twitter", "Instagram", "Sponsor"}) {
            game.Click(Format("window/btn{}", link));
            // The links open on both editions, but only the mobile one reports the press as an
            // event.
            EXPECT_THAT(game.sandbox.games.events, Contains(Format("{}CreditsPressed", link)).Times(mobile ? 1 : 0));
        }
        // ElementsAre also checks order and count, so each of the five clicks must have opened
        // exactly one page, in the order of the loop above.
        EXPECT_THAT(game.host.device.opened,
                    ElementsAre(settings::DEVELOPER_SITE, settings::DEVELOPER_FACEBOOK, settings::DEVELOPER_TWITTER,
                                settings::DEVELOPER_INSTAGRAM, settings::SPONSOR_SITE));
        ASSERT_EQ(game.Visible("window/btnMobile"), !mobile);
        if (mobile) continue;
        game.Click("window/btnMobile");
        EXPECT_EQ(game.host.device.opened.back(), settings::STORE_PAGE);
    }
}

TEST(LeaderboardNotice, LeadsToTheSponsor) {
    Battle game{SavedCity()};
    OpenFromMenu(game, "btnLeaderboards");
    EXPECT_FALSE(game.Visible("scrollbar"));
    game.Click("sponsor/sponsor");
    EXPECT_THAT(game.host.device.opened, ElementsAre(settings::SPONSOR_SITE));
    EXPECT_TRUE(game.host.http.posts.empty());
}

TEST(Help, TurnsThroughSixPagesAndBack) {
    Battle game{SavedCity()};
    OpenFromMenu(game, "btnHelp");
    int page = 1;
    // Five turns forward and five back visit every page in both directions. The checks run before
    // the click, so the last entry is there to have page 1 checked after the return.
    for (const int turn : {1, 1, 1, 1, 1, -1, -1, -1, -1, -1, 1}) {
        EXPECT_EQ(game.Text("txtPages"), Format("{}/6", page));
        // The page clips count from 0 and the text from 1: at "3/6" only page2 may be visible.
        for (int other = 1; other <= 6; ++other) EXPECT_EQ(game.Visible(Format("page{}", other - 1)), other == page);
        EXPECT_EQ(game.Visible("btnPrev"), page > 1);
        EXPECT_EQ(game.Visible("btnNext"), page < 6);
        game.Click(turn > 0 ? "btnNext" : "btnPrev");
        page += turn;
    }
}

TEST(Achievements, MarkWhatIsEarnedDarkenTheRestTellTheProgressAndScrollToTheLast) {
    for (const bool mobile : {false, true}) {
        // The second value is one short of the 50 that its progress text names, so this badge
        // tests the last step before it is earned.
        SavedCity city = SavedCity().Global("achievements", R"({"achievement10":50,"achievement15":49})");
        Battle game(mobile ? city.Mobile() : city);
        OpenFromMenu(game, "btnAchievements");
        const auto& earned = game.Get<Clip>("achievement10");
        const auto& unearned = game.Get<Clip>("achievement15");
        EXPECT_EQ(earned.Coloring(), ColorTransform{});
        EXPECT_EQ(unearned.Coloring(), kDarkened);
        EXPECT_EQ(earned.CurrentLabel(), "earned");
        EXPECT_EQ(unearned.CurrentLabel(), "unearned");
        // What marks an earned badge stays within its square, or the rows would not line up.
        EXPECT_EQ(earned.Width(), unearned.Width());
        EXPECT_EQ(earned.Height(), unearned.Height());

        // The description comes up on a tap in the mobile edition and on hovering on the web.
        mobile ? game.Click("achievement15") : game.Hover("achievement15");
        game.Wait(kOpening);
        EXPECT_THAT(game.Text("descriptionWindow/txtDescription"), EndsWith("\n\nCurrent Progress: 49/50"));
        const auto& children = Battle::Field().Children();
        EXPECT_EQ(children.back()->Name(), "descriptionWindow");

        EXPECT_FALSE(game.Reachable("achievement55"));
        // The last badge starts out of reach; dragging the scroll handle down by 560 must bring it
        // in and move the first one out.
        game.Drag("scroll", game.Locate("scroll") + Vector2{0, 560});
        EXPECT_TRUE(game.Reachable("achievement55"));
        EXPECT_FALSE(game.Reachable("achievement0"));
        Press(game, "btnClose");
        EXPECT_FALSE(game.Visible("descriptionWindow"));
    }
}

TEST(Generals, OneCommandsAtATimeAndTakesTheBonusAlongOnLeaving) {
    Battle game(SavedCity().Archer(0).General(1));
    const auto expectCommander = [&](int commander) {
        EXPECT_EQ(Saved().GetSelectedGeneral(), commander);
        // Exactly one card may show btnSelected. For -1 no card matches, so all five must offer
        // btnSelect.
        for (int card = 0; card < 5; ++card) {
            EXPECT_EQ(game.Visible(Format("generals/general{}/btnSelected", card)), card == commander);
            EXPECT_EQ(game.Visible(Format("generals/general{}/btnSelect", card)), card != commander);
        }
    };
    Press(game, "btnGeneral");
    expectCommander(1);
    EXPECT_EQ(Saved().GetClickDamage(), 6);

    // Choosing another general must take the first one's bonus away as well as add the new one:
    // click damage falls from 6 to 3 while the tower's range becomes 150. Dismissing general 4
    // then brings the range back to 100.
    game.Click("generals/general4/btnSelect");
    expectCommander(4);
    EXPECT_EQ(Saved().GetClickDamage(), 3);
    EXPECT_EQ(Battle::TowerAt(0).GetRange(), 150);

    game.Click("generals/general4/btnSelected");
    expectCommander(-1);
    EXPECT_EQ(Battle::TowerAt(0).GetRange(), 100);
}

}  // namespace
}  // namespace marrowick
