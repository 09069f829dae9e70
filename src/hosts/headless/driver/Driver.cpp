#include "hosts/headless/driver/Driver.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "display/TextField.h"
#include "model/Model.h"
#include "platform/Format.h"
#include "shell/Game.h"

namespace marrowick {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kDragSteps = 8;

// Whether the object has the path's last name, and ancestors with the others.
bool Matches(const DisplayObject& object, std::span<const std::string_view> path) {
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
    const double band = (stage.ScreenSize().x / stage.ScreenSize().y * Stage::kHeight - Stage::kWidth) / 2;
    return object.Shown() && bounds.Right() >= -band && bounds.x <= Stage::kWidth + band && bounds.Bottom() >= 0 &&
           bounds.y <= Stage::kHeight;
}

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

void Describe(const Container& parent, Json& list) {
    for (const auto& child : parent.Children()) {
        if (!InSight(*child)) continue;
        const auto* container = dynamic_cast<const Container*>(child.get());
        Json children = Json::array();
        if (container) Describe(*container, child->Name().empty() ? list : children);
        if (child->Name().empty()) continue;

        const Rect bounds = child->StageBounds();
        Json entry{{"name", child->Name()}};
        for (const double figure : {bounds.x, bounds.y, bounds.width, bounds.height}) {
            entry["bounds"].push_back(ToInt(std::round(figure)));
        }
        if (const auto* field = dynamic_cast<const TextField*>(child.get())) entry["text"] = field->PlainText();
        if (!children.empty()) entry["children"] = std::move(children);
        list.push_back(std::move(entry));
    }
}

}  // namespace

Driver::Driver(const Setup& setup, const DriverOptions& options) : m_options(options) {
    if (setup) setup(host);
    Launch();
}

const Library& Driver::Assets() {
    static const std::unique_ptr<Library> library = [] {
        std::string error;
        auto loaded = Library::Load(Library::Folder(MARROWICK_ASSETS_DIR), error);
        if (!loaded) throw Error(Format("the assets are incomplete ({}): build the target `assets`", error));
        return loaded;
    }();
    return *library;
}

void Driver::Launch() {
    Storage& storage = m_options.storage ? *m_options.storage : host.storage;
    const Host devices{host.clock, storage, host.audio, host.device, host.http, host.page, nullptr, host.seed};
    m_app = std::make_unique<App>(devices, Assets(), m_options.width, m_options.height);
    if (m_options.start) Start();
}

void Driver::Start() {
    if (Screen() == "LoadingScreen") Click(host.device.mobile ? "btnMobilePlay" : "btnPlay");
    m_app->RemovePointer();
    if (!WaitUntil([this] { return Screen() == "Level"; })) throw Error("the battle screen did not come up");
}

void Driver::Quit() {
    m_app->Save();
    Kill();
}

void Driver::Restart(double secondsAway) {
    Quit();
    host.clock.Advance(secondsAway);
    Launch();
}

void Driver::Stall(double seconds) {
    host.clock.Advance(seconds);
    m_app->Tick();
}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) Stall(1.0 / m_app->FrameRate());
}

void Driver::Wait(double seconds) {
    static_cast<void>(WaitUntil([] { return false; }, seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    constexpr double kRounding = 1e-6;
    for (double left = seconds; !condition(); Frames(1)) {
        if (left < kRounding) return false;
        left -= 1.0 / m_app->FrameRate();
    }
    return true;
}

void Driver::Away(double seconds) {
    if (!host.device.mobile) {
        const bool started = Screen() != "LoadingScreen";
        Restart(seconds);
        if (started) Start();
        return;
    }
    m_app->SetActive(false);
    host.clock.Advance(seconds);
    m_app->SetActive(true);
    Frames(1);
}

Vector2 Driver::Locate(const Place& at) { return at.name.empty() ? at.point : Get(at.name).StageBounds().Centre(); }

Vector2 Driver::Pixel(const Place& at) { return m_app->GetStage().ToScreen(Locate(at)); }

void Driver::Lift(Vector2 pixel) {
    m_app->ReleasePointer(pixel);
    if (host.device.mobile) m_app->RemovePointer();
    Frames(1);
}

void Driver::Click(const Place& at) {
    const Vector2 pixel = Pixel(at);
    m_app->PressPointer(pixel);
    Lift(pixel);
}

void Driver::Hover(const Place& at) {
    m_app->MovePointer(Pixel(at));
    Frames(1);
}

void Driver::Drag(const Place& from, const Place& to) {
    const Vector2 start = Pixel(from);
    const Vector2 end = Pixel(to);
    m_app->PressPointer(start);
    for (int step = 1; step <= kDragSteps; ++step)
        m_app->MovePointer(start + (end - start) * (1.0 * step / kDragSteps));
    Lift(end);
}

void Driver::Pinch(double factor, const Place& at) {
    m_app->Pinch(factor, Pixel(at));
    Frames(1);
}

void Driver::Key(int code) {
    m_app->ChangeKey(code, true);
    m_app->ChangeKey(code, false);
    Frames(1);
}

DisplayObject* Driver::Find(std::string_view name) {
    const std::vector<std::string_view> path = Split(name, "/");
    return path.empty() ? nullptr : FindTopmost(m_app->GetStage(), path);
}

bool Driver::Reachable(std::string_view name) {
    const DisplayObject* object = Find(name);
    const DisplayObject* hit = object ? &m_app->GetStage().ObjectAt(object->StageBounds().Centre()) : nullptr;
    while (hit && hit != object) hit = hit->Parent();
    return hit != nullptr;
}

std::string Driver::Text(std::string_view name) { return Get<TextField>(name).PlainText(); }

std::string Driver::Screen() { return State::m_game ? State::m_game->GetCurrentState().ClipName() : "LoadingScreen"; }

std::string Driver::BattleState() { return Screen() == "Level" ? "play" : ""; }

std::string Driver::Script() { return ""; }

double Driver::Coins() const { return Model::Instance().GetCoin(); }

std::optional<Vector2> Driver::Focus() { return std::nullopt; }

std::string Driver::StateJson() {
    const Model& model = Model::Instance();
    return Format(R"({{"screen":"{}","battle":"{}","script":"{}","coins":{},"level":{},"highest":{}}})", Screen(),
                  BattleState(), Script(), Coins(), model.GetCurrentLevel(), model.GetLevel());
}

std::string Driver::TreeJson() {
    Json list = Json::array();
    Describe(m_app->GetStage(), list);
    return list.dump();
}

}  // namespace marrowick
