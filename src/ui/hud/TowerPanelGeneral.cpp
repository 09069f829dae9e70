/*
 * Turns a press on one of the row's buttons into a change of general in GeneralManager. A button
 * only reports the press through eventButtonPressed; the panel answers in SelectGeneral, which
 * unmarks the old button and then marks the new one, and both steps pass their change on to
 * GeneralManager. Init goes the same way for the general that Model reports.
 */
#include "ui/hud/TowerPanelGeneral.h"

#include "model/GeneralManager.h"
#include "model/Model.h"
#include "platform/Format.h"
#include "ui/kit/ClickFlags.h"

namespace marrowick {
namespace {

const Behaviour<TowerPanelGeneralButton> kGeneralButton("TowerPanelGeneralButton");
const Behaviour<TowerPanelGeneral> kGeneralPanel("TowerPanelGeneral");

}  // namespace

TowerPanelGeneralButton::TowerPanelGeneralButton(const Blueprint& blueprint)
    : Clip(blueprint), m_generalData(*GeneralManager::Instance().GetGeneralData(Name())) {
    ShowLook("idle");
    On(Pointer::Click, [this] {
        if (m_selected) return;
        ShowLook("click");
        PlayPressSound();
        // Comes last because the panel answers by calling Select, whose "selected" look has to
        // replace the "click" look.
        Perform(eventButtonPressed);
    });
    On(Pointer::Enter, [this] {
        if (m_selected) return;
        ShowLook("hover");
        PlayEnterSound();
    });
    On(Pointer::Leave, [this] {
        if (!m_selected) ShowLook("idle");
    });
}

void TowerPanelGeneralButton::Select() {
    // Must precede ShowLook, which reads the flag to choose the icon: a button named general2 then
    // shows general2_selected.
    m_selected = true;
    ShowLook("selected");
    GeneralManager::Instance().SelectGeneral(m_generalData);
}

void TowerPanelGeneralButton::Unselected() {
    m_selected = false;
    ShowLook("idle");
    GeneralManager::Instance().RemoveGeneral(m_generalData);
}

void TowerPanelGeneralButton::ShowLook(std::string_view label) {
    GotoAndPlay(label);
    m_icon.GotoAndStop(m_selected ? Name() + "_selected" : Name());
    Darken(m_icon, label == "idle");
}

TowerPanelGeneral::TowerPanelGeneral(const Blueprint& blueprint) : TowerSubPanel(blueprint) {
    for (const std::string_view key : GeneralManager::m_generalNames) {
        auto& button = Child<TowerPanelGeneralButton>(key);
        button.eventButtonPressed = [this, &button] {
            ClickFlags::mouseHandled = true;
            SelectGeneral(button);
        };
    }
}

void TowerPanelGeneral::Init() {
    const std::string key = Format("general{}", Model::Instance().GetSelectedGeneral());
    if (auto* button = FindChild<TowerPanelGeneralButton>(key)) SelectGeneral(*button);
}

void TowerPanelGeneral::SelectGeneral(TowerPanelGeneralButton& button) {
    // Without this test, calling Init again for the marked general would remove it and select it
    // anew.
    if (m_currentlySelected == &button) return;
    if (m_currentlySelected) m_currentlySelected->Unselected();
    m_currentlySelected = &button;
    button.Select();
}

}  // namespace marrowick
