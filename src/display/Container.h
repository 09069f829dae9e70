// A display object made of others, listed from back to front.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "display/DisplayObject.h"

namespace marrowick {

class Clip;
class Shape;

class Container : public DisplayObject {
public:
    Container() { m_isContainer = true; }
    ~Container() override;

    // Takes the child from its old parent, if any, and puts it on top.
    template <class T>
    T& AddChild(std::shared_ptr<T> child) {
        T& added = *child;
        AddChildAt(std::move(child), m_children.size());
        return added;
    }
    void AddChildAt(std::shared_ptr<DisplayObject> child, size_t index);
    // Does nothing with an object that is not a child.
    void RemoveChild(DisplayObject& child);
    void RemoveChildren();
    void BringToFront(DisplayObject& child);
    // Lower on the screen is nearer. Children of equal height keep their order.
    void SortChildrenByY();

    std::span<const std::shared_ptr<DisplayObject>> Children() const { return m_children; }

    // The descendant of that name, nearest first; "panel/btnOk" looks for one name below the other. Null when there
    // is none, or it is of another class.
    template <class T = Clip>
    T* FindChild(std::string_view path) const {
        return dynamic_cast<T*>(FindDescendant(path));
    }
    // For a child that the layout must have: the program ends, naming it, when it is missing.
    template <class T = Clip>
    T& Child(std::string_view path) const {
        T* child = FindChild<T>(path);
        if (!child) FailOverChild(path);
        return *child;
    }

    // Cuts the contents, and what they catch, to a shape that stands anywhere on the stage and is no longer drawn.
    void SetMask(Shape& mask);

    // Until AdmitAll, the pointer goes through everything in here but that descendant; through all of it, given null.
    void AdmitOnly(const DisplayObject* descendant) { m_admitted = descendant; }
    void AdmitAll() { m_admitted.reset(); }

protected:
    std::optional<Rect> LocalBounds() const override;
    void DrawContents(Painter& painter, const DrawState& state) override;
    // What to call this object in a message.
    virtual std::string_view Description() const { return Name(); }

private:
    friend class Clip;
    friend class Stage;

    using ChildList = std::vector<std::shared_ptr<DisplayObject>>;

    ChildList::iterator Locate(const DisplayObject& child);
    DisplayObject* FindDescendant(std::string_view path) const;
    DisplayObject* FindAtDepth(std::string_view name, int depth, bool& goesDeeper) const;
    [[noreturn]] void FailOverChild(std::string_view path) const;
    void DrawChildren(Painter& painter, const DrawState& state);
    DisplayObject* HitContents(Vector2 point) override;
    void SetOnStage(bool onStage) override;

    ChildList m_children;
    Ref<DisplayObject> m_mask;
    std::optional<const DisplayObject*> m_admitted;  // only ever compared
};

}  // namespace marrowick
