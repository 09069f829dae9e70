/*
 * Keeps the build cards in line with the palace level, the towers standing and the player's coins.
 * The panel refreshes its cards on setup and in every frame while shown, and each refresh sets
 * m_canBuy, which the pointer handlers then go by. A click hands the tower and its price to the
 * tower panel, which checks and pays.
 */
#include "ui/hud/TowerPanelEmpty.h"

#include "cinematics/LockManager.h"
#include "model/Model.h"
#include "model/SavedTowerData.h"
#include "model/Utils.h"
#include "platform/Format.h"
#include "ui/kit/ClickFlags.h"
#include "ui/kit/Controls.h"

namespace marrowick {
namespace {

constexpr int kPriceDigits = 4;

const Behaviour<TowerPanelIconEmpty> kBuildIcon("TowerPanelIconEmpty");
const Behaviour<TowerPanelEmpty> kBuildPanel("TowerPanelEmpty");

}  // namespace

// The header declares towerDataName before m_towerData, so the name is ready for the lookup here.
// It must name an existing tower, because the result is dereferenced unchecked.
TowerPanelIconEmpty::TowerPanelIconEmpty(const Blueprint& blueprint)
    : Clip(blueprint),
      requiredLevel(ToInt(NumberProperty("requiredLevel"))),
      m_towerData(*SavedTowerData::Instance().GetTowerData(towerDataName)) {
    SetMouseChildren(false);
    m_requiredText.SetVisible(false);
    On(Pointer::Enter, [this] { eventMouseOver(); });
    On(Pointer::Leave, [this] { eventMouseOut(); });
    On(Pointer::Down, [this] { eventMouseDown(); });
    On(Pointer::Click, [this] { mouseClick(); });
}

void TowerPanelIconEmpty::UseInspectables() {
    m_btnBuy.Child<TextField>("txtName").SetMarkup(Format("<b>{}</b>", m_towerData.towerName));
    m_requiredText.Child<TextField>("txt").SetMarkup(Format("<b>REQUIRED PALACE LEVEL {}</b>", requiredLevel));
    Refresh();
}

// The price compounds per standing tower and is converted to an integer at each step. A cost of
// 100 with a multiplier of 1.5 and two towers standing goes 100, 150, 225.
int TowerPanelIconEmpty::GetTowerCost() const {
    int price = ToInt(m_towerData.cost);
    for (int standing = Model::Instance().GetNumberOfTowerType(towerDataName); standing > 0; --standing) {
        price = ToInt(price * m_towerData.towerMulitplier);
    }
    return price;
}

void TowerPanelIconEmpty::Refresh() {
    const Model& model = Model::Instance();
    const int price = GetTowerCost();
    // The markup is rebuilt only when the price changes, though this runs every frame. The initial
    // -1 makes the first call write it.
    if (std::exchange(m_shownCost, price) != price) {
        m_btnBuy.Child<TextField>("txtCost").SetMarkup(
            Format("<b>{}</b>", Utils::StringFormatNumber(price, kPriceDigits)));
    }
    const bool unlocked = model.GetPalaceTowerLevel() >= requiredLevel;
    m_canBuy = unlocked && model.CanAfford(price);
    SetEnabled(m_canBuy);
    // Only an unlocked card that is too dear goes dark; a locked one has its own frame instead.
    Darken(*this, unlocked && !m_canBuy);
    GotoAndStop(unlocked ? m_towerData.upgrades.front().towerIconLabel : "locked");
    m_btnBuy.SetVisible(unlocked);
    m_requiredText.SetVisible(!unlocked);
    // Drops a hover or pressed look when the coins run out under the pointer.
    if (!m_canBuy) m_btnBuy.GotoAndStop("normal");
}

void TowerPanelIconEmpty::eventMouseOver() {
    if (!m_canBuy) return;
    PlayEnterSound();
    m_btnBuy.GotoAndPlay("hover");
}

void TowerPanelIconEmpty::eventMouseOut() { m_btnBuy.GotoAndPlay("normal"); }

void TowerPanelIconEmpty::eventMouseDown() {
    if (m_canBuy) m_btnBuy.GotoAndPlay("down");
}

void TowerPanelIconEmpty::mouseClick() {
    if (!m_canBuy) {
        // Marks the click as handled even though nothing is bought.
        ClickFlags::mouseHandled = true;
        return;
    }
    PlayPressSound();
    // The price is worked out afresh at the click, and BuyTower tests it against the coins again,
    // so m_canBuy alone does not decide the purchase.
    Ancestor<TowerPanel>()->BuyTower(m_towerData, GetTowerCost());
    LockManager::Instance().LockedObjectHandled(*this);
}

TowerPanelEmpty::TowerPanelEmpty(const Blueprint& blueprint) : TowerSubPanel(blueprint) {
    // These are instance names of child clips, so a card added to the panel must also be listed
    // here to be refreshed.
    for (const std::string_view name : {"empty_archer", "empty_gold", "empty_slow", "empty_cannon", "empty_aura"}) {
        m_icons.push_back(&Child<TowerPanelIconEmpty>(name));
    }
}

void TowerPanelEmpty::Update(double /*dt*/) {
    for (TowerPanelIconEmpty* icon : m_icons) icon->Refresh();
}

}  // namespace marrowick
