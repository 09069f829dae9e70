#include "play/Monkey.h"

#include "platform/Format.h"
#include "shell/Game.h"

namespace marrowick {
namespace {

constexpr size_t kTrailLength = 25;

// The plots are so many that they would crowd out everything else, so they are listed apart.
void CollectControls(const Container& parent, std::vector<const Container*>& controls,
                     std::vector<const Container*>& plots) {
    for (const auto& child : parent.Children()) {
        const auto* container = dynamic_cast<const Container*>(child.get());
        if (!container || !container->Shown()) continue;
        const bool whole = container->MouseEnabled() && !container->MouseChildren();
        if (container->Name().starts_with("tower") && parent.Name().ends_with("Layer")) {
            plots.push_back(container);
        } else if (whole || container->Name().starts_with("btn") || container->Name() == "currencyPanel" ||
                   container->Name() == "specialBuff") {
            controls.push_back(container);
        } else if (container->MouseChildren()) {
            CollectControls(*container, controls, plots);
        }
    }
}

}  // namespace

void Monkey::Act() {
    struct Habit {
        const char* name;
        void (Monkey::*act)();
        int weight;
    };
    static const std::vector<Habit> kHabits = [] {
        std::vector<Habit> habits;
        for (const Habit& habit : {Habit{"click", &Monkey::Click, 600},
                                   {"double click", &Monkey::DoubleClick, 120},
                                   {"hover", &Monkey::Hover, 40},
                                   {"drag", &Monkey::Drag, 30},
                                   {"pinch", &Monkey::Pinch, 20},
                                   {"key", &Monkey::PressKey, 70},
                                   {"idle", &Monkey::Idle, 80},
                                   {"stall", &Monkey::Stall, 15},
                                   {"leave", &Monkey::Leave, 10},
                                   {"restart", &Monkey::Restart, 4},
                                   {"reset", &Monkey::ResetSave, 1},
                                   {"upset services", &Monkey::UpsetServices, 10}}) {
            habits.insert(habits.end(), habit.weight, habit);
        }
        return habits;
    }();

    const Ref<State> screen = &State::m_game->GetCurrentState();
    const Habit habit = OneOf(kHabits);
    if (m_trail.size() == kTrailLength) m_trail.erase(m_trail.begin());
    m_trail.push_back(
        Format("{:.1f} s, {} {}: {}", m_secondsPlayed, m_game.BattleState(), m_game.Script(), habit.name));
    m_restarted = false;
    (this->*habit.act)();
    Play(OneOf(std::array{0.0, 0.0, 0.1, 0.3, 0.5, 1.0}));
    m_hasReset = !screen && !m_restarted;
}

std::string Monkey::Trail() const {
    std::string trail;
    for (const std::string& action : m_trail) trail += action + '\n';
    return trail;
}

void Monkey::Play(double seconds) {
    m_game.Wait(seconds);
    m_secondsPlayed += seconds;
}

Vector2 Monkey::Somewhere() {
    std::vector<const Container*> controls;
    std::vector<const Container*> plots;
    CollectControls(Stage::Current(), controls, plots);
    const double choice = Between(0, 1);
    if (const std::optional<Vector2> arrow = m_game.Focus(); arrow && choice < 0.5) return *arrow;

    std::vector<const Container*>& pool = choice < 0.2 ? plots : controls;
    std::erase_if(pool,
                  [](const Container* c) { return !Stage::Current().ObjectAt(c->StageBounds().Centre()).IsInside(c); });
    if (pool.empty() || choice > 0.9) return Anywhere();
    const Container& control = *OneOf(pool);
    m_trail.back() += " " + control.Name();
    return control.StageBounds().Centre();
}

void Monkey::Click() { m_game.Click(Somewhere()); }

// Sometimes with no frame between the two.
void Monkey::DoubleClick() {
    const Vector2 point = Somewhere();
    const Vector2 pixel = Stage::Current().ToScreen(point);
    m_game.GetApp().PressPointer(pixel);
    m_game.GetApp().ReleasePointer(pixel);
    m_game.Frames(OneOf(std::array{0, 1, 4}));
    m_game.Click(point);
}

void Monkey::Drag() {
    const Vector2 from = Somewhere();
    m_game.Drag(from, Anywhere());
}

void Monkey::Pinch() {
    const double factor = Between(0.4, 1.8);
    m_game.Pinch(factor, Anywhere());
}

void Monkey::Leave() {
    m_restarted = !m_game.host.device.mobile;
    if (Between(0, 1) < 0.1) m_game.host.clock.SetNow({m_game.host.clock.Now().milliseconds - 7'200'000});
    m_game.Away(OneOf(std::array{2.0, 400.0, 2000.0, 90'000.0, 400'000.0}));
}

void Monkey::Restart() {
    m_restarted = true;
    Between(0, 1) < 0.5 ? m_game.Quit() : m_game.Kill();
    m_game.Launch();
}

// Chance alone seldom finds its way through all four steps.
void Monkey::ResetSave() {
    for (const char* step : {"btnMenu", "btnSettings", "btnResetSave", "message/btnOk"}) {
        if (m_game.Reachable(step)) m_game.Click(step);
        Play(0.6);
    }
}

void Monkey::UpsetServices() {
    const auto rarely = [this] { return Between(0, 1) < 0.3; };
    m_game.sandbox.adverts.helperAvailable = !rarely();
    m_game.sandbox.adverts.successAvailable = !rarely();
    m_game.sandbox.games.signInSucceeds = !rarely();
    m_game.sandbox.store.purchaseFails = rarely();
    m_game.sandbox.store.consumeFails = rarely();
}

}  // namespace marrowick
