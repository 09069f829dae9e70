/*
 * Turns kills into level progress and moves the selector along with it. Each kill goes through
 * EnemyDefeated, which at the required count unlocks the next level, announces the win and then
 * either plays a script, stays for farming or selects the next level. SelectLevel is the hub: it
 * resets the count, updates the model, redraws the icons and tells the battle screen. Burst runs
 * borrow the same counter and text field, and hand them back at zero when they end. Initialise
 * must come first, since the banner, the icons and the current level data are null until then.
 */
#include "ui/hud/LevelPanel.h"

#include <algorithm>

#include "battle/Level.h"
#include "model/CountsManager.h"
#include "model/Model.h"
#include "model/SavedLevelData.h"
#include "model/SoundManager.h"
#include "model/Utils.h"
#include "platform/Format.h"
#include "services/TesselController.h"
#include "ui/hud/LevelIcon.h"
#include "ui/hud/Overlays.h"
#include "ui/kit/GameButton.h"

namespace marrowick {
namespace {

constexpr int kKillsPerBurstWave = 11;
constexpr std::string_view kFirstWinScript = "cinematic_wave_complete";

// What a win brings. The rows of the table are picked by levelType as an index, so their order
// must match its values.
struct Victory {
    std::string_view banner;
    std::string_view gameEvent;
    double extraCoins;  // that an advert earns, as on the first level
};

// By level type.
constexpr Victory kVictories[] = {
    {"wave_complete", "NormalWaveComplete", 0},
    {"wave_complete", "RaidWaveComplete", 100},
    {"boss_complete", "BossWaveComplete", 200},
};

const Behaviour<LevelPanel> kLevelPanel("LevelPanel");

}  // namespace

LevelPanel::LevelPanel(const Blueprint& blueprint) : Clip(blueprint) {
    m_selector.Child<GameButton>("leftArrow").eventButtonPressed = [this] { ScrollIcons(-1); };
    m_selector.Child<GameButton>("rightArrow").eventButtonPressed = [this] { ScrollIcons(1); };
    m_levelProgress.SetInteractive(false);
    m_levelProgress.Child("levelType").GotoAndStop(Model::Instance().HardcoreEnabled() ? "hardcore" : "normal");
}

void LevelPanel::Initialise() {
    m_waveComplete = &m_level->Child<WaveCompleteAnimation>("waveComplete");
    Clip& iconLayer = m_selector.Child("iconLayer");
    // Measured before the icons are added, so that they cannot affect it.
    const double pitch = iconLayer.Width() + m_spacing;
    for (int i = 0; i < m_maxLevelIcons; ++i) {
        LevelIcon& icon = iconLayer.AddChild(Construct<LevelIcon>("LevelIcon", *this));
        icon.SetName(Format("levelIcon{}", i));
        // Centres the row on the layer's origin: with five icons, i = 0 gives -2 pitches, i = 2
        // gives 0 and i = 4 gives 2.
        icon.SetX((i - (m_maxLevelIcons - 1) / 2.0) * pitch);
        m_levelIcons[i] = &icon;
    }
    // Forced, because the saved level already is the model's current one and would otherwise be
    // skipped. The banner and the icons must exist by now, as selecting uses both.
    SelectLevel(Model::Instance().GetCurrentLevel(), true);
}

void LevelPanel::SelectLevel(int index, bool force) {
    Model& model = Model::Instance();
    const LevelData* level = SavedLevelData::Instance().GetLevelData(index);
    // An unknown index changes nothing, even when forced.
    if (!level || (!force && index == model.GetCurrentLevel())) return;
    m_currentLevelData = level;
    m_enemyDeathCount = 0;
    // Only the highest level reached shows its progress. Kills on a lower level are still counted,
    // with the bar hidden.
    if (index == model.GetLevel()) {
        ShowKills(0);
        m_levelProgressVisible = true;
        m_levelProgress.GotoAndPlay("show");
        if (level->levelType == LevelData::LEVELTYPE_RAID) m_waveComplete->Announce("raid_incoming");
    } else {
        HideProgress();
    }
    // Set before the icons are redrawn, because each one compares its index with the model's
    // current level to place the arrow.
    model.SetCurrentLevel(index);
    SetPositionToIndex(index);
    m_level->NewLevelSelected(index);
}

void LevelPanel::ScrollIcons(double direction) {
    // Only the sign of the direction counts. The centre stays between 0 and the highest level
    // reached, so the middle icon does not scroll past the player's progress.
    SetPositionToIndex(std::clamp(m_currentLevelIcon + (direction < 0 ? -1 : 1), 0, Model::Instance().GetLevel()));
}

// With level 4 selected, index 6 selects 6, while index 2 selects 4 again and so restarts its
// count.
void LevelPanel::GoToLevelIfNew(int index) { SelectLevel(std::max(index, m_currentLevelData->levelIndex), true); }

void LevelPanel::SetPositionToIndex(int centre) {
    m_currentLevelIcon = centre;
    // A centre of 7 shows levels 5 to 9. Icons whose index is out of reach hide themselves, so the
    // row may be partly empty at either end.
    for (int i = 0; i < m_maxLevelIcons; ++i) m_levelIcons[i]->Update(centre - m_maxLevelIcons / 2 + i);
}

void LevelPanel::ShowKills(int kills) {
    m_enemyDeathCount = kills;
    m_txtRequired.SetText(Format("{}/{}", kills, m_currentLevelData->required));
}

void LevelPanel::HideProgress() {
    // The flag makes this play once: later calls leave the timeline alone.
    if (std::exchange(m_levelProgressVisible, false)) m_levelProgress.GotoAndPlay("hide");
}

void LevelPanel::EnemyDefeated() {
    // The count is capped at the required number. When the player stays on a won level, each
    // further kill therefore passes the test below again, and UnlockNextLevel returning false
    // keeps the win from repeating.
    ShowKills(std::min(m_enemyDeathCount + 1, m_currentLevelData->required));
    if (m_enemyDeathCount < m_currentLevelData->required) return;
    HideProgress();
    if (m_currentLevelData->levelIndex + 1 >= SavedLevelData::Instance().GetLevelCount()) return LastLevelWon();
    if (UnlockNextLevel()) LevelWon();
}

// False when there is no next level, or it has been unlocked before.
bool LevelPanel::UnlockNextLevel() {
    SavedLevelData& levels = SavedLevelData::Instance();
    const int next = m_currentLevelData->levelIndex + 1;
    // EnemyDefeated has already dealt with the last level, so the first test matters to
    // ForceComplete.
    if (next >= levels.GetLevelCount() || levels.IsLevelUnlocked(next)) return false;
    levels.UnlockLevel(next);
    // The table does not start with every reached level unlocked, so this may be a win below the highest level.
    Model& model = Model::Instance();
    // Winning level 3 with level 6 reached leaves 6 in place.
    model.SetLevel(std::max(next, model.GetLevel()));
    // Centres the row on the level just won, which puts the new one directly right of the middle.
    // ForceComplete relies on this.
    SetPositionToIndex(next - 1);
    HideProgress();
    m_waveComplete->Announce(kVictories[m_currentLevelData->levelType].banner);
    SoundManager::Instance().PlaySFX(SoundManager::AUDIO_WAVE_WIN);
    return true;
}

// Runs after UnlockNextLevel has returned true, so the next level exists and its data can be used
// without a null check. The value reported with the event is the index of the level won, while the
// count stores the one reached.
void LevelPanel::LevelWon() {
    const Model& model = Model::Instance();
    const Victory& victory = kVictories[m_currentLevelData->levelType];
    const int next = m_currentLevelData->levelIndex + 1;
    CountsManager::Instance().SetCountMax(CountsManager::COUNT_LEVEL_REACHED, next);
    TesselController::Instance().ReportGameEventWithValue(victory.gameEvent, "Wave", next - 1);
    if (Utils::IsMobile() && victory.extraCoins > 0) OfferExtraCoins(model.ScaledToLevel(victory.extraCoins));

    // The first win ends here with the script, without selecting the next level. With farming on,
    // the player also stays on the level just won.
    if (!model.HasCinematicPlayed(kFirstWinScript)) return m_level->PlayCinematic(kFirstWinScript);
    if (model.FarmEnabled()) return;
    // Cleared before the selection redraws the icons, so the level entered at once does not show
    // as new.
    SavedLevelData::Instance().GetLevelData(next)->isNewLevel = false;
    SelectLevel(next);
}

void LevelPanel::LastLevelWon() {
    CountsManager::Instance().SetCountMax(CountsManager::COUNT_LEVEL_REACHED, m_currentLevelData->levelIndex + 1);
    TesselController::Instance().ReportGameEvent("AllWavesComplete");
    m_level->PlayCinematicOnce("cinematic_boss_complete");
}

void LevelPanel::OfferExtraCoins(double coins) {
    m_coinRewardValue = coins;
    // Runs when the advert reports back, and reads the amount from the member at that moment.
    // Coins are paid only on success, and saved at once.
    const auto watched = Guarded([this](bool success) {
        if (!success) return;
        Model::Instance().EarnCoin(m_coinRewardValue);
        Model::Instance().Save();
    });
    m_level->AskWhilePaused(Format("Watch a quick ad to earn {} extra coins?", Utils::StringFormatNumber(coins)),
                            [watched](bool yes) {
                                if (yes) TesselController::Instance().PlayHelperAd(watched);
                            });
}

void LevelPanel::WaveFailed() {
    m_waveComplete->Announce("wave_failed");
    // Resets the count itself, not just the text.
    ShowKills(0);
    SoundManager::Instance().PlaySFX(SoundManager::AUDIO_WAVE_LOSE);
}

void LevelPanel::ForceComplete() {
    ShowKills(m_currentLevelData->required);
    // UnlockNextLevel has centred the row on the won level, so slot 5 / 2 + 1 = 3 shows the next
    // one. Clicking it selects that level and clears its new mark.
    if (UnlockNextLevel() && !Model::Instance().FarmEnabled()) m_levelIcons[m_maxLevelIcons / 2 + 1]->mouseClick();
}

void LevelPanel::ShowSelector(bool show) {
    m_selector.SetVisible(show);
    m_selector.SetEnabled(show);
    m_selector.SetMouseChildren(show);
}

void LevelPanel::BurstModeStarted() {
    ShowSelector(false);
    // Two counters run side by side: one for all kills of the run, which is shown, and one towards
    // the next burst wave.
    m_enemyDeathCount = m_burstLevelCounter = 0;
    m_txtRequired.SetText("0");
    m_levelProgress.GotoAndPlay("show");
    m_waveComplete->Announce("burst_start");
}

void LevelPanel::BurstModeEnemyDefeated() {
    m_txtRequired.SetText(Format("{}", ++m_burstLevelCounter));
    // After 25 kills the text reads 25, the burst level has risen at kills 11 and 22, and 3 kills
    // count towards the next rise.
    if (++m_enemyDeathCount < kKillsPerBurstWave) return;
    m_enemyDeathCount = 0;
    Model::Instance().IncreaseBurstModeLevel();
}

void LevelPanel::BurstModeComplete() { m_waveComplete->Announce("burst_complete"); }

void LevelPanel::BurstModeEnded() {
    ShowSelector(true);
    m_burstLevelCounter = 0;
    ShowKills(0);
    // BurstModeStarted plays "show" without setting the flag, so HideProgress would do nothing
    // here. The bar stays only if the selected level had it open before the run.
    if (!m_levelProgressVisible) m_levelProgress.GotoAndPlay("hide");
}

}  // namespace marrowick
