// The level selector, and the keeper of wave progress: it counts the kills on the selected level, decides when that
// level is won, and counts the kills of a burst run. The highest level reached never falls.
#pragma once

#include <array>

#include "display/Clip.h"
#include "display/TextField.h"

namespace marrowick {

class Level;
class LevelData;
class LevelIcon;
class WaveCompleteAnimation;

class LevelPanel : public Clip {
public:
    explicit LevelPanel(const Blueprint& blueprint);

    // Once, when m_level has been set. Selects the saved level.
    void Initialise();
    // Unless forced, the level being played is not selected again.
    void SelectLevel(int index, bool force = false);
    // Moves the row of icons by one level, and selects nothing.
    void ScrollIcons(double direction);
    void Refresh() { SetPositionToIndex(m_currentLevelIcon); }
    // Selects that level, or the selected one again if it is higher.
    void GoToLevelIfNew(int index);

    void EnemyDefeated();
    void WaveFailed();
    // Wins the selected level without its events, offer, scripts and counter.
    void ForceComplete();

    void BurstModeStarted();
    void BurstModeEnemyDefeated();
    void BurstModeComplete();
    void BurstModeEnded();

    Level* m_level = nullptr;

private:
    static constexpr int m_maxLevelIcons = 5;
    static constexpr double m_spacing = 10;

    void SetPositionToIndex(int centre);
    void ShowKills(int kills);
    void HideProgress();
    void ShowSelector(bool show);
    bool UnlockNextLevel();
    void LevelWon();
    void LastLevelWon();
    void OfferExtraCoins(double coins);

    Clip& m_selector = Child("panel");
    Clip& m_levelProgress = Child("levelProgress");
    TextField& m_txtRequired = m_levelProgress.Child<TextField>("txtRequired");
    WaveCompleteAnimation* m_waveComplete = nullptr;
    std::array<LevelIcon*, m_maxLevelIcons> m_levelIcons{};

    const LevelData* m_currentLevelData = nullptr;
    int m_currentLevelIcon = 0;  // the level that the middle icon shows
    int m_enemyDeathCount = 0;   // in a burst run, the kills towards its next wave
    int m_burstLevelCounter = 0;
    bool m_levelProgressVisible = false;
    double m_coinRewardValue = 0;
};

}  // namespace marrowick
