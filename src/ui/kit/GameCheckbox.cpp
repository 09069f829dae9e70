/*
 * Holds the state of a checkbox and of a two-picture toggle and changes it on a click. In both,
 * the click runs eventButtonPressed first and flips the state afterwards, so a handler still reads
 * the old value. Enable and SetState change the state and its picture without running that action.
 */
#include "ui/kit/GameCheckbox.h"

namespace marrowick {
namespace {

const Behaviour<GameCheckbox> kGameCheckbox("GameCheckbox");
const Behaviour<GameToggleButton> kGameToggleButton("GameToggleButton");

}  // namespace

GameCheckbox::GameCheckbox(const Blueprint& blueprint) : Clip(blueprint) {
    SetMouseChildren(false);
    m_check.SetInteractive(false);
    for (DisplayObject* hint : m_hints) {
        if (hint) hint->SetInteractive(false);
    }
    ShowHints(false);
    Enable(false);

    On(Pointer::Click, [this] {
        GotoAndPlay("click");
        Perform(eventButtonPressed);
        PlayPressSound();
        // Flips whatever value the action has left: if a handler calls Enable(true), the box ends
        // up unticked.
        Enable(!checkEnabled);
    });
    On(Pointer::Enter, [this] {
        GotoAndPlay("hover");
        ShowHints(true);
        PlayEnterSound();
    });
    On(Pointer::Leave, [this] {
        GotoAndPlay("idle");
        ShowHints(false);
    });
    On(Pointer::Down, [this] { GotoAndPlay("down"); });
}

void GameCheckbox::Enable(bool on) {
    checkEnabled = on;
    m_check.SetVisible(on);
}

void GameCheckbox::ShowHints(bool show) {
    for (DisplayObject* hint : m_hints) ShowIfPresent(hint, show);
}

GameToggleButton::GameToggleButton(const Blueprint& blueprint) : Clip(blueprint) {
    m_hint.SetText("");
    m_hint.SetInteractive(false);
    Hover(false);

    On(Pointer::Click, [this] {
        GotoAndPlay("click");
        Perform(eventButtonPressed);
        PlayPressSound();
        // Swaps 0 and 1, so these are the only states to pass to SetState: from 2, a click would
        // lead to -1.
        SetState(1 - m_currentState);
    });
    On(Pointer::Enter, [this] {
        Hover(true);
        PlayEnterSound();
    });
    On(Pointer::Leave, [this] { Hover(false); });
}

void GameToggleButton::Init(std::string description0, std::string description1) {
    m_description0 = std::move(description0);
    m_description1 = std::move(description1);
    // Follows the two assignments because SetState copies description1 into the hint.
    SetState(0);
}

void GameToggleButton::SetState(int state) {
    m_currentState = state;
    // The hover picture is switched even while hidden, so that it already matches when the pointer
    // enters.
    for (Clip* picture : {&m_image, &m_hover}) picture->GotoAndStop(state == 0 ? "state0" : "state1");
    m_hint.SetText(state == 0 ? m_description1 : m_description0);
}

void GameToggleButton::Hover(bool over) {
    GotoAndPlay(over ? "hover" : "idle");
    m_hover.SetVisible(over);
    m_hint.SetVisible(over);
}

}  // namespace marrowick
