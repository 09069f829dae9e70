// Anything on the stage. Positions are in the parent's units, rotations in degrees clockwise.
//
// Lifetime: a parent owns its children, and an object that is removed lives until the current tick or event is over.
// Hold a plain reference to a child of your own layout, and a Ref or a Guarded callback for anything else.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "display/Definitions.h"
#include "platform/Signal.h"

namespace marrowick {

class Container;
class DisplayObject;
class Painter;
struct DrawState;

enum class Pointer {
    // These bubble from the target up to the stage, along a path fixed before the first handler runs.
    Down,
    Up,
    Click,
    Move,
    // These are given to each object that the pointer enters or leaves, its descendants counting as part of it.
    Enter,
    Leave,
};

struct PointerEvent {
    Pointer type;
    DisplayObject& target;  // the innermost container that caught the pointer
    Vector2 position;       // on the stage
};

class DisplayObject : public Mortal {
public:
    virtual ~DisplayObject() = default;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    Container* Parent() const { return m_parent; }
    bool OnStage() const { return m_onStage; }
    void RemoveFromParent();
    // Whether that is this object or one of its ancestors.
    bool IsInside(const DisplayObject* object) const;

    // The nearest ancestor of that class, or null.
    template <class T>
    T* Ancestor() const {
        for (DisplayObject* object = ParentObject(); object; object = object->ParentObject()) {
            if (auto* found = dynamic_cast<T*>(object)) return found;
        }
        return nullptr;
    }

    double X() const { return m_position.x; }
    double Y() const { return m_position.y; }
    Vector2 Position() const { return m_position; }
    void SetX(double x) { MoveTo({x, Y()}); }
    void SetY(double y) { MoveTo({X(), y}); }
    void MoveTo(Vector2 position) {
        m_position = position;
        m_matrix.tx = static_cast<float>(position.x);
        m_matrix.ty = static_cast<float>(position.y);
    }

    double ScaleX() const { return m_scale.x; }
    double ScaleY() const { return m_scale.y; }
    void SetScaleX(double scale) { SetScale(scale, ScaleY()); }
    void SetScaleY(double scale) { SetScale(ScaleX(), scale); }
    void SetScale(double scale) { SetScale(scale, scale); }
    void SetScale(double x, double y);
    double Rotation() const { return m_rotation; }
    void SetRotation(double degrees);
    // Its place, turn and scale in its parent, leaving out what a timeline does to it.
    const Matrix& Transform() const { return m_matrix; }

    // The size in the parent's space, hidden or not. Setting one scales the object, also up from 0.
    double Width() const { return Bounds().width; }
    double Height() const { return Bounds().height; }
    void SetWidth(double width);
    void SetHeight(double height);
    Rect Bounds() const;  // in the parent's space
    Rect StageBounds() const;

    // These include what timelines are doing to the object and its ancestors.
    Vector2 LocalToStage(Vector2 point) const { return StageMatrix().Apply(point); }
    Vector2 StageToLocal(Vector2 point) const { return StageMatrix().Unapply(point); }
    Vector2 StagePosition() const { return LocalToStage({}); }

    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    // On the stage, with neither itself nor an ancestor hidden by code or taken out by a timeline.
    bool Shown() const;
    double Alpha() const { return m_alpha; }
    void SetAlpha(double alpha) { m_alpha = static_cast<float>(alpha); }
    const ColorTransform& Coloring() const { return m_color; }
    void SetColoring(const ColorTransform& color);

    // A marker for the game's own use. It blocks nothing.
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    // With its own flag off an object is never a target; with its children's off, it is the target in their place.
    // With both off the pointer goes through to whatever lies beneath.
    bool MouseEnabled() const { return m_mouseEnabled; }
    bool MouseChildren() const { return m_mouseChildren; }
    void SetMouseEnabled(bool enabled) { m_mouseEnabled = enabled; }
    void SetMouseChildren(bool enabled) { m_mouseChildren = enabled; }
    void SetInteractive(bool interactive) { m_mouseEnabled = m_mouseChildren = interactive; }
    void SetHandCursor(bool hand) { m_handCursor = hand; }

    // Listens for as long as `owner` lives. The handler takes a PointerEvent or nothing.
    template <class Handler>
    void On(Pointer type, const Mortal& owner, Handler handler) {
        Listen(owner, [type, handler = std::move(handler)](const PointerEvent& event) {
            if (event.type != type) return;
            if constexpr (std::is_invocable_v<Handler>) {
                handler();
            } else {
                handler(event);
            }
        });
    }
    template <class Handler>
    void On(Pointer type, Handler handler) {
        On(type, *this, std::move(handler));
    }
    // Removes that owner's pointer handlers from this object.
    void Off(const Mortal& owner);

    // Calls back in every displayed frame, on the stage or off it, paused or not, for as long as this object lives.
    void EveryFrame(std::function<void()> callback);
    void StopEveryFrame();

protected:
    // Every descendant of what arrives or leaves is told, parents first.
    virtual void FirstAddedToStage() {}
    virtual void AddedToStage() {}
    virtual void RemovedFromStage() {}
    // While this object has the stage's focus. Codes are those of a browser's keyCode.
    virtual void KeyChanged(int /*code*/, bool /*down*/) {}

    // Nothing for an object without contents.
    virtual std::optional<Rect> LocalBounds() const = 0;
    virtual void DrawContents(Painter& painter, const DrawState& state) = 0;

    void Place(const ChildDefinition& placement);
    // Null when no timeline animates the object.
    const Pose* CurrentPose() const { return m_poses ? *m_poses + m_track : nullptr; }

private:
    friend class Clip;
    friend class Container;
    friend class Stage;

    DisplayObject* ParentObject() const;
    bool InFrame() const { return !m_poses || CurrentPose()->visible; }
    // A pose turns and scales inside the object's own transform, and moves in the parent's space.
    Matrix LocalMatrix() const {
        if (!m_poses) return m_matrix;
        const Matrix& pose = CurrentPose()->matrix;
        Matrix both = m_matrix * pose;
        both.tx = m_matrix.tx + pose.tx;
        both.ty = m_matrix.ty + pose.ty;
        return both;
    }
    Matrix StageMatrix() const;
    void UpdateMatrix();
    void Listen(const Mortal& owner, std::function<void(const PointerEvent&)> handler);
    void Notify(const PointerEvent& event);
    // The object under a point of its own space.
    virtual DisplayObject* HitContents(Vector2 point);
    virtual void SetOnStage(bool onStage);

    // What every frame reads comes first.
    Matrix m_matrix;
    const Pose* const* m_poses = nullptr;  // where the clip that animates it keeps those of its current frame
    int m_track = 0;                       // which of them is this object's
    float m_alpha = 1;
    float m_magnification = 1;
    bool m_visible = true;
    bool m_colored = false;
    bool m_isContainer = false;
    bool m_isMask = false;
    bool m_mouseEnabled = true;
    bool m_mouseChildren = true;
    bool m_handCursor = false;
    bool m_enabled = true;
    bool m_onStage = false;
    bool m_hasBeenOnStage = false;

    ColorTransform m_color;
    Vector2 m_position;
    Vector2 m_scale{1, 1};
    double m_rotation = 0;
    Container* m_parent = nullptr;
    std::string m_name;
    std::unique_ptr<Signal<const PointerEvent&>> m_pointer;
};

}  // namespace marrowick
