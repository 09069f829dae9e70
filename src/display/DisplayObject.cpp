/*
 * Holds what containers and leaves share: placement, bounds, pointer listeners and stage notices.
 * Setters for scale and rotation rebuild a cached matrix, which bounds and drawing then use.
 * Questions about the stage climb the chain of parents.
 */
#include "display/DisplayObject.h"

#include <cmath>

#include "display/Container.h"
#include "platform/GameRun.h"

namespace marrowick {

DisplayObject* DisplayObject::ParentObject() const { return m_parent; }

void DisplayObject::RemoveFromParent() {
    if (m_parent) m_parent->RemoveChild(*this);
}

// An object is inside itself. Given null, the climb ends at the root with false.
bool DisplayObject::IsInside(const DisplayObject* object) const {
    return this == object || (m_parent && m_parent->IsInside(object));
}

void DisplayObject::Place(const ChildDefinition& placement) {
    m_name = placement.name;
    m_position = placement.position;
    m_scale = placement.scale;
    m_rotation = placement.rotation;
    UpdateMatrix();
    SetAlpha(placement.alpha);
    SetColoring(placement.color);
    SetVisible(placement.visible);
    SetInteractive(placement.mouse);
}

void DisplayObject::SetScale(double x, double y) {
    m_scale = {x, y};
    UpdateMatrix();
}

void DisplayObject::SetRotation(double degrees) {
    // Larger angles are brought into -180 to 180, so 270 becomes -90.
    m_rotation = std::abs(degrees) <= 180 ? degrees : std::remainder(degrees, 360);
    UpdateMatrix();
}

void DisplayObject::UpdateMatrix() {
    m_matrix = Matrix::Linear(m_scale.x, m_scale.y, m_rotation);
    m_magnification = static_cast<float>(std::max(std::abs(m_scale.x), std::abs(m_scale.y)));
    // The matrix was just rebuilt from scale and rotation alone, so the position is put in again.
    MoveTo(m_position);
}

void DisplayObject::SetWidth(double width) {
    const double natural = LocalBounds().value_or(Rect{}).width;
    // The natural width excludes this object's own scale, whose sign is kept so that a mirrored
    // object stays mirrored: 100 over a natural 50 turns -1 into -2. Without a natural width the
    // scale stays as it is.
    if (natural > 0) SetScaleX(std::copysign(width / natural, m_scale.x));
}

void DisplayObject::SetHeight(double height) {
    const double natural = LocalBounds().value_or(Rect{}).height;
    if (natural > 0) SetScaleY(std::copysign(height / natural, m_scale.y));
}

Rect DisplayObject::Bounds() const { return LocalMatrix().Apply(LocalBounds().value_or(Rect{})); }

Rect DisplayObject::StageBounds() const { return StageMatrix().Apply(LocalBounds().value_or(Rect{})); }

Matrix DisplayObject::StageMatrix() const { return m_parent ? m_parent->StageMatrix() * LocalMatrix() : LocalMatrix(); }

// Being on the stage is asked only of the topmost object; below it, each ancestor must be visible
// and in frame.
bool DisplayObject::Shown() const { return m_visible && InFrame() && (m_parent ? m_parent->Shown() : m_onStage); }

void DisplayObject::SetColoring(const ColorTransform& color) {
    m_color = color;
    // Kept as a flag so that drawing can skip the colour arithmetic for a plain object.
    m_colored = color != ColorTransform{};
}

void DisplayObject::Listen(const Mortal& owner, std::function<void(const PointerEvent&)> handler) {
    if (!m_pointer) m_pointer = std::make_unique<Signal<const PointerEvent&>>();
    m_pointer->Connect(owner, std::move(handler));
}

void DisplayObject::Off(const Mortal& owner) {
    if (m_pointer) m_pointer->Disconnect(owner);
}

void DisplayObject::Notify(const PointerEvent& event) {
    if (m_pointer) m_pointer->Emit(event);
}

void DisplayObject::EveryFrame(std::function<void()> callback) {
    GameRun::Current().frame.Connect(*this, std::move(callback));
}

void DisplayObject::StopEveryFrame() { GameRun::Current().frame.Disconnect(*this); }

DisplayObject* DisplayObject::HitContents(Vector2 point) {
    return m_mouseEnabled && LocalBounds().value_or(Rect{}).Contains(point) ? this : nullptr;
}

void DisplayObject::SetOnStage(bool onStage) {
    m_onStage = onStage;
    if (!onStage) return RemovedFromStage();
    // The first-time notice comes once in the object's life, before the ordinary one; adding it
    // again later gives only the latter.
    if (!std::exchange(m_hasBeenOnStage, true)) FirstAddedToStage();
    AddedToStage();
}

}  // namespace marrowick
