/*
 * Draws one level of the selector and passes clicks on to the panel. The panel reassigns the level
 * through Update whenever the row moves, so m_index is valid only until then.
 */
#include "ui/hud/LevelIcon.h"

#include "cinematics/LockManager.h"
#include "model/Model.h"
#include "model/SavedLevelData.h"
#include "platform/Format.h"
#include "ui/hud/LevelPanel.h"
#include "ui/kit/Controls.h"

namespace marrowick {

LevelIcon::LevelIcon(const Blueprint& blueprint, LevelPanel& levelPanel) : Clip(blueprint), m_levelPanel(levelPanel) {
    SetMouseChildren(false);
    m_selectedArrow.SetVisible(false);
    On(Pointer::Click, [this] { mouseClick(); });
    On(Pointer::Enter, [this] { eventMouseOver(); });
}

void LevelIcon::Update(int index) {
    const Model& model = Model::Instance();
    const LevelData* level = SavedLevelData::Instance().GetLevelData(index);
    // Checks for null first: the index may lie before the first level or past the last one.
    const bool reached = level && index <= model.GetLevel();
    SetVisible(reached);
    SetEnabled(reached);
    if (!reached) return;
    m_index = index;
    m_indicator.SetVisible(level->isNewLevel);
    m_selectedArrow.SetVisible(index == model.GetCurrentLevel());
    m_txtLevel.SetText(Format("{}", index));
    GotoAndStop(level->levelLabel);
}

void LevelIcon::mouseClick() {
    LockManager::Instance().LockedObjectHandled(*this);
    PlayPressSound();
    // Must precede SelectLevel, which redraws the row from this flag and may give this icon
    // another index. The indicator is hidden directly as well, because selecting the current level
    // returns without a redraw.
    if (LevelData* level = SavedLevelData::Instance().GetLevelData(m_index)) level->isNewLevel = false;
    m_indicator.SetVisible(false);
    m_levelPanel.SelectLevel(m_index);
}

void LevelIcon::eventMouseOver() { PlayEnterSound(); }

}  // namespace marrowick
