// The 33 building slots and the palace: loading, selecting, building, upgrading and selling, and what spells and
// generals do to all towers or all enemies.
#include <algorithm>

#include "battle/Level.h"
#include "battle/towers/Tower.h"
#include "cinematics/LockManager.h"
#include "model/CountsManager.h"
#include "model/GeneralManager.h"
#include "model/Model.h"
#include "model/Utils.h"
#include "platform/Format.h"
#include "ui/hud/TowerPanel.h"
#include "ui/kit/GameButton.h"
#include "ui/kit/Messages.h"

namespace marrowick {
namespace {

// Of the placeholder's size.
constexpr double kClickWidth = 0.7;
constexpr double kClickHeight = 0.8;

// The result of the lookup is dereferenced at once, so the key must be one that SavedTowerData
// knows.
const TowerData& DataOf(std::string_view key) { return *SavedTowerData::Instance().GetTowerData(key); }

// The level cap is tested first, so a tower at the cap never reaches Buy. True means that Buy has
// accepted the price, and the caller must then carry out the upgrade.
bool PayForUpgrade(const Tower& tower) {
    return tower.GetLevel() < Model::maxTowerLevel && Model::Instance().Buy(tower.GetUpgradeCost());
}

// Rejects null and a negative index, so that callers may go on to use the index on m_towers and
// the model.
bool IsSlotTower(const Tower* tower) { return tower && tower->GetTowerIndex() >= 0; }

}  // namespace

// Every slot first takes its placeholder from the layer, because PutInSlot needs a tower to
// replace. The damage bonus belongs to the class and not to one tower, so it is cleared before the
// saved tiers are applied.
void Level::InitTowers() {
    const Model& model = Model::Instance();
    Clip& clickLayer = m_worldLayer.Child("towerClickLayer");
    Tower::m_towerDamageBonus = 0;
    for (int slot = 0; slot < Model::towersMax; ++slot) {
        Tower& placeholder = *m_towers.emplace_back(&m_objectLayer.Child<Tower>(Format("tower{}", slot)));
        // The area copies the placeholder's size and position, so it is made before PutInSlot can
        // take the placeholder off the layer.
        AddClickArea(clickLayer, placeholder, slot);
        const TowerData& data = DataOf(model.GetTowerForIndex(slot));
        IncreaseTowerCount(data.uniqueName);
        if (data.uniqueName == "TowerEmpty") {
            placeholder.Init(data, slot);
        } else {
            const TowerUpgrade& tier = data.TierFor(model.GetTowerLevelForIndex(slot));
            PutInSlot(slot, Create<Tower>(tier.towerClip), data);
            Tower::ApplyUpgradeBonus(tier);
        }
    }
    // Where two areas overlap, the click is for the tower that is seen.
    clickLayer.SortChildrenByY();
    // A second pass, because TowerAdded is handed the whole list and must not see it half filled.
    for (Tower* tower : m_towers) tower->TowerAdded(m_towers);
}

// The handlers keep the slot number and look the tower up at each event, since building and
// selling put other objects in the slot. A placeholder of 100 by 100 gets an area of 70 by 80.
void Level::AddClickArea(Container& layer, const Tower& placeholder, int slot) {
    Clip& area = layer.AddChild(Create("TowerClickRange"));
    area.SetName(Format("towerClick{}", slot));
    area.SetWidth(placeholder.Width() * kClickWidth);
    area.SetHeight(placeholder.Height() * kClickHeight);
    area.MoveTo(placeholder.Position());
    area.SetAlpha(0);
    if (!Utils::IsMobile()) {
        area.On(Pointer::Enter, [this, slot] { m_towers[slot]->eventMouseOver(); });
        area.On(Pointer::Leave, [this, slot] { m_towers[slot]->eventMouseOut(); });
    }
    area.On(Pointer::Click, [this, slot, &area] {
        m_towers[slot]->mouseClick();
        LockManager::Instance().LockedObjectSpriteHandled(area);
    });
}

// The palace is kept outside m_towers, so the loops over the slots pass it by. The panel starts
// with it and falls back to it in ResetTowerPanel.
void Level::InitPalaceTower() {
    m_palace = &m_objectLayer.Child<Tower>("towerPalace");
    m_palace->InitPalace(DataOf("TowerPalace"));
    m_towerPanel.Init();
    m_towerPanel.SetupForTower(*m_palace);
}

void Level::InitGeneralTower() {
    for (const std::string_view name : {"btnGeneral", "btnGeneralEmpty"}) {
        auto& button = m_objectLayer.Child<GameButton>(name);
        button.SetVisible(name == "btnGeneral");
        button.SetEnabled(button.Visible());
        // The press is marked as handled even while a script is playing, when it opens nothing.
        button.eventButtonPressed = [this] {
            mouseHandled = true;
            if (!IsScriptPlaying()) ShowGeneralSelection();
        };
    }
    GeneralManager::Instance().SelectGeneralWithIndex(Model::Instance().GetSelectedGeneral());
}

// The target is the first living enemy in list order that is in range, not the nearest or the
// weakest. Corpses stay in the list for a while, hence the test for life.
void Level::UpdateTowers(double dt) {
    for (Tower* tower : m_towers) {
        tower->Update(dt);
        if (!tower->CanShoot() || !tower->ReadyToShoot()) continue;
        const auto target = std::find_if(GetEnemies().begin(), GetEnemies().end(), [tower](const Enemy* enemy) {
            return enemy->IsAlive() && tower->PointInRange(enemy->Position());
        });
        if (target != GetEnemies().end()) tower->Shoot(**target);
    }
}

// Uses find because indexing the map would add an entry for an unknown key; such a key counts as
// 0.
int Level::GetTowerCount(std::string_view key) const {
    const auto count = m_towerCount.find(key);
    return count == m_towerCount.end() ? 0 : count->second;
}

// Counts what stands in the slots. A farm still being built carries the TowerConstruction data and
// is left out, although BuildTower has already entered it in m_towerCount.
int Level::GetFarmCount() const {
    return static_cast<int>(std::count_if(m_towers.begin(), m_towers.end(), [](const Tower* tower) {
        return tower->GetTowerData().uniqueName == "TowerGold";
    }));
}

void Level::ShowTowerLevels(bool show) {
    for (Tower* tower : m_towers) tower->ShowTowerLevel(show);
}

// The pointer is emptied before Deselect runs, so anything called from there finds no selection.
// The panel is left as it is; ResetTowerPanel changes that too.
void Level::ClearSelection() {
    if (Tower* selected = std::exchange(m_selectedTower, nullptr)) selected->Deselect();
}

// A tower in construction becomes the selected one, but the panel shows the palace meanwhile.
void Level::SelectedTower(Tower& tower) {
    ClearSelection();
    m_selectedTower = &tower;
    tower.Selected();
    m_towerPanel.SetupForTower(tower.InConstruction() ? *m_palace : tower);
}

void Level::ResetTowerPanel() {
    ClearSelection();
    m_towerPanel.SetupForTower(*m_palace);
}

bool Level::CanBuild() const { return m_selectedTower && m_selectedTower->IsEmptyTower(); }

// Works on the selected empty plot and takes no coins itself. The slot number is read first,
// because ClearSelection empties the pointer it comes from.
void Level::BuildTower(const TowerData& data) {
    if (!CanBuild()) return;
    Model& model = Model::Instance();
    const int slot = m_selectedTower->GetTowerIndex();
    // Read before the slot takes its new key, so the number leaves out the tower now being built.
    model.SetTowerCountForIndex(slot, model.GetNumberOfTowerType(data.uniqueName));
    // The model gets the final key at once while a construction stands in the slot. InitTowers
    // reads the model, so after loading the finished tower stands there.
    model.SetTowerForIndex(slot, data.uniqueName);
    IncreaseTowerCount(data.uniqueName);
    ClearSelection();
    PutInSlot(slot, Construct<TowerConstruction>("TowerConstruction", data), DataOf("TowerConstruction"));
    if (std::none_of(m_towers.begin(), m_towers.end(), std::mem_fn(&Tower::IsEmptyTower))) {
        CountsManager::Instance().SetCountMax(CountsManager::COUNT_MAX_TOWERS, 1);
    }
}

// Payment is the last test, so that nothing is bought for a tower that fails the others.
void Level::UpgradeSelectedTower() {
    if (!IsSlotTower(m_selectedTower) || !m_selectedTower->IsBuilt() || !PayForUpgrade(*m_selectedTower)) return;
    Model::Instance().UpgradeTowerAtIndex(m_selectedTower->GetTowerIndex());
    m_selectedTower->LeveledUp();
}

void Level::UpgradePalaceTower() {
    if (!PayForUpgrade(*m_palace)) return;
    Model::Instance().UpgradePalaceTower();
    m_palace->LeveledUp();
}

void Level::ConfirmSelectedTowerSell() {
    if (!IsSlotTower(m_selectedTower) || !m_selectedTower->IsBuilt()) return;
    const Tower& tower = *m_selectedTower;
    // The battle runs on under the question, so the answer is about the slot, whichever object stands there by then.
    ShowConfirmationWindow(
        Format("Are you sure you want to sell <font color='#931B0D'>{} (Level {})</font> for {} coins?",
               tower.GetTowerData().towerName, tower.GetLevel(), Utils::StringFormatNumber(tower.GetSellValue())),
        [this, slot = tower.GetTowerIndex()](bool yes) { SellTowerConfirmation(slot, yes); });
}

// SellTower repeats the checks, as the slot may have changed while the question was open.
void Level::SellTowerConfirmation(int slot, bool yes) {
    if (yes) SellTower(*m_towers[slot]);
}

// The order matters: the selection goes first, or ReplaceTowerWithNew would select the new empty
// plot, and the level is reset before that method reads it to choose a tier.
void Level::SellTower(Tower& tower) {
    if (!IsSlotTower(&tower) || !tower.IsBuilt()) return;
    if (m_selectedTower == &tower) ResetTowerPanel();
    Model::Instance().ResetTowerLevelAtIndex(tower.GetTowerIndex());
    Model::Instance().ResetTowerCountAtIndex(tower.GetTowerIndex());
    tower.Sell();
    DecreaseTowerCount(tower.GetTowerData().uniqueName);
    ReplaceTowerWithNew(tower, DataOf("TowerEmpty"));
    for (Tower* other : m_towers) other->TowerRemoved(tower);
}

void Level::SellSelectedTower() {
    if (m_selectedTower) SellTower(*m_selectedTower);
}

// The successor takes over name and position, so a lookup by name finds it. The caller must
// replace its own pointer to the old tower, as PutInSlot does for m_towers and ReplacePalaceTower
// for m_palace.
Tower& Level::Succeed(Tower& old, std::shared_ptr<Tower> successor) {
    if (m_selectedTower == &old) ClearSelection();
    Tower& tower = m_objectLayer.AddChild(std::move(successor));
    tower.SetName(old.Name());
    tower.SetPosition(old.Position());
    old.Remove();
    old.RemoveFromParent();
    return tower;
}

Tower& Level::PutInSlot(int slot, std::shared_ptr<Tower> tower, const TowerData& data) {
    m_towers[slot] = &Succeed(*m_towers[slot], std::move(tower));
    m_towers[slot]->Init(data, slot);
    return *m_towers[slot];
}

// Whether the tower was selected is noted beforehand, because Succeed clears the selection; the
// successor is then selected in its place.
Tower& Level::ReplaceTowerWithNew(Tower& tower, const TowerData& data) {
    Model& model = Model::Instance();
    const int slot = tower.GetTowerIndex();
    const bool selected = m_selectedTower == &tower;
    model.SetTowerForIndex(slot, data.uniqueName);
    Tower& successor = PutInSlot(slot, Create<Tower>(data.TierFor(model.GetTowerLevelForIndex(slot)).towerClip), data);
    for (Tower* other : m_towers) other->TowerAdded(m_towers);
    // The general's buff was applied to the earlier object, so a new tower has to be given it
    // again.
    if (m_currentGeneralTowerBuff && !successor.IsEmptyTower()) successor.ApplyBuff(*m_currentGeneralTowerBuff);
    if (selected) SelectedTower(successor);
    return successor;
}

// ReplaceTowerWithNew selects the successor, which sets up the panel for it; the selection is then
// dropped while the panel stays.
void Level::ReplaceSelectedWithTower(const TowerData& data) {
    if (!IsSlotTower(m_selectedTower)) return;
    ReplaceTowerWithNew(*m_selectedTower, data);
    ClearSelection();
}

void Level::ReplacePalaceTower(Tower& palace, const TowerData& data) {
    m_palace = &Succeed(palace, Create<Tower>(data.TierFor(Model::Instance().GetPalaceTowerLevel()).towerClip));
    m_palace->InitPalace(data);
}

void Level::ApplyBuffOnExistingTowers(const Buff& buff) {
    for (Tower* tower : m_towers) {
        if (!tower->IsEmptyTower()) tower->ApplyBuff(buff);
    }
}

void Level::RemoveBuffOnExistingTowers(const Buff& buff) {
    for (Tower* tower : m_towers) tower->RemoveBuff(buff);
}

// Only the pointer is kept, so the buff must live for as long as it is current. The former buff
// comes off before the new one goes on, and null just takes it off.
void Level::SetGeneralTowerBuff(const Buff* buff) {
    if (const Buff* before = std::exchange(m_currentGeneralTowerBuff, buff)) RemoveBuffOnExistingTowers(*before);
    if (buff) ApplyBuffOnExistingTowers(*buff);
    RefreshBuffIcons();
}

void Level::RefreshBuffIcons() { TowerPanel::updateBuffIconRequired = true; }

void Level::EnableAutoClick(bool enabled) {
    m_autoClickEnabled = enabled;
    m_autoClickTimer = 0;
}

void Level::FreezeEnemies(double seconds) {
    for (Enemy* enemy : GetEnemies()) enemy->Freeze(seconds);
}

// SetState leads to Die, so these enemies pay coins and count as defeated, unlike those cleared by
// RemoveAllEnemies.
void Level::EliminateAllEnemies() {
    for (Enemy* enemy : GetEnemies()) {
        if (enemy->IsAlive() && enemy->CanInstantKill()) enemy->SetState(Enemy::ENEMY_DEAD);
    }
}

}  // namespace marrowick
