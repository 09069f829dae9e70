// The one tooltip panel, and what can fill it. On the web edition a tooltip comes after half a second under the
// pointer; on the mobile edition it comes with a tap.
#pragma once

#include <string>

#include "display/Clip.h"
#include "display/Sprite.h"
#include "display/TextField.h"
#include "platform/GameRun.h"

namespace marrowick {

class DescriptionWindow : public Clip {
public:
    explicit DescriptionWindow(const Blueprint& blueprint);

    // The panel grows and shrinks with its text.
    void SetDescription(std::string_view title, std::string_view text);
    // Shows the panel beside the control, above all its own siblings.
    void SetupPosition(DisplayObject& control);
    DisplayObject* GetFocusedObject() const { return m_focusedObject; }
    void ResetFocusedObject() { m_focusedObject = nullptr; }
    // Hides the panel and forgets its control.
    void Dismiss();

private:
    Sprite& m_sheet = Child<Sprite>("sheet");
    TextField& m_title = Child<TextField>("txtTitle");
    TextField& m_description = Child<TextField>("txtDescription");
    Ref<DisplayObject> m_focusedObject;
};

// The base of the controls that can carry a tooltip.
class TooltipSource : public Clip {
public:
    using Clip::Clip;

    virtual std::string GetDescriptionWindowTitle() const = 0;
    virtual std::string GetDescriptionWindowText() const = 0;

    // Set by the battle screen.
    static inline RunStatic<Ref<DescriptionWindow>> m_descriptionWindow;

protected:
    // From now on, half a second between BeginHover and EndHover shows the tooltip.
    void TimeHovers();
    void BeginHover();
    // Whether the hover had shown the tooltip.
    bool EndHover();
    // Shows the tooltip, and keeps the tap from doing anything else.
    void ShowTooltipForTap();
    bool ShowsTooltip() const;
    static void DismissTooltip();

private:
    void ShowTooltip();

    Stopwatch m_sinceLastFrame;
    double m_timer = 0;
    bool m_focused = false;
    bool m_displayed = false;
};

// A picture that does nothing but carry a tooltip.
class DescriptionObject : public TooltipSource {
public:
    explicit DescriptionObject(const Blueprint& blueprint);

    std::string GetDescriptionWindowTitle() const override { return textTitle; }
    std::string GetDescriptionWindowText() const override { return textDescription; }

    std::string textTitle{Property("textTitle")};
    std::string textDescription{Property("textDescription")};
    DisplayObject* const lock = FindChild<DisplayObject>("lock");  // null where the art has none
};

}  // namespace marrowick
