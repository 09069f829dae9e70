/*
 * Checks the panel at the bottom of the battle in its forms: building on an empty slot, upgrading
 * a tower, casting spells and choosing a general. A press on a slot selects it, and the cards and
 * buttons then act on that slot, so the order of the presses matters. Tests set the coins to the
 * exact price or just below it and compare what is left, which shows that the price on the card is
 * the one charged.
 */
#include "model/GeneralManager.h"
#include "support/Battle.h"
#include "ui/hud/TowerPanel.h"
#include "ui/hud/TowerPanelIcon.h"

namespace marrowick {
namespace {

using testing::HasSubstr;

TEST(BuildPanel, ChargesThePriceShownAndKeepsTheSlotWhenACardIsDarkOrLocked) {
    // Three archers bring the price of the next to 96, one more than the coins at hand.
    Battle game(SavedCity().Archer(0).Archer(1).Archer(2).Coins(95));
    Battle::Calm();
    game.Click("towerClick25");
    EXPECT_EQ(game.Text("empty_archer/txtCost"), "96");
    EXPECT_EQ(game.Text("empty_gold/txt"), "REQUIRED PALACE LEVEL 2");
    game.Click("empty_archer");
    game.Click("empty_gold");
    EXPECT_EQ(game.Coins(), 95);

    Saved().EarnCoin(1);
    game.Frames(1);
    // The slot is not selected again: the two refused presses must have left it chosen. The price
    // takes all the coins.
    game.Click("empty_archer");
    EXPECT_EQ(game.Coins(), 0);
    EXPECT_TRUE(Battle::TowerAt(25).InConstruction());
    game.Click("towerClick26");
    EXPECT_EQ(game.Text("empty_archer/txtCost"), "120");
}

TEST(BuildPanel, TakesNoCoinsWithoutASlotToBuildOn) {
    Battle game(SavedCity().Coins(600));
    // The panel is shown directly, with no slot selected, so the press has nowhere to build.
    game.Get<TowerPanel>("towerPanel").ShowPanel("panelEmpty");
    game.Click("empty_archer");
    EXPECT_EQ(game.Coins(), 600);
}

TEST(TowerPanel, FollowsATowerIntoItsNextTier) {
    Battle game(SavedCity().Archer(25, 49).Coins(0));
    Battle::Calm();
    game.Click("towerClick25");
    // With no coins the press must do nothing. The panel then stays open through the paid upgrade
    // and has to show the new level, tier picture and unlocked upgrade by itself.
    game.Click("btnUpgrade");
    EXPECT_EQ(game.Text("panelTower/txtLevel"), "LEVEL 49");
    EXPECT_TRUE(game.Visible("icon1/lock"));

    Saved().EarnCoin(Battle::TowerAt(25).GetUpgradeCost());
    game.Frames(1);
    game.Click("btnUpgrade");
    EXPECT_EQ(game.Text("panelTower/txtLevel"), "LEVEL 50");
    EXPECT_EQ(game.Get<Clip>("towerIcon").CurrentLabel(), "archer1");
    EXPECT_FALSE(game.Visible("icon1/lock"));
    EXPECT_EQ(game.Coins(), 0);

    game.Hover("icon1");
    game.Wait(0.6);
    EXPECT_EQ(game.Text("descriptionWindow/txtDescription"),
              "Upgrade 1\nRequired Level 50\n\nIncreases all tower damage by 2%\nIncreases range by 20%");
}

TEST(TowerPanel, OffersNoLevelBeyondTheLast) {
    // The sum is far beyond need, so the last level and not the price is what takes the button
    // away.
    Battle game(SavedCity().Archer(25, 499).Coins(1e200));
    game.Click("towerClick25");
    game.Click("btnUpgrade");
    EXPECT_EQ(game.Text("panelTower/txtLevel"), "LEVEL 500");
    EXPECT_FALSE(game.Visible("btnUpgrade"));
}

TEST(TowerPanel, ShowsAurasOnTheTowerAndTheGeneralInTheBar) {
    Battle game(SavedCity().Archer(25).Aura(12).General(2));
    EXPECT_TRUE(game.Visible("buff_general"));
    game.Click("towerClick25");
    EXPECT_TRUE(game.Visible("panelTower/buff_aura"));
    // The general's bonus has its icon in the bar, so the tower's own panel leaves it out.
    EXPECT_FALSE(game.Visible("panelTower/buff_general"));
}

TEST(TowerPanelIcon, BuysAndSellsWithoutAQuestion) {
    Battle game(SavedCity().Coins(50));
    Battle::Calm();
    auto& icon = Battle::Field().AddChild(Create<TowerPanelIcon>("TowerPanelIcon"));
    icon.MoveTo({100, 100});
    icon.Init("archer0", *SavedTowerData::Instance().GetTowerData("TowerArcher"));
    EXPECT_EQ(icon.Child<TextField>("txtCost").Text(), "50");
    // The icon acts on the slot selected last, so the slot is pressed first, both to buy and to
    // sell.
    game.Click("towerClick25");
    game.Click(icon.Position());
    EXPECT_EQ(Saved().GetTowerForIndex(25), "TowerArcher");
    EXPECT_EQ(game.Coins(), 0);
    icon.InitAction("SELL");
    game.Click("towerClick25");
    game.Click(icon.Position());
    EXPECT_TRUE(Battle::TowerAt(25).IsEmptyTower());
}

TEST(Spells, CountDownInTheBarAndCoolDownWhileTheGameIsClosed) {
    Battle game(SavedCity().Palace(26).General(0));
    game.Click("btnSpells");
    EXPECT_FALSE(game.Visible("spell1/lock"));
    EXPECT_TRUE(game.Visible("spell2/lock"));
    game.Click("spell2");
    EXPECT_FALSE(Saved().GetSpellCooldown("spell2"));

    game.Click("spell1");
    game.Wait(1.2);
    // A second press during the cooldown must not cast again. After 1.2 s about 598.8 s of the ten
    // minutes and 28.8 s of the effect remain, shown rounded up as 9:59 and 29.
    game.Click("spell1");
    EXPECT_EQ(game.Text("spell1/txtCooldown"), "9:59");
    EXPECT_EQ(game.Text("buff_spell1/duration"), "29");
    EXPECT_EQ(game.Locate("buff_general").x - game.Locate("buff_spell1").x, 41);
    game.Wait(29);
    EXPECT_FALSE(game.Visible("buff_spell1"));

    // Some 31 seconds have been played in all, so a cooldown that stood still while the game was
    // closed would show about 9:30. The pattern ends at 9:09, which also needs the 20 seconds
    // away.
    game.Restart(20);
    game.Wait(0.5);
    game.Click("btnSpells");
    EXPECT_THAT(game.Text("spell1/txtCooldown"), testing::MatchesRegex("(8:[45]|9:0)[0-9]"));
    // 600 seconds outlast whatever is left of the ten minutes, so the spell can be cast again.
    game.Stall(600);
    EXPECT_EQ(game.Text("spell1/txtCooldown"), "");
    game.Click("spell1");
    EXPECT_TRUE(Saved().GetSpellCooldown("spell1"));
}

TEST(Spells, OnAPhoneTheFirstTapExplainsAndOnlyASecondInARowCasts) {
    Battle game(SavedCity().Mobile().Palace(26));
    game.Click("btnSpells");
    game.Click("spell1");
    EXPECT_EQ(game.Text("descriptionWindow/txtDescription"),
              "+100% Damage on all towers!\n\nCooldown: 10m\nDuration: 30s\nRequired Palace Level: 25");
    game.Click("spell7");
    EXPECT_THAT(game.Text("descriptionWindow/txtDescription"), HasSubstr("60m\n\nRequired"));
    // A tap on another spell came in between, so this one explains again and casts nothing. The
    // next tap is the second in a row.
    game.Click("spell1");
    EXPECT_FALSE(Saved().GetSpellCooldown("spell1"));
    game.Click("spell1");
    EXPECT_TRUE(Saved().GetSpellCooldown("spell1"));
    EXPECT_FALSE(game.Visible("descriptionWindow"));
}

TEST(GeneralPanel, MarksTheSavedGeneralAndEndsHisBonusWhenAnotherIsChosen) {
    Battle game(SavedCity().General(GeneralManager::GENERAL_KELSAR));
    game.Get<TowerPanel>("towerPanel").ShowPanel("panelGeneral");
    EXPECT_EQ(game.Get<Clip>("panelGeneral/general3").CurrentLabel(), "selected");
    // The choice must move the mark, be saved, and leave the gold buff at 0 and the click damage
    // buff at 1, all without a restart.
    game.Click("panelGeneral/general1");
    EXPECT_EQ(game.Get<Clip>("panelGeneral/general3").CurrentLabel(), "idle");
    EXPECT_EQ(Saved().GetSelectedGeneral(), GeneralManager::GENERAL_VARRIN);
    EXPECT_EQ(EnemyGoldBonus::m_generalGoldBuff.Value(), 0);
    EXPECT_EQ(Model::clickDamageBuff.Value(), 1);
}

}  // namespace
}  // namespace marrowick
