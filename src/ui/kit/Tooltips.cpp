/*
 * Opens a description panel beside the control it explains. With a mouse, TimeHovers adds up the
 * time since BeginHover and opens the panel after kHoverSeconds; on mobile a tap does so through
 * ShowTooltipForTap. The panel remembers its control, which is how ShowsTooltip knows whose text
 * is up. Without a panel, showing and dismissing do nothing.
 */
#include "ui/kit/Tooltips.h"

#include "display/Stage.h"
#include "model/Utils.h"
#include "platform/Format.h"
#include "ui/kit/ClickFlags.h"

namespace marrowick {
namespace {

constexpr double kHoverSeconds = 0.5;
constexpr double kMargin = 16;  // between the sheet's edge and its texts

const Behaviour<DescriptionWindow> kDescriptionWindow("DescriptionWindow");
const Behaviour<DescriptionObject> kDescriptionObject("DescriptionObject");

}  // namespace

DescriptionWindow::DescriptionWindow(const Blueprint& blueprint) : Clip(blueprint) {
    SetVisible(false);
    // A finger that taps the panel away must not press a button that it hides, nor drop the selection.
    SetInteractive(Utils::IsMobile());
    On(Pointer::Click, [] { ClickFlags::mouseHandled = true; });
}

void DescriptionWindow::SetDescription(std::string_view title, std::string_view text) {
    m_title.SetMarkup(Format("<b>{}</b>", title));
    m_description.SetText(text);

    const double textWidth = m_description.Box().width;
    // Given the stage's full height first, so that the height of an earlier text plays no part in
    // the measuring, then shrunk to fit.
    m_description.SetBox(Rect::Centred(textWidth, Stage::kHeight));
    const double textHeight = m_description.TextHeight() + 1;
    m_description.SetBox(Rect::Centred(textWidth, textHeight));

    const double height = m_title.Height() + textHeight + 2 * kMargin;
    m_sheet.Resize({textWidth + 2 * kMargin, height});
    // Positions are centres, measured from the middle of the sheet. With a title 20 high and a
    // textHeight of 60, height is 112: the title sits at -30 and the text at 10, each 16 from its
    // edge of the sheet.
    m_title.SetY((m_title.Height() - height) / 2 + kMargin);
    m_description.SetY((height - textHeight) / 2 - kMargin);
}

void DescriptionWindow::SetupPosition(DisplayObject& control) {
    m_focusedObject = &control;
    const Vector2 at = control.StagePosition();
    const double apart = (Width() + control.Width()) / 2;
    // Goes to the right of the control if the panel's far edge stays on the stage, otherwise to
    // the left.
    const double x = at.x + apart + Width() / 2 < Stage::kWidth ? at.x + apart : at.x - apart;
    // Lines up the lower edges: a control 40 high at 300 and a panel 100 high give 270, and both
    // end at 320. Of the limits below, the upper edge is applied last and wins if the panel is too
    // tall.
    const double y = at.y + (control.Height() - Height()) / 2;
    // Beside a control near an edge, part of the text would be off the stage.
    MoveTo({x, std::max(std::min(y, Stage::kHeight - Height() / 2), Height() / 2)});
    Parent()->BringToFront(*this);
    SetVisible(true);
}

void DescriptionWindow::Dismiss() {
    SetVisible(false);
    // Makes ShowsTooltip false again, so the next tap on a mobile button explains once more.
    ResetFocusedObject();
}

void TooltipSource::TimeHovers() {
    EveryFrame([this] {
        if (!m_focused || m_displayed) return;
        m_timer += m_sinceLastFrame.Lap();
        m_displayed = m_timer >= kHoverSeconds;
        if (m_displayed) ShowTooltip();
    });
}

void TooltipSource::BeginHover() {
    m_focused = true;
    m_timer = 0;
    // Throws away the time since the last lap. Otherwise the first frame would count it as
    // hovering and could open the tooltip at once.
    m_sinceLastFrame.Lap();
}

bool TooltipSource::EndHover() {
    m_focused = false;
    // Tells the caller whether this hover had reached its tooltip, and resets the flag so that the
    // next hover is timed again.
    return std::exchange(m_displayed, false);
}

void TooltipSource::ShowTooltip() {
    DescriptionWindow* panel = m_descriptionWindow.Value();
    if (!panel) return;
    // The text goes first because it sets the panel's size, from which SetupPosition works out the
    // place.
    panel->SetDescription(GetDescriptionWindowTitle(), GetDescriptionWindowText());
    panel->SetupPosition(*this);
}

void TooltipSource::ShowTooltipForTap() {
    ShowTooltip();
    ClickFlags::displayObjectClicked = true;
    ClickFlags::mouseHandled = true;
}

bool TooltipSource::ShowsTooltip() const {
    const DescriptionWindow* panel = m_descriptionWindow.Value();
    return panel && panel->GetFocusedObject() == this;
}

void TooltipSource::DismissTooltip() {
    if (DescriptionWindow* panel = m_descriptionWindow.Value()) panel->Dismiss();
}

DescriptionObject::DescriptionObject(const Blueprint& blueprint) : TooltipSource(blueprint) {
    if (Utils::IsMobile()) {
        On(Pointer::Click, [this] { ShowTooltipForTap(); });
        return;
    }
    TimeHovers();
    On(Pointer::Enter, [this] { BeginHover(); });
    On(Pointer::Leave, [this] {
        if (EndHover()) DismissTooltip();
    });
}

}  // namespace marrowick
