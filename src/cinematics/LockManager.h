// The tutorial's hold on the controls: it locks a fixed set of them, frees the one that its arrow points at, and hears
// from that control when it has been clicked.
#pragma once

#include <string_view>
#include <vector>

#include "display/Clip.h"
#include "platform/GameRun.h"

namespace marrowick {

class Level;

class LockManager {
public:
    static LockManager& Instance() { return GameRun::Singleton<LockManager>(); }

    // Collects the screen's controls, and drops any focus. It neither locks nor unlocks.
    void SetOwner(Level& level);
    void LockAll(bool locked);
    // While a script plays, the HUD takes input only on the focused control, locked or not.
    void GuardHud(bool guarded);
    // Keeps the arrow on its target. A focus ends when its target is no longer shown.
    void Update(double dt);

    // With the arrow above or below. A name that is unknown, or a control that is not shown, focuses nothing.
    void FocusObject(std::string_view name);
    void FocusObjectBottom(std::string_view name);
    // Only points.
    void FocusObjectManual(DisplayObject& object) { Focus(m_focusedObject, &object, false); }
    // Leaves the focus on a slot or the palace.
    void RemoveCurrentFocus() { Focus(m_focusedObject, nullptr, false); }

    // A control, or a slot or the palace, has been clicked. If it was focused, it is locked again at once.
    void LockedObjectHandled(DisplayObject& control) { Report(m_focusedObject, control); }
    void LockedObjectSpriteHandled(DisplayObject& sprite) { Report(m_focusedSpriteObject, sprite); }

    DisplayObject* GetFocusedObject() const { return m_focusedObject; }
    // What the arrow points at, of either kind.
    DisplayObject* GetTarget() const { return m_focusedSpriteObject ? m_focusedSpriteObject : m_focusedObject; }
    bool IsFocusComplete() const { return !GetTarget(); }

private:
    using Controls = std::vector<Ref<DisplayObject>>;

    bool FocusByName(Ref<DisplayObject>& focused, const Controls& controls, std::string_view name, bool below);
    void Focus(Ref<DisplayObject>& focused, DisplayObject* target, bool below);
    void Report(Ref<DisplayObject>& focused, DisplayObject& clicked);
    void PlaceArrow();
    // Where the arrow can be seen whole, in stage units.
    Rect ArrowRoom() const;

    Controls m_lockedObjects;
    Controls m_lockedObjectSprites;
    std::vector<Ref<Container>> m_hud;
    bool m_hudGuarded = false;
    Ref<DisplayObject> m_focusedObject;
    Ref<DisplayObject> m_focusedSpriteObject;
    Ref<Clip> m_focusArrow;
    Ref<Clip> m_strips;
};

}  // namespace marrowick
