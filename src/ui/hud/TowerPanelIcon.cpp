/*
 * Turns a click into an order to the level about its selected tower. Init and InitAction set what
 * the icon will do, the later call winning, and mouseClick carries it out. Until one of them has
 * set an action, a click is only marked as handled.
 */
#include "ui/hud/TowerPanelIcon.h"

#include "battle/Level.h"
#include "battle/towers/Tower.h"
#include "model/Model.h"
#include "platform/Format.h"

namespace marrowick {
namespace {

const Behaviour<TowerPanelIcon> kTowerPanelIcon("TowerPanelIcon");

}  // namespace

TowerPanelIcon::TowerPanelIcon(const Blueprint& blueprint) : Clip(blueprint) {
    On(Pointer::Click, [this] { mouseClick(); });
}

void TowerPanelIcon::Init(std::string_view label, const TowerData& data) {
    GotoAndStop(label);
    m_towerAction = TOWERACTION_UPGRADE;
    m_towerData = &data;
    Child<TextField>("txtCost").SetText(Format("{}", data.cost));
}

void TowerPanelIcon::InitAction(std::string_view action) {
    if (action != "SELL") return;
    m_towerAction = TOWERACTION_SELL;
    GotoAndStop("sell");
}

void TowerPanelIcon::mouseClick() {
    Level::mouseHandled = true;
    const Tower* selected = m_level->GetSelectedTower();
    if (!selected || selected->GetTowerIndex() < 0) return;
    if (m_towerAction == TOWERACTION_SELL) m_level->SellSelectedTower();
    // Buy is reached only for an upgrade, and the tower is replaced only if Buy returns true.
    if (m_towerAction == TOWERACTION_UPGRADE && Model::Instance().Buy(m_towerData->cost)) {
        m_level->ReplaceSelectedWithTower(*m_towerData);
    }
}

}  // namespace marrowick
