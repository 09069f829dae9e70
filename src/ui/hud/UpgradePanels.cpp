/*
 * Keeps a panel in step with one built tower and hands orders for it to the Owner. Setup stores
 * the tower and fills the panel, Refresh redraws it after a change, and Update compares the
 * upgrade's price with the money at hand. The base class does the shared work and leaves Upgrade
 * and RefreshExtras to the derived panels. While no tower is stored, Refresh, Describe and Update
 * do nothing.
 */
#include "ui/hud/UpgradePanels.h"

#include "battle/towers/Tower.h"
#include "cinematics/LockManager.h"
#include "model/Model.h"
#include "model/Utils.h"
#include "platform/Format.h"
#include "ui/kit/ClickFlags.h"

namespace marrowick {
namespace {

void ShowPrice(const GameButton& button, double coins) {
    button.Child<TextField>("txtCost").SetMarkup(Format("<b>{}</b>", Utils::StringFormatNumber(coins)));
}

std::string DescribeTier(int index, const TowerUpgrade& tier) {
    std::string text = Format("Upgrade {}\nRequired Level {}", index, tier.levelRequired);
    if (tier.damageIncreaseBuff > 0) {
        // The bonus is a fraction: 0.25 reads 25%. A bonus of zero leaves its line out altogether.
        text += Format("\n\nIncreases all tower damage by {}%", ToInt(tier.damageIncreaseBuff * 100));
    }
    if (tier.rangeIncreasePercent > 0) {
        text += Format("\nIncreases range by {}%", ToInt(tier.rangeIncreasePercent * 100));
    }
    return text;
}

const Behaviour<TowerPanelPalace> kPalacePanel("TowerPanelPalace");
const Behaviour<TowerPanelTower> kTowerPanel("TowerPanelTower");

}  // namespace

UpgradePanel::UpgradePanel(const Blueprint& blueprint) : TowerSubPanel(blueprint) {
    m_btnUpgrade.eventButtonPressed = [this] {
        ClickFlags::mouseHandled = true;
        Upgrade();
        // Redraws after the upgrade, so level and price are the new ones. The pointer is still on
        // the button, hence the text for the next level, as in a hover.
        Refresh(true);
    };
    m_btnUpgrade.eventButtonDisabledPressed = [] { ClickFlags::mouseHandled = true; };
    m_btnUpgrade.eventButtonHover = [this] { Describe(true); };
    m_btnUpgrade.eventButtonOut = [this] { Describe(false); };
}

void UpgradePanel::Setup(Tower& tower) {
    m_currentTower = &tower;
    Child<TextField>("txtName").SetMarkup(Format("<b>{}</b>", tower.GetTowerData().towerName));
    Refresh();
    // Sets the button's state at once, so that it does not show the state left by the previous
    // tower until the next Update.
    Update(0);
}

void UpgradePanel::Refresh(bool upgradeText) {
    if (!m_currentTower) return;
    const Tower& tower = *m_currentTower;
    Describe(upgradeText);
    Child<TextField>("txtLevel").SetMarkup(Format("<b>LEVEL {}</b>", tower.GetTowerLevel()));
    Child("towerIcon").GotoAndStop(tower.GetIconLabel());
    // At Model::maxTowerLevel the button goes away, and with it the way to order a further upgrade
    // here.
    m_btnUpgrade.SetVisible(tower.GetTowerLevel() < Model::maxTowerLevel);
    ShowPrice(m_btnUpgrade, tower.GetUpgradeCost());
    RefreshExtras(tower);
}

void UpgradePanel::Describe(bool upgradeText) {
    if (!m_currentTower) return;
    Child<TextField>("txtDescription")
        .SetMarkup(upgradeText ? m_currentTower->GetUpgradeDescription() : m_currentTower->GetDescription());
}

void UpgradePanel::Update(double /*dt*/) {
    if (!m_currentTower) return;
    const bool tooDear = !Model::Instance().CanAfford(m_currentTower->GetUpgradeCost());
    // May be repeated on every call, because GameButton::Disable replays its animation only when
    // the state changes.
    m_btnUpgrade.Disable(tooDear);
    Darken(m_btnUpgrade, tooDear);
}

TowerPanelPalace::TowerPanelPalace(const Blueprint& blueprint) : UpgradePanel(blueprint) {
    Child<GameButton>("btnSpells").eventButtonPressed = [this] {
        ClickFlags::mouseHandled = true;
        Owner().ShowSpells();
    };
}

void TowerPanelPalace::Upgrade() {
    LockManager::Instance().LockedObjectHandled(m_btnUpgrade);
    Owner().UpgradePalaceTower();
}

TowerPanelTower::TowerPanelTower(const Blueprint& blueprint) : UpgradePanel(blueprint) {
    m_btnSell.eventButtonPressed = [this] { Owner().SellCurrentTower(); };
}

void TowerPanelTower::Setup(Tower& tower) {
    // Has to come first: CreateBuffIcons reads the tower that the base class stores.
    UpgradePanel::Setup(tower);
    CreateBuffIcons();
}

void TowerPanelTower::CreateBuffIcons() {
    // Emptied before the test, so that a repeated call adds no duplicates and a panel without a
    // tower shows no icons.
    m_buffIcons.Clear();
    if (!m_currentTower) return;
    for (const Buff* buff : m_currentTower->GetBuffs()) {
        if (buff->buffIcon == "aura") m_buffIcons.Add(buff->buffIcon);
    }
}

void TowerPanelTower::RefreshExtras(const Tower& tower) {
    int index = 0;
    for (const TowerUpgrade& tier : tower.GetUpgrades()) {
        auto& icon = Child<DescriptionObject>(Format("icon{}", index));
        icon.GotoAndStop(tier.towerIconLabel);
        icon.textTitle = tower.GetTowerData().towerName;
        // The index is raised only after it has named the child, so the first tier fills icon0 and
        // the second icon1.
        icon.textDescription = DescribeTier(index++, tier);
        // A tier that requires level 5 shows its lock at level 4 and loses it at level 5.
        ShowIfPresent(icon.lock, tower.GetLevel() < tier.levelRequired);
    }
    ShowPrice(m_btnSell, tower.GetSellValue());
}

}  // namespace marrowick
