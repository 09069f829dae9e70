#include "play/Monkey.h"

#include <cmath>

#include "battle/Level.h"
#include "display/TextField.h"
#include "model/Model.h"
#include "platform/Format.h"
#include "platform/StoreValue.h"
#include "shell/Game.h"
#include "support/PatientPlayer.h"
#include "ui/kit/WindowAnimation.h"

namespace marrowick {
namespace {

constexpr size_t kTrailLength = 25;
constexpr double kFrame = 1.0 / 30;
constexpr double kRounding = 0.002;            // seconds: the clock counts whole milliseconds, and each end may round
constexpr double kLongestAbsence = 12 * 3600;  // that is paid for
constexpr int kLongestVideo = 300;             // frames
// The button of the notice that no video was ready, and of the pop-up that a video leaves.
constexpr const char* kAnswer = "genericMessage/btnOk";

// What a second away pays, by the city as it stands.
double PerSecondAway() {
    const auto* battle = dynamic_cast<const Level*>(&State::m_game->GetCurrentState());
    const int farms = battle ? battle->GetFarmCount() : 0;
    return (farms + 1) * std::pow(1.125, Model::Instance().GetCurrentLevel());
}

// The reward windows on show, and the amount that each shows.
void FindRewardWindows(const Container& parent, std::vector<std::pair<const Clip*, std::string>>& found) {
    for (const auto& child : parent.Children()) {
        const auto* clip = dynamic_cast<const Clip*>(child.get());
        if (clip && clip->ClipName() == "UnlockRewardWindow") {
            // Two unlocks may pay alike; their titles tell them apart.
            found.emplace_back(clip, clip->Child<TextField>("txtReward").PlainText() + '|' +
                                         clip->Child<TextField>("txtTitle").PlainText());
        } else if (clip && clip->ClipName() == "DailyRewardWindow") {
            for (int day = 0; day < Model::maxDailyReward; ++day) {
                const Clip& card = clip->Child(Format("rewards/reward{}", day));
                if (card.CurrentLabel() == "selected") {
                    found.emplace_back(clip, card.Child<TextField>("txtValue").PlainText() + '|' +
                                                 card.Child<TextField>("txtDay").PlainText());
                }
            }
        } else if (clip && clip->ClipName() == "BurstCompleteWindow") {
            found.emplace_back(clip, clip->Child<TextField>("txtCoins").PlainText());
        } else if (const auto* container = dynamic_cast<const Container*>(child.get())) {
            FindRewardWindows(*container, found);
        }
    }
}

bool Claimable(const Clip& window) {
    const auto* wrapper = window.Ancestor<WindowAnimation>();
    return window.OnStage() && wrapper && wrapper->Enabled();
}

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

Books::Kind KindOf(const Clip& window) {
    if (window.ClipName() == "DailyRewardWindow") return Books::Kind::Daily;
    return window.ClipName() == "BurstCompleteWindow" ? Books::Kind::Burst : Books::Kind::Unlock;
}

// What the player may have bought: the towers, their levels and counts, and the palace.
std::string Bought() {
    const Model& model = Model::Instance();
    std::string bought = Format("{}", model.GetPalaceTowerLevel());
    for (int slot = 0; slot < Model::towersMax; ++slot) {
        bought += Format(" {}:{}:{}", model.GetTowerForIndex(slot), model.GetTowerLevelForIndex(slot),
                         model.GetTowerCountForIndex(slot));
    }
    return bought;
}

std::int64_t Now() { return CurrentHost().clock.Now().milliseconds; }

}  // namespace

Monkey::Monkey(Driver& game, unsigned seed, std::optional<std::int64_t> dailyChecked)
    : m_game(game), m_random(seed), m_watch(game), m_before(game.Coins()), m_lookedAt(Now()) {
    m_screen = &State::m_game->GetCurrentState();
    if (dailyChecked) m_books.Saved(*dailyChecked);
    Checked(m_lookedAt, m_lookedAt);
}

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
    m_restarted = false;
    const bool doubling = !m_doubling.empty() || std::ranges::any_of(m_windows, &RewardWindow::doubling);
    if (doubling && Game::IsPlayingAd()) {
        Note("watch the video");
        WatchVideo();
    } else {
        const Habit habit = OneOf(kHabits);
        Note(habit.name);
        Do([&] { (this->*habit.act)(); });
    }
    Do([&] { Play(OneOf(std::array{0.0, 0.0, 0.1, 0.3, 0.5, 1.0})); });
    m_hasReset = !screen && !m_restarted;
    if (Between(0, 1) < 0.1 && !PatientPlayer(m_game).InPlay()) {
        Note("end under cover");
        EndUnderCover();
    }
}

void Monkey::Do(const std::function<void()>& action, char key) {
    m_before = m_game.Coins();
    m_videoBefore = Game::IsPlayingAd();
    m_lookedAt = Now();
    m_books.NextStep();
    action();
    Look(key);
}

void Monkey::Checked(std::int64_t earliest, std::int64_t latest) {
    if (m_game.host.device.mobile) m_books.Checked(earliest, latest, Model::Instance().GetCurrentLevel());
}

void Monkey::Look(char key) {
    const double before = m_before;
    const double after = m_game.Coins();
    const bool videoBefore = m_videoBefore;
    const bool video = Game::IsPlayingAd();
    // A new game, started from the settings, checks the day as its battle screen is built, since the last look.
    const auto* screen = dynamic_cast<const Level*>(&State::m_game->GetCurrentState());
    if (screen && screen != m_screen.Get()) {
        m_screen = screen;
        m_books.Reset();
        m_windows.clear();
        m_doubling.clear();
        m_burst = false;
        Checked(m_lookedAt, Now());
    }
    Spot();
    // A claim whose video has answered in this step.
    if (videoBefore && !video) {
        for (const RewardWindow& closed : std::exchange(m_doubling, {})) {
            m_books.Claimed(closed.kind, closed.text, true, before, after);
        }
    }
    for (auto window = m_windows.begin(); window != m_windows.end();) {
        if (!window->window) {
            window = m_windows.erase(window);  // with its battle screen
        } else if (Claimable(*window->window)) {
            window->doubling |= !videoBefore && video;
            ++window;
        } else if (window->kind != Books::Kind::Daily && !videoBefore && video) {
            m_doubling.push_back(*window);  // paid when its video answers
            window = m_windows.erase(window);
        } else {
            // Its video answered in this step; a claim pressed while the video waits pays once.
            const bool doubled = window->doubling && videoBefore && !video;
            m_books.Claimed(window->kind, window->text, doubled, before, after);
            window = m_windows.erase(window);
        }
    }
    // The developer key that raises the palace under an unlock's window pays that unlock as it passes the next.
    if (key == 'G' && m_game.BattleState() == "pause") m_books.SettledBy(Books::Kind::Unlock, after - before, before);
    ReadTheDisk();
    if (m_books.Fault()) Expect(false, *m_books.Fault());
    m_watch.Look();
    if (m_watch.Fault()) Expect(false, *m_watch.Fault());
    m_before = after;
    m_videoBefore = video;
    m_lookedAt = Now();
}

void Monkey::Spot() {
    FollowBurst();
    const bool video = Game::IsPlayingAd();
    std::vector<std::pair<const Clip*, std::string>> shown;
    FindRewardWindows(Stage::Current(), shown);
    for (const auto& [clip, text] : shown) {
        const auto known = [clip = clip](const RewardWindow& each) { return each.window.Get() == clip; };
        if (!Claimable(*clip) || std::ranges::any_of(m_windows, known)) continue;
        const Books::Kind kind = KindOf(*clip);
        // A window that is first seen under a video was opened before it, and its own button started it: nothing
        // else reaches past the window, and nothing opens while a video plays.
        m_windows.push_back({const_cast<Clip*>(clip), kind, text, video});
        if (kind == Books::Kind::Burst) m_books.BurstEnded(text, m_game.Coins());
        m_books.Shown(kind, text, static_cast<double>(m_game.host.clock.Milliseconds()) / 1000);
    }
}

// A run's coins are earned with the balance; the balance as the last look found it is the run's start. What an
// advert pays meanwhile (free coins, a helper) is not the run's.
void Monkey::FollowBurst() {
    const bool burst = Model::Instance().IsBurstActive();
    if (burst && !m_burst) {
        m_books.BurstStarted(m_before);
        m_bought = Bought();
    } else if (burst && (Bought() != m_bought || Game::IsPlayingAd())) {
        m_books.BurstSpent();
    }
    m_burst = burst;
}

void Monkey::ReadTheDisk() {
    if (!m_books.HasUnsaved()) return;
    const auto text = m_game.host.storage.texts.find(std::string(Model::SaveFile(Model::Instance().HardcoreEnabled())));
    if (text == m_game.host.storage.texts.end()) return;
    const StoreValue city = StoreValue::Parse(text->second).value_or(StoreValue());
    const StoreValue& offers = city.Get("offeredRewards");
    m_books.OnDisk(offers.Get("daily").AsDictionary() != nullptr, ToInt(offers.Get("unlock").AsNumber().value_or(0)),
                   city.Get("coins").AsNumber().value_or(0));
}

// Until the video has ended; a message that it leaves waits for a click. The frame that follows the answer is seen
// alone, so that only the answer pays in it.
void Monkey::WatchVideo() {
    for (int frame = 0; frame < kLongestVideo && Game::IsPlayingAd(); ++frame) {
        Do([&] {
            if (m_game.Reachable(kAnswer)) return m_game.Click(kAnswer);
            m_game.Frames(1);
        });
        m_secondsPlayed += kFrame;
    }
}

bool Monkey::ReturnToPlay() {
    PatientPlayer player(m_game);
    const double end = static_cast<double>(m_game.host.clock.Milliseconds()) + 300'000;
    while (!player.InPlay()) {
        if (static_cast<double>(m_game.host.clock.Milliseconds()) > end) return false;
        if (Game::IsPlayingAd()) WatchVideo();
        Do([&] { player.Step(); });
    }
    return true;
}

void Monkey::PressKey() {
    const char key = OneOf(std::string_view("CCCDEEGGGZX\x11"));
    Do([&] { m_game.Key(key); }, key);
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
    // The first click may press Double and the second answer the notice that no video is ready: each is seen.
    Look();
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
    if (Between(0, 1) < 0.1) m_game.host.clock.SetNow({m_game.host.clock.Now().milliseconds - 7'200'000});
    const double seconds = OneOf(std::array{2.0, 400.0, 2000.0, 90'000.0, 400'000.0});
    // A page cannot be left without closing it.
    if (!m_game.host.device.mobile) return EndAndLaunch(false, seconds);
    const bool battle = m_game.Screen() == "Level";
    m_game.GetApp().SetActive(false);
    m_game.host.clock.Advance(seconds);
    const double before = m_game.Coins();
    const bool video = Game::IsPlayingAd();
    m_game.GetApp().SetActive(true);
    if (battle) Checked(Now(), Now());
    m_watch.Returned();
    Spot();
    m_books.Away(battle ? std::min(seconds, kLongestAbsence) : 0, PerSecondAway(), before, m_game.Coins(),
                 PerSecondAway() * kRounding);
    m_before = m_game.Coins();
    m_videoBefore = video;
    Look();
    // A video that answers in this frame pays under the books' eyes too.
    Do([&] { m_game.Frames(1); });
}

void Monkey::Restart() { EndAndLaunch(Between(0, 1) < 0.5, 0); }

// Chance alone seldom leaves or ends the game while something is in front of the battle.
void Monkey::EndUnderCover() {
    // Mostly in the middle of the video that doubles a reward, when there is one to double.
    if (m_game.Reachable("btnDouble") && Between(0, 1) < 0.7) {
        Do([&] { m_game.Click("btnDouble"); });
        Do([&] { m_game.Wait(Between(0, 2)); });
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
    m_windows.clear();
    m_doubling.clear();
    m_game.Kill();
    // What the next start finds on the disk.
    const StoreValue global = StoreValue::Parse(m_game.host.storage.texts["marrowick"]).value_or(StoreValue());
    const std::optional<Date> checked = global.Get("dailyRewardTimestamp").AsDate();
    m_books.Ended(!kill, checked ? std::optional(checked->milliseconds) : std::nullopt);
    const StoreValue city = StoreValue::Parse(m_game.host.storage.texts["marrowick-standard"]).value_or(StoreValue());
    const std::optional<Date> lastPlayed = city.Get("lastTimeUTCSeconds").AsDate();
    const double before = city.Get("coins").AsNumber().value_or(600);
    m_game.host.clock.Advance(secondsAway);
    m_game.Launch();
    m_screen = &State::m_game->GetCurrentState();
    m_burst = false;
    Checked(Now(), Now());
    m_watch.Returned(true);
    Spot();
    // Paid while the battle screen was built, at most a frame ago.
    const double due =
        lastPlayed ? std::max(0.0, (m_game.host.clock.Now().milliseconds - lastPlayed->milliseconds) / 1000.0) : 0;
    m_books.Away(std::min(due, kLongestAbsence), PerSecondAway(), before, m_game.Coins(),
                 PerSecondAway() * (kFrame + kRounding));
    Do([&] { m_game.Frames(2); });
    m_books.Started();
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
