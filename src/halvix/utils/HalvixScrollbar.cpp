/*
 * Keeps a bar and a container of rows moving together. setup derives the range of each from the
 * visible height and the number of rows. A press records what was gripped and where things stood;
 * moves then drag the rows or the bar from there, while a held track is handled frame by frame.
 * Both scrolling methods clamp the part they are given and place the other in proportion.
 */
#include "halvix/utils/HalvixScrollbar.h"

#include "display/Stage.h"
#include "halvix/HalvixAPI.h"
#include "halvix/utils/Looks.h"

namespace marrowick::halvix {
namespace {

constexpr double kInset = 2;  // of the bar in its track
constexpr double kBarRadius = 3;
constexpr int kTrackSteps = 10;
constexpr int kDarkestPercent = 20;

// With nothing to scroll the range is 0, and the share is then 0 instead of a division by zero.
double Share(double part, double whole) { return whole > 0 ? part / whole : 0; }

}  // namespace

HalvixScrollbar::HalvixScrollbar(Container& rows, const DisplayObject& mask) {
    SetName("scrollbar");
    bar.SetName("bar");
    barContainer.MoveTo({kInset, kInset});
    barContainer.SetMouseChildren(false);
    SetHandCursor(true);
    barTint.SetAlpha(0);
    setup(rows, mask);

    barBackground.On(Pointer::Down, [this] { Press(Grip::Track); });
    barContainer.On(Pointer::Down, [this] { Press(Grip::Bar); });
    for (const Pointer crossing : {Pointer::Enter, Pointer::Leave}) {
        barContainer.On(crossing, [this, crossing] {
            if (m_grip != Grip::Bar && m_grip != Grip::Content) m_darkening = crossing == Pointer::Enter;
        });
    }
}

void HalvixScrollbar::setup(Container& rows, const DisplayObject& mask) {
    content = &rows;
    const double visible = mask.Height();
    const double whole = static_cast<double>(rows.Children().size()) * kRowHeight;
    // The bar takes the share of the track that the window takes of the rows. For 300 visible out
    // of 600 its length is 300 * 300 / 600 = 150, barMax is 300 - 150 - 4 = 146 and contentMax is
    // 300. Rows that fit get a bar of full length with no range.
    const double length = whole <= visible ? visible - 2 * kInset : visible * visible / whole;
    barMax = std::max(visible - length - 2 * kInset, 0.0);
    contentMax = std::max(whole - visible, 0.0);

    for (Shape* shape : {&m_track, &m_barFace, &barTint}) shape->Clear();
    const Rect face{0, 0, kWidth - 2 * kInset, length};
    m_track.FillRect({0, 0, kWidth, visible}, Black(0.2));
    m_barFace.FillRect(face, Color::Rgb(0xAB4400), kBarRadius);
    barTint.FillRect(face, Black(1), kBarRadius);
    bar.SetY(0);
}

void HalvixScrollbar::AddedToStage() {
    m_darkening = false;
    content->On(Pointer::Down, *this, [this] { Press(Grip::Content); });
    HalvixAPI::stage->On(Pointer::Move, *this, [this] { Drag(); });
    HalvixAPI::stage->On(Pointer::Up, *this, [this] { Release(); });
    EveryFrame([this] { Step(); });
}

void HalvixScrollbar::RemovedFromStage() {
    // A release while off the stage would go unheard, so the grip is dropped here.
    m_grip = Grip::None;
    content->Off(*this);
    HalvixAPI::stage->Off(*this);
    StopEveryFrame();
}

// Measured in barContainer, which stays still while bar and content move, so a drag does not shift
// its own reference.
double HalvixScrollbar::PointerY() const { return barContainer.StageToLocal(HalvixAPI::stage->PointerPosition()).y; }

void HalvixScrollbar::Press(Grip grip) {
    m_grip = grip;
    initialY = PointerY();
    initialBarY = bar.Y();
    initialContentY = content->Y();
    if (grip == Grip::Bar) m_darkening = true;
}

void HalvixScrollbar::Drag() {
    if (m_grip == Grip::Content) scrollContent(initialContentY + PointerY() - initialY);
    if (m_grip == Grip::Bar) scrollBar(initialBarY + PointerY() - initialY);
}

void HalvixScrollbar::Release() {
    if (m_grip == Grip::Bar || m_grip == Grip::Track) m_darkening = false;
    m_grip = Grip::None;
}

void HalvixScrollbar::Step() {
    if (m_grip == Grip::Track) {
        // A held track moves the bar by a tenth of its range each frame until the bar reaches the
        // pointer.
        const double stepIncrement = barMax / kTrackSteps;
        if (PointerY() <= bar.Y()) {
            scrollBar(bar.Y() - stepIncrement);
        } else if (PointerY() >= bar.Y() + bar.Height()) {
            scrollBar(bar.Y() + stepIncrement);
        }
    }
    // The tint changes by one percent a frame, so a full fade takes 20 frames.
    m_tintPercent = std::clamp(m_tintPercent + (m_darkening ? 1 : -1), 0, kDarkestPercent);
    barTint.SetAlpha(m_tintPercent / 100.0);
}

void HalvixScrollbar::scrollBar(double y) {
    bar.SetY(std::clamp(y, 0.0, barMax));
    content->SetY(-Share(bar.Y(), barMax) * contentMax);
}

void HalvixScrollbar::scrollContent(double y) {
    content->SetY(std::clamp(y, -contentMax, 0.0));
    bar.SetY(-Share(content->Y(), contentMax) * barMax);
}

}  // namespace marrowick::halvix
