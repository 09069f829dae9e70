#include "cinematics/LockManager.h"

#include "battle/Level.h"
#include "display/Stage.h"
#include "model/SoundManager.h"

namespace marrowick {
namespace {

constexpr std::string_view kControls[] = {
    "objectLayer/btnGeneral", "panelEmpty/empty_archer", "panelEmpty/empty_gold", "panelPalace/btnUpgrade",
    "panelPalace/btnSpells",  "levelPanel/leftArrow",    "levelPanel/rightArrow", "ui_upper/currencyPanel",
    "ui_left/btnPremium",     "ui_topright/settings",
};

// How far the arrow's art reaches from its tip, over the whole of its bob: back along the arrow, on past the tip, and
// to either side.
constexpr double kArrowLength = 68;
constexpr double kArrowOvershoot = 20;
constexpr double kArrowHalfWidth = 34;

class FocusArrowAnimation : public Clip {
public:
    using Clip::Clip;

private:
    void FrameScript(int frame) override {
        if (frame == TotalFrames() && Visible())
            SoundManager::Instance().PlaySFX(SoundManager::AUDIO_TUTORIAL_ARROW_SQUISH);
    }
};

const Behaviour<FocusArrowAnimation> kArrow("FocusArrowAnimation");

}  // namespace

void LockManager::SetOwner(Level& level) {
    *this = {};
    m_focusArrow = &level.Child("focusArrow");
    m_focusArrow->SetInteractive(false);
    m_focusArrow->SetVisible(false);
    m_strips = &level.Child("cinematicStrips");
    for (const std::string_view group : {"ui_upper", "ui_topright", "ui_lower", "ui_left"})
        m_hud.emplace_back(&level.Child(group));

    for (const std::string_view path : kControls) m_lockedObjects.emplace_back(&level.Child(path));
    for (const auto& icon : level.Child("levelPanel/iconLayer").Children()) {
        if (icon->Name().starts_with("levelIcon")) m_lockedObjects.emplace_back(icon.get());
    }
    for (const auto& area : level.Child("towerClickLayer").Children()) m_lockedObjectSprites.emplace_back(area.get());
    m_lockedObjectSprites.emplace_back(&level.Child("objectLayer/towerPalace"));
}

void LockManager::LockAll(bool locked) {
    for (const Controls* controls : {&m_lockedObjects, &m_lockedObjectSprites}) {
        for (DisplayObject* control : *controls) {
            if (control) control->SetInteractive(!locked);
        }
    }
}

void LockManager::GuardHud(bool guarded) {
    m_hudGuarded = guarded;
    for (Container* group : m_hud) {
        if (group) guarded ? group->AdmitOnly(m_focusedObject) : group->AdmitAll();
    }
}

void LockManager::Update(double /*dt*/) {
    for (Ref<DisplayObject>* focused : {&m_focusedObject, &m_focusedSpriteObject}) {
        if (*focused && !(*focused)->Shown()) Focus(*focused, nullptr, false);
    }
    PlaceArrow();
}

void LockManager::FocusObject(std::string_view name) {
    if (!FocusByName(m_focusedObject, m_lockedObjects, name, false))
        FocusByName(m_focusedSpriteObject, m_lockedObjectSprites, name, false);
}

void LockManager::FocusObjectBottom(std::string_view name) {
    FocusByName(m_focusedObject, m_lockedObjects, name, true);
}

bool LockManager::FocusByName(Ref<DisplayObject>& focused, const Controls& controls, std::string_view name,
                              bool below) {
    for (DisplayObject* control : controls) {
        if (!control || control->Name() != name || !control->Shown()) continue;
        control->SetMouseEnabled(true);
        Focus(focused, control, below);
        return true;
    }
    return false;
}

void LockManager::Focus(Ref<DisplayObject>& focused, DisplayObject* target, bool below) {
    focused = target;
    m_focusArrow->SetVisible(target != nullptr);
    m_focusArrow->SetRotation(below ? 180 : 0);
    GuardHud(m_hudGuarded);
    PlaceArrow();
}

void LockManager::Report(Ref<DisplayObject>& focused, DisplayObject& clicked) {
    if (focused != &clicked) return;
    // The script locks it too, but a frame or two later: time enough for a double click to buy twice.
    clicked.SetInteractive(false);
    Focus(focused, nullptr, false);
}

void LockManager::PlaceArrow() {
    const DisplayObject* target = GetTarget();
    if (!target) return;
    // An enemy stands on its origin, and is so small that the arrow would hide it.
    const double reach = target->StageBounds().height / (dynamic_cast<const Enemy*>(target) ? 1 : 2);
    const bool above = m_focusArrow->Rotation() == 0;
    const Vector2 place = target->StagePosition() + Vector2{0, above ? -reach : reach};

    // A walker that comes in at the top of the screen, or a target that the camera has left, is pointed at from the
    // nearest place where the whole arrow can be seen.
    const Rect room = ArrowRoom();
    const double top = room.y + (above ? kArrowLength : kArrowOvershoot);
    const double bottom = room.Bottom() - (above ? kArrowOvershoot : kArrowLength);
    const double left = room.x + kArrowHalfWidth;
    const double right = room.Right() - kArrowHalfWidth;
    m_focusArrow->MoveTo(
        {std::clamp(place.x, left, std::max(left, right)), std::clamp(place.y, top, std::max(top, bottom))});
}

Rect LockManager::ArrowRoom() const {
    // The whole screen in stage units, whichever way the stage was fitted to it.
    const Stage& stage = Stage::Current();
    const Vector2 topLeft = stage.FromScreen({0, 0});
    const Vector2 bottomRight = stage.FromScreen(stage.ScreenSize());
    Rect room{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    if (room.width <= 0 || room.height <= 0) room = {0, 0, Stage::kWidth, Stage::kHeight};
    if (!m_strips) return room;
    // Less the letterbox, as far as it has come in.
    for (const auto& strip : m_strips->Children()) {
        if (!strip->Shown()) continue;
        const Rect covered = strip->StageBounds();
        const double cut = covered.Centre().y < room.Centre().y ? covered.Bottom() - room.y : room.Bottom() - covered.y;
        if (cut <= 0) continue;
        if (covered.Centre().y < room.Centre().y) room.y += cut;
        room.height -= cut;
    }
    return room;
}

}  // namespace marrowick
