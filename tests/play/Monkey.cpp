#include "play/Monkey.h"

#include "model/UnlockManager.h"
#include "platform/Format.h"
#include "platform/StoreValue.h"
#include "shell/Game.h"
#include "support/PatientPlayer.h"

namespace marrowick {
namespace {

constexpr size_t kTrailLength = 25;
constexpr double kFrame = 1.0 / 30;
constexpr double kRounding = 0.002;  // seconds: the clock counts whole milliseconds, and each end may round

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
    Note(habit.name);
    m_restarted = false;
    m_left = false;
    const double away = Model::Instance().GetLedger().secondsAway;
    (this->*habit.act)();
    // Whatever leaves or ends the game checks its own payment; nothing else pays for time away.
    if (!m_restarted && !m_left) {
        Expect(Model::Instance().GetLedger().secondsAway == away, "time away paid without an absence");
    }
    Play(OneOf(std::array{0.0, 0.0, 0.1, 0.3, 0.5, 1.0}));
    m_hasReset = !screen && !m_restarted;
    if (Between(0, 1) < 0.1 && !PatientPlayer(m_game).InPlay()) {
        Note("end under cover");
        EndUnderCover();
    }
}

Model::Ledger Monkey::Books() const {
    const Model::Ledger& run = Model::Instance().GetLedger();
    return {m_ended.offered + run.offered, m_ended.paid + run.paid, m_ended.secondsAway + run.secondsAway};
}

double Monkey::RewardsOnOffer() const {
    const Model& model = Model::Instance();
    double coins = 0;
    if (const auto daily = model.GetDailyOffer()) coins += daily->coins;
    if (const auto unlock = model.GetUnlockOffer()) coins += UnlockManager::Instance().Find(*unlock)->reward.m_coins;
    return coins;
}

void Monkey::Expect(bool holds, std::string_view what) {
    if (!holds && !m_fault) m_fault = Format("{} after:\n{}", what, Trail());
}

void Monkey::Note(std::string_view action) {
    if (m_trail.size() == kTrailLength) m_trail.erase(m_trail.begin());
    m_trail.push_back(Format("{:.1f} s, {} {}: {}", m_secondsPlayed, m_game.BattleState(), m_game.Script(), action));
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
    m_left = true;
    if (Between(0, 1) < 0.1) m_game.host.clock.SetNow({m_game.host.clock.Now().milliseconds - 7'200'000});
    const double seconds = OneOf(std::array{2.0, 400.0, 2000.0, 90'000.0, 400'000.0});
    // A page cannot be left without closing it.
    if (!m_game.host.device.mobile) return EndAndLaunch(false, seconds);
    const double away = Model::Instance().GetLedger().secondsAway;
    m_game.Away(seconds);
    const double paid = Model::Instance().GetLedger().secondsAway - away;
    Expect(std::abs(paid - seconds) <= kRounding, Format("{} s away paid as {} s", seconds, paid));
}

void Monkey::Restart() { EndAndLaunch(Between(0, 1) < 0.5, 0); }

// Chance alone seldom leaves or ends the game while something is in front of the battle.
void Monkey::EndUnderCover() {
    // Mostly in the middle of the video that doubles a reward, when there is one to double.
    if (m_game.Reachable("btnDouble") && Between(0, 1) < 0.7) {
        m_game.Click("btnDouble");
        m_game.Wait(Between(0, 2));
    }
    const bool video = m_game.sandbox.adverts.IsPlaying();
    m_trail.back() += Format(" ({} {}{})", m_game.BattleState(), m_game.Script(), video ? " video" : "");
    ++m_covered.ends;
    m_covered.videos += video;
    const double choice = Between(0, 1);
    if (choice < 0.4) return Leave();
    EndAndLaunch(choice < 0.7, 0);
}

void Monkey::EndAndLaunch(bool kill, double secondsAway) {
    m_restarted = true;
    if (!kill) m_game.GetApp().Save();  // as closing the window does
    // What the next start finds on the disk.
    const Model::Ledger saved = Model::Instance().GetSavedLedger();
    m_ended = {m_ended.offered + saved.offered, m_ended.paid + saved.paid, m_ended.secondsAway + saved.secondsAway};
    m_game.Kill();
    const StoreValue city = StoreValue::Parse(m_game.host.storage.texts["marrowick-standard"]).value_or(StoreValue());
    const std::optional<Date> lastPlayed = city.Get("lastTimeUTCSeconds").AsDate();
    m_game.host.clock.Advance(secondsAway);
    m_game.Launch();
    // Paid while the battle screen was built, at most a frame ago.
    const double paid = Model::Instance().GetLedger().secondsAway;
    const double due =
        lastPlayed ? std::max(0.0, (m_game.host.clock.Now().milliseconds - lastPlayed->milliseconds) / 1000.0) : 0;
    Expect(paid <= due + kRounding && paid >= due - kFrame - kRounding,
           Format("{} s since the last play paid as {} s", due, paid));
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
