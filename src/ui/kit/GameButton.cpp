/*
 * Translates pointer events into the button's looks, sounds, tooltip and actions. Init connects
 * the events, leaving out hovering on mobile, and gameButtonClick decides whether a click presses,
 * explains or is refused. A disabled button keeps its "disabled" look but still reports clicks and
 * hovers.
 */
#include "ui/kit/GameButton.h"

#include "model/Utils.h"

namespace marrowick {
namespace {

const Behaviour<GameButton> kGameButton("GameButton");

}  // namespace

void GameButton::Init() {
    SetMouseChildren(false);
    ShowIfPresent(m_hint, false);
    if (m_hint) m_hint->SetInteractive(false);
    GotoAndPlay("idle");

    On(Pointer::Click, [this] { gameButtonClick(); });
    On(Pointer::Down, [this] { gameButtonDown(); });
    if (Utils::IsMobile()) {
        // A finger that slides off must not leave the button pressed in.
        On(Pointer::Leave, [this] {
            // The test leaves other looks alone, such as "disabled".
            if (CurrentLabel() == "down") GotoAndPlay("idle");
        });
    } else {
        On(Pointer::Enter, [this] { gameButtonOver(); });
        On(Pointer::Leave, [this] { gameButtonOut(); });
    }
}

void GameButton::SetupForDescriptionWindow() {
    // The exchange lets a repeated call pass without starting a second hover timer. Mobile needs
    // none, as gameButtonClick opens the tooltip there.
    if (!std::exchange(m_descriptionObject, true) && !Utils::IsMobile()) TimeHovers();
}

void GameButton::UseInspectables() {
    // The copy keeps the view given to SetText apart from m_text, which SetText overwrites.
    if (!m_text.empty()) SetText(std::string(m_text));
}

void GameButton::SetText(std::string_view text) {
    m_text = text;
    for (const std::string_view name : {"tfText", "tfTextDrop"}) {
        if (auto* label = FindChild<TextField>(name)) label->SetText(text);
    }
}

void GameButton::Disable(bool disabled) {
    if (std::exchange(m_disabled, disabled) != disabled) GotoAndPlay(disabled ? "disabled" : "idle");
}

void GameButton::gameButtonClick() {
    // True for a tap that finds this button's tooltip closed. Even a disabled button then explains
    // itself; with the tooltip open, the tap goes on to eventButtonDisabledPressed or
    // eventButtonPressed.
    const bool onlyExplains = m_descriptionObject && Utils::IsMobile() && !ShowsTooltip();
    if (m_disabled && !onlyExplains) return Perform(eventButtonDisabledPressed);
    if (!m_disabled) GotoAndPlay("click");
    PlayPressSound();
    if (onlyExplains) return ShowTooltipForTap();
    // Runs last, since an action may disable the button, as a spell's does, and a later "click"
    // would cover that look.
    Perform(eventButtonPressed);
}

void GameButton::gameButtonDown() {
    if (!m_disabled) GotoAndPlay("down");
}

void GameButton::gameButtonOver() {
    BeginHover();
    ShowIfPresent(m_hint, true);
    Perform(eventButtonHover);
    if (m_disabled) return;
    GotoAndPlay("hover");
    PlayEnterSound();
}

void GameButton::gameButtonOut() {
    EndHover();
    DismissTooltip();
    ShowIfPresent(m_hint, false);
    Perform(eventButtonOut);
    if (!m_disabled) GotoAndPlay("idle");
}

}  // namespace marrowick
