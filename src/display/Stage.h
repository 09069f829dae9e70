// The root of the display tree: 1024 × 768 units, scaled to fit the screen. It advances the timelines, turns input
// into events and yields the frame's draw list. There is one stage in a run.
#pragma once

#include <memory>
#include <vector>

#include "display/Container.h"
#include "display/DrawList.h"
#include "display/Timelines.h"
#include "platform/Host.h"

namespace marrowick {

class Library;
struct PictureAtlas;

class Stage : public Container {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;
    static constexpr int kWidest = 1792;  // with the bands of a 21:9 screen

    enum class Quality { Low, High };

    // `fillBands` lets the picture reach beyond the stage's sides on a wide screen.
    Stage(const Library& library, bool fillBands);
    ~Stage() override;

    static Stage& Current();
    const Library& Assets() const { return m_library; }
    PictureAtlas& Pictures() { return *m_pictures; }
    Timelines& GetTimelines() { return m_timelines; }

    void SetScreen(int width, int height);
    // The pixels that the game fills: the whole screen, less any border.
    Vector2 ScreenSize() const { return {m_list.picture.width, m_list.picture.height}; }
    Vector2 FromScreen(Vector2 pixel) const { return m_view.Unapply(pixel); }
    Vector2 ToScreen(Vector2 point) const { return m_view.Apply(point); }

    // Where the pointer is or last was.
    Vector2 PointerPosition() const { return m_pointerPosition; }
    // False before a mouse has entered, after it has left, and while no finger is down.
    bool PointerPresent() const { return m_pointerPresent; }
    // The system's pointer.
    void ShowPointer(bool show);
    bool PointerShown() const { return m_pointerShown; }
    // The object that is told of keys.
    void SetFocus(DisplayObject* focus);
    // The innermost container that a click at that point would reach: the stage itself at the least.
    DisplayObject& ObjectAt(Vector2 point);

    // Input, in stage units. A click goes to the innermost object under both the press and the release.
    void MovePointer(Vector2 point);
    void PressPointer(Vector2 point);
    void ReleasePointer(Vector2 point);
    // Ends a press without a click, as when a second finger comes down.
    void CancelPress();
    void RemovePointer();
    void ChangeKey(int code, bool down);

    // One displayed frame: the timelines, the run's frame notice, then hover for what has moved under the pointer.
    void AdvanceFrame();
    // Valid until the next call.
    const DrawList& Draw();

    int frameRate = 30;
    Quality quality = Quality::High;  // a wish that a host may honour by drawing fewer pixels
    Signal<double, Vector2> zoomed;   // a pinch: the change of scale, and its centre
    Signal<> resized;

private:
    using Path = std::vector<Ref<DisplayObject>>;  // from a target up to the stage

    static void Trace(DisplayObject* target, Path& path);
    void Bubble(Pointer type, DisplayObject& target);
    void UpdateHover();
    void UpdatePointerLook();

    const Library& m_library;
    const bool m_fillBands;
    Matrix m_view;
    DrawList m_list;
    std::unique_ptr<Painter> m_painter;
    std::unique_ptr<PictureAtlas> m_pictures;
    Timelines m_timelines;

    Vector2 m_pointerPosition{-kWidest, -kWidest};
    bool m_pointerPresent = false;
    bool m_pointerShown = true;
    PointerLook m_pointerLook = PointerLook::Arrow;
    Path m_hovered;
    Path m_wasHovered;
    Path m_pressed;
    Ref<DisplayObject> m_focus;
};

}  // namespace marrowick
