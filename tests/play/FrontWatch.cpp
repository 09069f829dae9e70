#include "play/FrontWatch.h"

#include <utility>

#include "battle/Level.h"
#include "model/Model.h"
#include "platform/Format.h"
#include "platform/StoreValue.h"
#include "shell/Game.h"
#include "support/Front.h"
#include "support/PatientPlayer.h"

namespace marrowick {
namespace {

constexpr const char* kReport = "cinematic_absence";
// Frames in which the HUD has left, with room to spare. Frames, not the clock: a stalled frame moves the clock on by
// seconds, and the HUD by one frame.
constexpr int kHudSlide = 20;
constexpr std::int64_t kDay = 24 * 3600 * 1000;

StoreValue Stored(Driver& game, std::string_view store) {
    const auto text = game.host.storage.texts.find(std::string(store));
    if (text == game.host.storage.texts.end()) return {};
    return StoreValue::Parse(text->second).value_or(StoreValue());
}

}  // namespace

void FrontWatch::Expect(bool holds, const std::string& what) {
    if (holds || m_fault) return;
    m_fault = Format("{}, at {}", what, m_game.StateJson());
}

// Also an instruction window that a script leaves open is still in front, and so is the end of a burst run, from its
// banner to its result.
bool FrontWatch::InPlay() {
    const auto* banner = dynamic_cast<const Clip*>(m_game.Find("waveComplete/text"));
    const bool burstEnds = banner && banner->CurrentLabel() == "burst_complete";
    return PatientPlayer(m_game).InPlay() && !m_game.Visible("btnGotIt") && !burstEnds;
}

void FrontWatch::Look() {
    ++m_counts.looks;
    const bool battle = m_game.Screen() == "Level";
    const Clip* window = battle ? ModalInFront(m_game) : nullptr;
    const std::string said = Said(m_game);

    if (m_game.Script() == kReport) {
        ++m_counts.reports;
        Expect(!window, Format("the report of the time away plays under {}", window ? window->ClipName() : ""));
    }
    const int frame = battle ? static_cast<const Level&>(State::m_game->GetCurrentState()).FramesDone() : 0;
    if (window && window == m_window.Get()) {
        LookAtWindow(said, frame);
    } else {
        m_windowSince = frame;
    }
    m_window = window;
    m_said = said;
    if (battle) RememberEnemies();

    if (m_dailyDue) {
        if (DailyShown(m_game)) {
            m_dailyDue = false;
            ++m_counts.dailyInTime;
        } else if (InPlay()) {
            m_dailyDue = false;
            Expect(false, "a new day began, and the battle was back in play without the day's reward");
        }
    }
    ReadTheDisk();
}

void FrontWatch::LookAtWindow(const std::string& said, int frame) {
    ++m_counts.underWindow;
    const std::string& window = m_window->ClipName();
    Expect(said == m_said, Format("under {}, the line \"{}\" became \"{}\"", window, m_said, said));
    if (frame - m_windowSince >= kHudSlide) {
        Expect(!m_game.Visible("btnMenu"), Format("the HUD is shown beside {}", window));
    }
    for (const Walker& walker : m_walkers) {
        const Enemy* enemy = walker.enemy.Get();
        if (!enemy || enemy->Life() != walker.life || !enemy->IsAlive()) continue;
        const Vector2 moved = enemy->Position() - walker.position;
        Expect(moved.Length() == 0, Format("an enemy moved {} under {}", moved.Length(), window));
    }
}

void FrontWatch::RememberEnemies() {
    m_walkers.clear();
    const auto& level = static_cast<const Level&>(State::m_game->GetCurrentState());
    for (const Enemy* enemy : level.GetEnemies()) {
        if (enemy->IsAlive()) m_walkers.push_back({enemy, enemy->Life(), enemy->Position()});
    }
}

void FrontWatch::ReadTheDisk() {
    if (!m_game.host.device.mobile) return;
    m_dailyStamp = Stored(m_game, "marrowick").Get("dailyRewardTimestamp").AsDate();
    const StoreValue city = Stored(m_game, Model::SaveFile(Model::Instance().HardcoreEnabled()));
    m_dailyOffered = city.Get("offeredRewards").Get("daily").AsDictionary() != nullptr;
}

void FrontWatch::Returned(bool restarted) {
    // Nothing that stood before the absence has been seen to stand throughout it.
    m_window = nullptr;
    if (!m_game.host.device.mobile) return;
    // A start checks the day afresh, from the disk: a new day that a return began, and that waited behind something
    // when the program ended, is owed again only if it is still a new day.
    if (restarted) m_dailyDue = false;
    const std::int64_t now = m_game.host.clock.Now().milliseconds;
    // A clock set back before the stamp starts the streak again, but need not offer anything.
    const bool newDay = !m_dailyStamp || now - m_dailyStamp->milliseconds >= kDay;
    if ((!newDay && !m_dailyOffered) || std::exchange(m_dailyDue, true)) return;
    ++m_counts.newDays;
}

}  // namespace marrowick
