/*
 * Keeps a shared list of children in drawing order and hands drawing, hit testing and stage
 * notices down through it. Drawing runs from the first child to the last, multiplying matrices and
 * paint on the way down; hit testing runs from the last to the first, taking the point back
 * through each child's matrix. The list and a child's m_parent change together, in AddChildAt and
 * RemoveChild.
 */
#include "display/Container.h"

#include <algorithm>

#include "display/Painter.h"
#include "display/Shape.h"
#include "platform/Format.h"
#include "platform/GameRun.h"

namespace marrowick {

// A child that is also held elsewhere outlives this object and must not point back to it.
Container::~Container() {
    for (const auto& child : m_children) child->m_parent = nullptr;
}

Container::ChildList::iterator Container::Locate(const DisplayObject& child) {
    return std::find_if(m_children.begin(), m_children.end(), [&](const auto& other) { return other.get() == &child; });
}

// Removal comes before the index is clamped, because a child already in this list shortens it: one
// of three, added again at index 3, lands at 2, the end. The stage notice comes last, when parent
// and place are set.
void Container::AddChildAt(std::shared_ptr<DisplayObject> child, size_t index) {
    DisplayObject& added = *child;
    added.RemoveFromParent();
    added.m_parent = this;
    m_children.insert(m_children.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_children.size())),
                      std::move(child));
    if (m_onStage) added.SetOnStage(true);
}

void Container::RemoveChild(DisplayObject& child) {
    if (child.m_parent != this) return;
    const auto place = Locate(child);
    // Ownership is handed over before the slot is erased, because the lines below still use the
    // child.
    GameRun::Current().KeepUntilSettled(std::move(*place));
    m_children.erase(place);
    child.m_parent = nullptr;
    if (child.m_onStage) child.SetOnStage(false);
}

void Container::RemoveChildren() {
    while (!m_children.empty()) RemoveChild(*m_children.back());
}

void Container::BringToFront(DisplayObject& child) {
    const auto place = Locate(child);
    if (place != m_children.end()) std::rotate(place, place + 1, m_children.end());
}

// An insertion sort: the order has hardly changed since the last time, and it needs no memory.
void Container::SortChildrenByY() {
    for (size_t i = 1; i < m_children.size(); ++i) {
        for (size_t j = i; j > 0 && m_children[j]->Y() < m_children[j - 1]->Y(); --j) {
            std::swap(m_children[j], m_children[j - 1]);
        }
    }
}

DisplayObject* Container::FindDescendant(std::string_view path) const {
    const size_t slash = path.find('/');
    DisplayObject* found = nullptr;
    bool goesDeeper = true;
    // Each pass searches one level deeper, so a shallow match wins over a deep one listed earlier.
    // The flag is cleared for each pass and set again only if the level just searched has a
    // container; otherwise the search ends.
    for (int depth = 0; !found && std::exchange(goesDeeper, false); ++depth) {
        found = FindAtDepth(path.substr(0, slash), depth, goesDeeper);
    }
    if (!found || slash == std::string_view::npos) return found;
    // The rest of the path is sought below this first match alone, not below others of the same
    // name.
    return found->m_isContainer ? static_cast<Container*>(found)->FindDescendant(path.substr(slash + 1)) : nullptr;
}

DisplayObject* Container::FindAtDepth(std::string_view name, int depth, bool& goesDeeper) const {
    for (const auto& child : m_children) {
        if (depth == 0) {
            if (child->m_name == name) return child.get();
            goesDeeper |= child->m_isContainer;
        } else if (child->m_isContainer) {
            if (auto* found = static_cast<Container&>(*child).FindAtDepth(name, depth - 1, goesDeeper)) return found;
        }
    }
    return nullptr;
}

void Container::FailOverChild(std::string_view path) const {
    Fail(Format("{} of {} {}", path, Description(), FindDescendant(path) ? "is of the wrong class" : "is missing"));
}

void Container::SetMask(Shape& mask) {
    m_mask = &mask;
    m_mask->m_isMask = true;
}

std::optional<Rect> Container::LocalBounds() const {
    std::optional<Rect> bounds;
    for (const auto& child : m_children) {
        const std::optional<Rect> own = child->InFrame() ? child->LocalBounds() : std::nullopt;
        if (!own) continue;
        const Rect placed = child->LocalMatrix().Apply(*own);
        bounds = bounds ? bounds->Union(placed) : placed;
    }
    return bounds;
}

void Container::DrawContents(Painter& painter, const DrawState& state) {
    DisplayObject* mask = m_mask;
    if (!mask) return DrawChildren(painter, state);

    // The mask may hang elsewhere in the tree, so its matrix is taken from the stage and not from
    // the state given here.
    const DrawState maskState{painter.View() * mask->StageMatrix(), state.magnification, state.paint};
    painter.BeginBatch(Batch::Kind::PushMask);
    mask->DrawContents(painter, maskState);
    painter.BeginBatch(Batch::Kind::Draw);
    DrawChildren(painter, state);
    painter.BeginBatch(Batch::Kind::PopMask);
    // Drawn again with the same state, so that the pop covers exactly what the push did.
    mask->DrawContents(painter, maskState);
    painter.BeginBatch(Batch::Kind::Draw);
}

void Container::DrawChildren(Painter& painter, const DrawState& state) {
    static constexpr Pose kAtRest;
    for (const auto& owned : m_children) {
        DisplayObject& child = *owned;
        const Pose& pose = child.m_poses ? *child.CurrentPose() : kAtRest;
        const float alpha = child.m_alpha * pose.alpha;
        if (!child.m_visible || !pose.visible || child.m_isMask || alpha <= 0) continue;

        DrawState inner{state.matrix * child.LocalMatrix(), state.magnification * child.m_magnification, state.paint};
        if (child.m_colored || pose.brightness != 0) {
            const Paint paint(state.paint->color * ColorTransform::Brightness(pose.brightness) * child.m_color,
                              state.paint->alpha * alpha);
            // The state holds only a pointer, so the paint must live until DrawContents returns;
            // hence each branch draws for itself.
            inner.paint = &paint;
            child.DrawContents(painter, inner);
        } else if (alpha != 1) {
            const Paint paint = state.paint->Faded(alpha);
            inner.paint = &paint;
            child.DrawContents(painter, inner);
        } else {
            child.DrawContents(painter, inner);
        }
    }
}

DisplayObject* Container::HitContents(Vector2 point) {
    // The mask counts here by its bounding rectangle on the stage, not by its outline.
    if (m_mask && !m_mask->StageBounds().Contains(LocalToStage(point))) return nullptr;
    for (auto owned = m_children.rbegin(); owned != m_children.rend(); ++owned) {
        DisplayObject& child = **owned;
        const bool catches = child.m_mouseEnabled || child.m_mouseChildren;
        if (!catches || !child.m_visible || child.m_isMask || !child.InFrame()) continue;
        DisplayObject* hit = child.HitContents(child.LocalMatrix().Unapply(point));
        if (!hit || (m_admitted && !hit->IsInside(*m_admitted))) continue;
        // Sprites, shapes and texts are never targets: they are what their container catches the pointer with.
        if (hit->m_isContainer && m_mouseChildren) return hit;
        // A sprite hit inside a button makes the button return itself, and the button's parent
        // then passes it on if m_mouseChildren is set. With neither flag applying, the search goes
        // on to the children behind.
        if (m_mouseEnabled) return this;
    }
    return nullptr;
}

void Container::SetOnStage(bool onStage) {
    DisplayObject::SetOnStage(onStage);
    // By index, because a notice may add and remove children.
    for (size_t i = 0; i < m_children.size(); ++i) {
        // Compares with the member, not the argument, since a notice may have changed it; children
        // added by a notice already match and are not told twice.
        if (m_children[i]->m_onStage != m_onStage) m_children[i]->SetOnStage(m_onStage);
    }
}

}  // namespace marrowick
