#include <cmath>

#include "model/UnlockManager.h"
#include "platform/Settings.h"
#include "support/Battle.h"
#include "support/PatientPlayer.h"
#include "ui/kit/GameCheckbox.h"
#include "ui/kit/Tooltips.h"
#include "ui/kit/WindowAnimation.h"

namespace marrowick {
namespace {

using testing::ElementsAre;

void OpenFromMenu(Driver& game, const char* entry) {
    for (const char* control : {"btnMenu", entry}) {
        game.Wait(0.6);
        game.Click(control);
    }
    game.Wait(0.6);
}

// As fast as a mouse can, and on while the window closes.
void Hammer(Driver& game, const char* button) {
    const Vector2 at = game.Locate(button);
    for (int click = 0; click < 8; ++click) game.Click(at);
    game.Wait(0.6);
}

void ExpectLegible(const Container& parent) {
    for (const auto& child : parent.Children()) {
        if (const auto* container = dynamic_cast<const Container*>(child.get())) ExpectLegible(*container);
        const auto* field = dynamic_cast<const TextField*>(child.get());
        if (!field || field->Text().empty() || !field->Shown() || field->Ancestor<DescriptionObject>()) continue;
        EXPECT_GE(field->Layout().Size(), std::min(field->Style().size, 15.0)) << field->Text();
        EXPECT_EQ(field->Layout().Missing(), "") << field->Text();
    }
}

TEST(Windows, AreModalLegibleWithTheLargestFiguresAndGiveTheBattleBack) {
    for (const int width : {0, 1024, 1365, 1707}) {  // the web edition, then three phones
        SavedCity city = SavedCity().Level(499).Palace(500).Coins(1e60);
        Battle game(width ? city.Mobile() : city, {.width = std::max(width, 1024), .sandbox = true});
        int opened = 0;
        for (const auto& [name, clip] : Driver::Assets().Clips()) {
            if (clip->factory != FindBehaviour("WindowAnimation") || name.starts_with("Unlock")) continue;
            SCOPED_TRACE(name);
            const WindowAnimation& wrapper = Battle::Field().OpenWindow(name);
            ++opened;
            const Vector2 corner = Stage::Current().FromScreen({5, 760});
            EXPECT_TRUE(Stage::Current().ObjectAt(corner).IsInside(&wrapper));
            game.Wait(0.6);
            EXPECT_EQ(game.BattleState(), "pause");
            ExpectLegible(wrapper);
            ASSERT_TRUE(PatientPlayer(game).ReturnToPlay(30));
        }
        EXPECT_EQ(opened, 19);
    }
}

TEST(Settings, ShowEachOptionAndKeepItsChange) {
    struct Option {
        const char* checkbox;
        bool (Model::*value)() const;
        bool ticked, on;
    };
    const Option options[] = {
        {"chkDamage", &Model::DamageEnabled, false, false},
        {"chkGold", &Model::GoldEnabled, true, true},
        {"chkHealthbars", &Model::HealthbarsEnabled, true, true},
        {"chkBossCinematics", &Model::BossCinematicsEnabled, true, true},
        {"chkRemoveInactiveEnemies", &Model::InactiveEnemiesEnabled, false, true},
        {"chkRemoveInactiveTowerFX", &Model::InactiveTowerFXEnabled, false, true},
        {"chkScreenshake", &Model::ScreenShakeEnabled, true, false},
    };
    Driver game(SavedCity().Global("bossCinematicsEnabled", "null"));
    for (const bool flipped : {false, true}) {
        OpenFromMenu(game, "btnSettings");
        for (const Option& option : options) {
            EXPECT_EQ(game.Get<GameCheckbox>(option.checkbox).checkEnabled, option.ticked != flipped)
                << option.checkbox;
            EXPECT_EQ((Saved().*option.value)(), option.on != flipped) << option.checkbox;
            game.Click(option.checkbox);
        }
        game.Kill();
        game.Launch();
    }
}

TEST(Settings, ResetTheSaveOnlyOnAYesAndLeaveNothingOfTheOldGame) {
    Battle game(SavedCity().Archer(0).Level(12, 11).Palace(30).General(1).Coins(1e6));
    game.Click("btnPremium");
    OpenFromMenu(game, "btnSettings");
    for (const char* answer : {"btnCancel", "btnOk"}) {
        EXPECT_EQ(Saved().GetLevel(), 12);
        game.Click("btnResetSave");
        game.Click(answer);
        game.Wait(0.6);
    }
    EXPECT_EQ(game.Script(), "cinematic_intro");
    EXPECT_FALSE(Saved().IsBurstActive());
    EXPECT_EQ(Saved().GetClickDamage(), 3);
    ASSERT_TRUE(PatientPlayer(game).ReturnToPlay());
    EXPECT_EQ(Saved().GetPalaceTowerLevel(), 2);
}

TEST(Links, OpenTheirPagesAndAreReportedOnTheMobileEdition) {
    Driver game(SavedCity().Mobile(), {.sandbox = true});
    OpenFromMenu(game, "btnInfo");
    for (const char* link : {"btnOrvane", "window/btnFacebook", "btnTwitter", "btnInstagram", "btnSponsor"})
        game.Click(link);
    EXPECT_FALSE(game.Visible("btnMobile"));
    EXPECT_THAT(game.host.device.opened,
                ElementsAre(settings::DEVELOPER_SITE, settings::DEVELOPER_FACEBOOK, settings::DEVELOPER_TWITTER,
                            settings::DEVELOPER_INSTAGRAM, settings::SPONSOR_SITE));
    EXPECT_THAT(game.sandbox.games.events, testing::IsSupersetOf({"OrvaneCreditsPressed", "SponsorCreditsPressed"}));
}

TEST(Leaderboard, AwayFromThePortalOnlyShowsTheWayThere) {
    Driver game{SavedCity()};
    OpenFromMenu(game, "btnLeaderboards");
    game.Click("sponsor/sponsor");
    EXPECT_THAT(game.host.device.opened, ElementsAre(settings::SPONSOR_SITE));
    EXPECT_TRUE(game.host.http.posts.empty());
}

TEST(Help, TurnsThroughSixPages) {
    Driver game{SavedCity()};
    OpenFromMenu(game, "btnHelp");
    EXPECT_FALSE(game.Visible("btnPrev"));
    for (int page = 1; page < 6; ++page) game.Click("btnNext");
    EXPECT_FALSE(game.Visible("btnNext"));
    game.Click("btnPrev");
    EXPECT_EQ(game.Text("txtPages"), "5/6");
    EXPECT_EQ(game.Text("txtHeading"), "Spells");
}

TEST(Achievements, AreLitWhenEarnedExplainThemselvesAndScrollToTheLast) {
    Driver game(SavedCity().Global("achievements", R"({"achievement0":75,"achievement1":199})"));
    OpenFromMenu(game, "btnAchievements");
    EXPECT_EQ(game.Get("achievement0").Coloring(), ColorTransform{});
    EXPECT_EQ(game.Get("achievement1").Coloring(), kDarkened);
    game.Hover("achievement1");
    game.Wait(0.6);
    EXPECT_THAT(game.Text("descriptionWindow/txtDescription"), testing::EndsWith("\n\nCurrent Progress: 199/200"));
    EXPECT_FALSE(game.Reachable("achievement55"));
    game.Drag("scroll", {800, 760});
    EXPECT_TRUE(game.Reachable("achievement55"));
    EXPECT_FALSE(game.Reachable("achievement0"));
}

TEST(Generals, CommandOneAtATimeOrNotAtAll) {
    Battle game(SavedCity().Archer(0).General(1));
    game.Click("btnGeneral");
    game.Wait(0.6);
    EXPECT_EQ(Saved().GetClickDamage(), 6);
    game.Click("generals/general4/btnSelect");
    EXPECT_EQ(Saved().GetClickDamage(), 3);
    EXPECT_EQ(Battle::TowerAt(0).GetRange(), 150);
    EXPECT_FALSE(game.Visible("general1/btnSelected"));
    game.Click("general4/btnSelected");
    EXPECT_EQ(Battle::TowerAt(0).GetRange(), 100);
    EXPECT_EQ(Saved().GetSelectedGeneral(), -1);
}

TEST(Rewards, ArePaidOnceHoweverFastThePresses) {
    struct Case {
        SavedCity city;
        const char* opener;
        const char* button;
        double coins;
    };
    const Case cases[] = {
        {SavedCity().Level(50).Unplayed("cinematic_rate_game"), nullptr, "btnRate", 1e9},
        {SavedCity().Level(50).Unplayed("cinematic_rate_game"), nullptr, "btnNoThanks", 0},
        {SavedCity().Level(10), "FreeCoinsWindowAnimation", "window/sponsor", 1000 * std::pow(1.275, 10)},
        {SavedCity().Slot("sponsorClaimed", "true"), "FreeCoinsWindowAnimation", "window/sponsor", 0},
        {SavedCity().Level(10).Global("dailyReward", "4"), "DailyRewardWindowAnimation", "btnClaim",
         10000 * std::pow(1.275, 10)},
    };
    for (const Case& c : cases) {
        Battle game(c.city);
        if (c.opener) Battle::Field().OpenWindow(c.opener);
        game.Wait(0.6);
        const double before = game.Coins();
        Hammer(game, c.button);
        EXPECT_NEAR(game.Coins() - before, c.coins, 1e-3) << c.button;
    }
}

TEST(Rewards, OfTheDayOutlastAnAppClosedDuringTheReportThatFollows) {
    Battle game(SavedCity().Mobile().AwayFor(1000).Global("dailyReward", "-1").Global("dailyRewardTimestamp", "null"));
    game.Click("btnClaim");
    const double claimed = game.Coins();
    game.Wait(2);
    ASSERT_EQ(game.Script(), "cinematic_absence");
    game.Quit();
    game.Launch();
    EXPECT_GE(game.Coins(), claimed);
}

TEST(Unlocks, AnnounceThemselvesAndADoubledRewardLeavesTheTableAsItWas) {
    Battle game(SavedCity().Mobile().Palace(24));
    Saved().UpgradePalaceTower();
    ASSERT_TRUE(UnlockManager::Instance().Update());
    UnlockManager table = UnlockManager::Instance();
    Battle::Field().OpenWindow("UnlockRewardWindowAnimation");
    game.Wait(0.6);
    EXPECT_EQ(game.Text("window/txtTitle"), "SPIRIT OF THE OX");
    EXPECT_EQ(game.Text("txtReward"), "5,000");
    const double before = game.Coins();
    Hammer(game, "btnDouble");
    ASSERT_TRUE(PatientPlayer(game).ReturnToPlay());
    EXPECT_EQ(game.Coins() - before, 10000);
    EXPECT_EQ(table.GetCurrentUnlock()->reward.m_coins, 5000);  // the copy still points at the live record
}

}  // namespace
}  // namespace marrowick
