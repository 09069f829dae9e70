/*
 * Walks the display tree under the current Stage and reads the running game's state, turning both
 * into plain answers and JSON. Lookups by name split the path at "/" and search from the topmost
 * object down, and Reachable builds on the same search. What concerns the battle goes through
 * Battle(), which is null unless the game's current state is a Level. Nothing is cached, so an
 * answer holds only for the moment of the call.
 */
#include "hosts/inspection/Inspection.h"

#include <cmath>

#include "battle/Level.h"
#include "cinematics/CinematicManager.h"
#include "cinematics/LockManager.h"
#include "display/Stage.h"
#include "display/TextField.h"
#include "model/Model.h"
#include "platform/Format.h"
#include "shell/Game.h"

namespace marrowick::inspection {
namespace {

// Whether the object has the path's last name, and ancestors with the others.
bool Matches(const DisplayObject& object, std::span<const std::string_view> path) {
    // The object's own name has to equal the last part. The other parts are sought from the
    // nearest ancestor upwards, and ancestors that do not match are passed over, so
    // "panelPalace/btnUpgrade" also finds a btnUpgrade that sits in a nameless container inside
    // panelPalace.
    if (object.Name() != path.back()) return false;
    size_t left = path.size() - 1;
    for (const Container* above = object.Parent(); above && left > 0; above = above->Parent()) {
        if (above->Name() == path[left - 1]) --left;
    }
    return left == 0;
}

// Neither hidden nor slid off the screen.
bool InSight(const DisplayObject& object) {
    const Stage& stage = Stage::Current();
    const Rect bounds = object.StageBounds();
    // The width beyond each side of the stage that the screen shows, in stage units. Were the
    // stage 1000 by 500 and the screen 1200 by 500, it would be (2.4 * 500 - 1000) / 2 = 100. On a
    // screen narrower than the stage it is negative, and the sight narrows accordingly.
    const double band = (stage.ScreenSize().x / stage.ScreenSize().y * Stage::kHeight - Stage::kWidth) / 2;
    return object.Shown() && bounds.Right() >= -band && bounds.x <= Stage::kWidth + band && bounds.Bottom() >= 0 &&
           bounds.y <= Stage::kHeight;
}

// Goes through the children backwards, as later ones lie on top, and tries a child before its
// contents. A hidden child rules out all that is in it. One that is merely out of sight is still
// searched, because its children may reach into view.
DisplayObject* FindTopmost(const Container& parent, std::span<const std::string_view> path) {
    const auto children = parent.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!(*child)->Visible()) continue;
        if (Matches(**child, path) && InSight(**child)) return child->get();
        const auto* container = dynamic_cast<const Container*>(child->get());
        if (DisplayObject* found = container ? FindTopmost(*container, path) : nullptr) return found;
    }
    return nullptr;
}

// Leaves the quotes and escapes to the JSON writer, so that a quotation mark within a text cannot
// end it early.
std::string Quoted(std::string text) { return StoreValue(std::move(text)).ToJson(); }

// Adds entries to a list without its brackets. An object without a name gives way to its children.
void Describe(const Container& parent, std::string& list) {
    for (const auto& child : parent.Children()) {
        // Leaves out the object with all its contents, whereas FindTopmost still looks inside one
        // that is out of sight.
        if (!InSight(*child)) continue;
        const auto* container = dynamic_cast<const Container*>(child.get());
        std::string children;
        // A nameless container writes into the caller's own list, where the test for an empty list
        // still places the commas rightly. A named one gathers its children apart, for its
        // "children" entry.
        if (container) Describe(*container, child->Name().empty() ? list : children);
        if (child->Name().empty()) continue;

        const Rect bounds = child->StageBounds();
        const auto whole = [](double figure) { return ToInt(std::round(figure)); };
        list += Format(R"({}{{"name":{},"bounds":[{},{},{},{}])", list.empty() ? "" : ",", Quoted(child->Name()),
                       whole(bounds.x), whole(bounds.y), whole(bounds.width), whole(bounds.height));
        if (const auto* field = dynamic_cast<const TextField*>(child.get())) {
            list += Format(R"(,"text":{})", Quoted(field->PlainText()));
        }
        if (!children.empty()) list += Format(R"(,"children":[{}])", children);
        list += '}';
    }
}

const Level* Battle() { return State::m_game ? dynamic_cast<Level*>(&State::m_game->GetCurrentState()) : nullptr; }

}  // namespace

DisplayObject* Find(std::string_view name) {
    const std::vector<std::string_view> path = Split(name, "/");
    return path.empty() ? nullptr : FindTopmost(Stage::Current(), path);
}

bool Reachable(std::string_view name) {
    const DisplayObject* object = Find(name);
    // The hit may be a part of the object, such as a shape within a button. Anything else that
    // takes the hit at that point makes this false.
    return object && Stage::Current().ObjectAt(object->StageBounds().Centre()).IsInside(object);
}

std::string Screen() { return State::m_game ? State::m_game->GetCurrentState().ClipName() : "LoadingScreen"; }

std::string BattleState() {
    // Indexed by the level's state number, so the order must follow those numbers: 0 is "pause", 1
    // "play" and 2 "cinematic".
    constexpr const char* kNames[] = {"pause", "play", "cinematic"};
    return Battle() ? kNames[Battle()->GetCurrentState()] : "";
}

std::string Script() { return Battle() ? Battle()->GetCinematicManager().ActiveCinematic() : ""; }

std::optional<Vector2> Focus() {
    const DisplayObject* target = LockManager::Instance().GetTarget();
    return target ? std::optional(target->StageBounds().Centre()) : std::nullopt;
}

std::string StateJson() {
    const Model& model = Model::Instance();
    // A number that JSON cannot hold is written as null.
    const double coins = model.GetCoin();
    return Format(R"({{"screen":"{}","battle":"{}","script":"{}","coins":{},"level":{},"highest":{}}})", Screen(),
                  BattleState(), Script(), std::isfinite(coins) ? Format("{}", coins) : "null", model.GetCurrentLevel(),
                  model.GetLevel());
}

std::string TreeJson() {
    std::string list;
    Describe(Stage::Current(), list);
    return Format("[{}]", list);
}

}  // namespace marrowick::inspection
