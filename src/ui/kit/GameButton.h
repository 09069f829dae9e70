// The button of every screen. Its art has the labels "idle", "hover", "down", "click" and "disabled", and may have
// the label texts "tfText" and "tfTextDrop" and the hint "tfDescription". The layout's property m_text labels it.
#pragma once

#include <string>

#include "ui/kit/Controls.h"
#include "ui/kit/Tooltips.h"

namespace marrowick {

class GameButton : public TooltipSource {
public:
    explicit GameButton(const Blueprint& blueprint) : TooltipSource(blueprint) { Init(); }

    // Switches the tooltip on. On the mobile edition the first tap then shows it, and only a second one acts.
    void SetupForDescriptionWindow();
    void SetText(std::string_view text);
    std::string GetDescriptionWindowTitle() const override { return m_title; }
    std::string GetDescriptionWindowText() const override { return m_description; }
    void Disable(bool disabled);
    bool IsDisabled() const { return m_disabled; }

    Action eventButtonPressed;
    Action eventButtonHover;
    Action eventButtonOut;
    Action eventButtonDisabledPressed;

protected:
    void FirstAddedToStage() override { UseInspectables(); }

    std::string m_title;
    std::string m_description;

private:
    void Init();
    void UseInspectables();
    void gameButtonClick();
    void gameButtonDown();
    void gameButtonOver();
    void gameButtonOut();

    DisplayObject* const m_hint = FindChild<DisplayObject>("tfDescription");
    std::string m_text{Property("m_text")};
    bool m_disabled = false;
    bool m_descriptionObject = false;
};

}  // namespace marrowick
