/*
 * Maps the stage to the screen, tracks what lies under the pointer and runs the two halves of a
 * frame, advancing and drawing. Pointer moves, presses and releases all pass through UpdateHover
 * first, which keeps the path from the innermost object up to the stage. Presses, clicks and the
 * pointer's look are then worked out from that path.
 */
#include "display/Stage.h"

#include <algorithm>
#include <cmath>

#include "display/Painter.h"
#include "display/Picture.h"
#include "platform/GameRun.h"

namespace marrowick {
namespace {

constexpr size_t kUsualDepth = 16;  // of the tree: what comes under a resting pointer should not allocate

Stage* currentStage = nullptr;

bool Holds(const std::vector<Ref<DisplayObject>>& path, const DisplayObject* object) {
    return std::find(path.begin(), path.end(), object) != path.end();
}

}  // namespace

Stage::Stage(const Library& library, bool fillBands)
    : m_library(library),
      m_fillBands(fillBands),
      m_painter(std::make_unique<Painter>()),
      m_pictures(std::make_unique<PictureAtlas>()) {
    currentStage = this;
    m_onStage = true;
    m_list.pictures = &m_pictures->texture;
    m_hovered.reserve(kUsualDepth);
    m_wasHovered.reserve(kUsualDepth);
    SetScreen(kWidth, kHeight);
}

Stage::~Stage() {
    // While the stage is still whole, for the sake of the objects' destructors.
    RemoveChildren();
    GameRun::Current().Settle();
    // Cleared last, so that Current still answers during the two steps above.
    currentStage = nullptr;
}

Stage& Stage::Current() { return *currentStage; }

void Stage::SetScreen(int width, int height) {
    // Ignoring an unchanged size means that `resized` is emitted only for a real change.
    if (width <= 0 || height <= 0 || (width == m_list.screenWidth && height == m_list.screenHeight)) return;
    // The tighter axis sets the scale: 1920 × 1080 gives min(1.875, 1.40625) = 1.40625. The
    // picture is then 1440 wide with 240 pixels free on each side, or all 1920 with filled bands.
    const double scale = std::min(static_cast<double>(width) / kWidth, static_cast<double>(height) / kHeight);
    const double shownWidth = std::min<double>(width, std::round((m_fillBands ? kWidest : kWidth) * scale));
    const double shownHeight = std::round(kHeight * scale);
    m_list.screenWidth = width;
    m_list.screenHeight = height;
    m_list.picture = {std::floor((width - shownWidth) / 2), std::floor((height - shownHeight) / 2), shownWidth,
                      shownHeight};
    m_view = Matrix::Linear(scale, scale, 0);
    // Centres the 1024 units rather than the picture's left edge, so the bands get negative x on
    // the left: in the example above, stage x 0 is at pixel 240 either way.
    m_view.tx = static_cast<float>(m_list.picture.Centre().x - kWidth * scale / 2);
    m_view.ty = static_cast<float>(m_list.picture.y);
    resized.Emit();
}

void Stage::ShowPointer(bool show) {
    m_pointerShown = show;
    UpdatePointerLook();
}

void Stage::UpdatePointerLook() {
    const bool hand =
        std::any_of(m_hovered.begin(), m_hovered.end(), [](const auto& o) { return o && o->m_handCursor; });
    const PointerLook look = !m_pointerShown ? PointerLook::Hidden : hand ? PointerLook::Hand : PointerLook::Arrow;
    // The host is told only when the look changes.
    if (std::exchange(m_pointerLook, look) != look) CurrentHost().device.SetPointerLook(look);
}

void Stage::SetFocus(DisplayObject* focus) {
    if (m_focus != focus) m_focus = focus;
}

void Stage::ChangeKey(int code, bool down) {
    // A focus that has left the stage is kept but hears no keys until it is back.
    if (m_focus && m_focus->OnStage()) m_focus->KeyChanged(code, down);
}

DisplayObject& Stage::ObjectAt(Vector2 point) {
    // A point on the border outside the picture reaches the stage itself, even if an object
    // extends there.
    DisplayObject* hit = m_list.picture.Contains(ToScreen(point)) ? HitContents(point) : nullptr;
    return hit ? *hit : *this;
}

void Stage::Trace(DisplayObject* target, Path& path) {
    path.clear();
    for (DisplayObject* object = target; object; object = object->Parent()) path.emplace_back(object);
}

void Stage::Bubble(Pointer type, DisplayObject& target) {
    // The path is fixed before the first listener runs, so one that moves objects in the tree does
    // not change who is told.
    Path path;
    Trace(&target, path);
    for (const auto& object : path) object->Notify({type, target, m_pointerPosition});
}

void Stage::UpdateHover() {
    DisplayObject* target = m_pointerPresent ? &ObjectAt(m_pointerPosition) : nullptr;
    // Nothing to do while the innermost object is the same, or while there is still no pointer.
    if (target ? !m_hovered.empty() && m_hovered.front() == target : m_hovered.empty()) return;

    // Swapping keeps the storage of both paths, so that hovering rarely allocates.
    m_wasHovered.swap(m_hovered);
    Trace(target, m_hovered);
    // Leave goes from the inside out and Enter from the outside in. Objects on both paths hear
    // neither: going from one button to another in the same panel tells the buttons, not the
    // panel.
    for (const auto& object : m_wasHovered) {
        if (object && !Holds(m_hovered, object)) object->Notify({Pointer::Leave, *object, m_pointerPosition});
    }
    for (auto object = m_hovered.rbegin(); object != m_hovered.rend(); ++object) {
        if (!Holds(m_wasHovered, *object)) (*object)->Notify({Pointer::Enter, **object, m_pointerPosition});
    }
    UpdatePointerLook();
}

void Stage::MovePointer(Vector2 point) {
    // Reads the presence before it is set below, so a pointer that has just arrived causes Enter
    // but no Move.
    const bool moved = std::exchange(m_pointerPosition, point) != point && m_pointerPresent;
    m_pointerPresent = true;
    UpdateHover();
    if (moved) Bubble(Pointer::Move, *m_hovered.front());
}

void Stage::PressPointer(Vector2 point) {
    MovePointer(point);
    // Copied before the listeners run, for ReleasePointer to compare with.
    m_pressed = m_hovered;
    Bubble(Pointer::Down, *m_hovered.front());
}

void Stage::ReleasePointer(Vector2 point) {
    MovePointer(point);
    // The first match is the innermost. Press one button and release on another in the same panel,
    // and the panel gets the click. After CancelPress the pressed path is empty, so there is none.
    const auto common =
        std::find_if(m_hovered.begin(), m_hovered.end(), [this](const auto& o) { return Holds(m_pressed, o); });
    DisplayObject* clicked = common == m_hovered.end() ? nullptr : common->Get();
    // Cleared before Up is sent, so that a listener calling CancelPress then finds no press to
    // end.
    m_pressed.clear();
    Bubble(Pointer::Up, *m_hovered.front());
    if (clicked) Bubble(Pointer::Click, *clicked);
}

void Stage::CancelPress() {
    if (m_pressed.empty()) return;
    m_pressed.clear();
    // Up starts at the stage, so the object that was pressed is not told of it here.
    Bubble(Pointer::Up, *this);
}

void Stage::RemovePointer() {
    m_pointerPresent = false;
    UpdateHover();
}

void Stage::AdvanceFrame() {
    m_timelines.Advance();
    GameRun::Current().frame.Emit();
    // Comes last, so that an object that moved under a resting pointer gets its Enter or Leave in
    // the same frame.
    UpdateHover();
}

const DrawList& Stage::Draw() {
    const Paint plain({}, 1);
    const auto paint = [&] {
        m_painter->Begin(m_view);
        // The view only scales and shifts, so its `a` is the number of pixels to a unit.
        DrawContents(*m_painter, {m_view, m_view.a, &plain});
    };
    GlyphAtlas& glyphs = m_painter->Glyphs();
    if (glyphs.Generation() == 0) glyphs.Clear();
    paint();
    // Clearing the glyphs invalidates what the first pass placed, so the whole frame is painted
    // again, and Begin discards the old quads. This happens once at most, even if the second pass
    // overflows too.
    if (glyphs.Overflowed()) {
        glyphs.Clear();
        paint();
    }
    m_painter->Finish(m_list);
    return m_list;
}

}  // namespace marrowick
