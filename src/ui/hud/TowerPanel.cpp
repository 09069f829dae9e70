/*
 * Picks the sub-panel that suits the selected tower, drives it every frame and keeps the buff bar
 * in step with the active spells. SetupForTower stores the tower that later upgrades are priced
 * by. Sub-panels reach this class through Owner or their ancestors, and it passes their orders on
 * to the battle screen, so m_level must be set before any of them, or a buff rebuild, is used.
 */
#include "ui/hud/TowerPanel.h"

#include "battle/Level.h"
#include "battle/towers/Tower.h"
#include "model/Model.h"
#include "model/SavedSpellData.h"
#include "model/Utils.h"
#include "ui/hud/GetMobileMapButton.h"
#include "ui/hud/TowerPanelGeneral.h"
#include "ui/hud/TowerPanelSpells.h"

namespace marrowick {
namespace {

// In the order of the PANEL_ constants.
constexpr std::string_view kPanelNames[] = {"panelTower", "panelEmpty", "panelPalace", "panelGeneral", "panelSpell"};

// Any unknown label falls back to the build panel. The result indexes both kPanelNames and
// m_panels.
int PanelFor(std::string_view label) {
    if (label == "tower") return TowerPanel::PANEL_TOWER;
    if (label == "tower_palace") return TowerPanel::PANEL_PALACE;
    if (label == "tower_general") return TowerPanel::PANEL_GENERAL;
    return TowerPanel::PANEL_EMPTY;
}

const Behaviour<TowerPanel> kTowerPanel("TowerPanel");

}  // namespace

// Dereferenced without a check: a sub-panel may call this only while it sits inside a TowerPanel.
TowerPanel& TowerSubPanel::Owner() const { return *Ancestor<TowerPanel>(); }

TowerPanel::TowerPanel(const Blueprint& blueprint)
    : Clip(blueprint), m_getMobile(Child<GetMobileMapButton>("getMobile")) {
    for (size_t i = 0; i < m_panels.size(); ++i) m_panels[i] = &Child<TowerSubPanel>(kPanelNames[i]);
    // An empty name matches no panel, so all are hidden and m_currentState stays -1, which Update
    // checks for.
    ShowPanel({});
    m_getMobile.SetVisible(!Utils::IsMobile());
}

void TowerPanel::Init() { Child<TowerPanelGeneral>("panelGeneral").Init(); }

void TowerPanel::SetupForTower(Tower& tower) {
    m_currentTower = &tower;
    ShowPanel(kPanelNames[PanelFor(tower.GetTowerPanelLabel())]);
    // Relies on ShowPanel having just set m_currentState.
    m_panels[m_currentState]->Setup(tower);
}

void TowerPanel::ShowSpells() {
    Child<TowerPanelSpells>("panelSpell").Refresh();
    ShowPanel(kPanelNames[PANEL_SPELLS]);
    m_level->PlayCinematicOnce("cinematic_spell_instructions");
}

void TowerPanel::ShowPanel(std::string_view name) {
    for (int i = 0; i <= PANEL_SPELLS; ++i) {
        m_panels[i]->SetVisible(kPanelNames[i] == name);
        if (kPanelNames[i] == name) m_currentState = i;
    }
}

void TowerPanel::Update(double dt) {
    // Reads and clears the request in one step, so several requests between two frames cost one
    // rebuild.
    if (std::exchange(updateBuffIconRequired.Value(), false)) RebuildBuffBar();
    size_t position = 0;
    for (const GeneralSpellData* spell : SavedSpellData::Instance().GetActiveSpells()) {
        // Positions follow the order in which RebuildBuffBar added the spells. The extra 1 counts
        // the running second: a duration of 10 with the timer at 4 shows 7.
        m_buffs.ShowSeconds(position++, ToInt(spell->duration - spell->currentDurationTimer + 1));
    }
    if (m_currentState >= 0) m_panels[m_currentState]->Update(dt);
    if (!Utils::IsMobile()) m_getMobile.Update(dt);
}

void TowerPanel::RebuildBuffBar() {
    m_buffs.Clear();
    for (const GeneralSpellData* spell : SavedSpellData::Instance().GetActiveSpells()) {
        // A spell without a buff of its own uses its unique name as the icon key.
        m_buffs.Add(spell->buff ? spell->buff->buffIcon : spell->uniqueName);
    }
    // Added last, so that it does not shift the spells' positions. It gets no seconds.
    if (const Buff* general = m_level->GetGeneralTowerBuff()) m_buffs.Add(general->buffIcon);
}

void TowerPanel::BuyTower(const TowerData& data, double price) {
    // The order matters: coins are spent only once the slot is known to take a tower.
    if (m_level->CanBuild() && Model::Instance().Buy(price)) m_level->BuildTower(data);
}

bool TowerPanel::CanAffordUpgrade() const {
    // False while no tower is held, which also protects the callers that use m_currentTower
    // afterwards.
    return m_currentTower && Model::Instance().CanAfford(m_currentTower->GetUpgradeCost());
}

void TowerPanel::UpgradeCurrentTower() {
    if (CanAffordUpgrade()) m_level->UpgradeSelectedTower();
}

void TowerPanel::UpgradePalaceTower() {
    if (!CanAffordUpgrade()) return;
    m_level->UpgradePalaceTower();
    // Sets the panel up again, since the tower's data, and so its panel, may have changed with the
    // upgrade.
    SetupForTower(*m_currentTower);
}

void TowerPanel::SellCurrentTower() { m_level->ConfirmSelectedTowerSell(); }

}  // namespace marrowick
