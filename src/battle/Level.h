// The battle screen: the world with its towers and enemies, the HUD, and the hub through which panels, windows,
// scripts, spells and generals act on the battle. It stays from the end of the intros until a save reset replaces it.
//
// Its operations are spread over files by concern; each group below names its own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Camera.h"
#include "battle/Front.h"
#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemyFactory.h"
#include "model/Battlefield.h"
#include "shell/State.h"
#include "ui/kit/ClickFlags.h"

namespace marrowick {

class CinematicManager;
class CurrencyPanel;
class GameButton;
class LevelData;
class LevelPanel;
class PremiumButton;
class SpecialBuff;
class Tower;
class TowerPanel;
class WindowAnimation;
struct TowerData;

class Level : public State, public Battlefield, public ClickFlags {
public:
    enum BattleState {
        LEVEL_PAUSE,  // only scripts and the tower panel move
        LEVEL_PLAY,
        LEVEL_CINEMATIC,  // the world moves, but nothing spawns and nothing is saved
    };

    // Asked for by the script in front: a click on the ground no longer drops the selection.
    static inline RunStatic<bool> blockMouseInput;

    explicit Level(const Blueprint& blueprint);
    ~Level() override;

    // ---- Level.cpp: states and the frame

    void Update(double dt) override;
    // How many frames this screen has finished. A change made between frames shows with the next one.
    int FramesDone() const { return m_framesDone; }
    void Exit() override;
    // Before the save is cleared and another screen takes this one's place.
    void Reset();
    // Puts a new battle screen in this one's place.
    static void Replace();

    // The state is the front's to decide (Front.h); these are what the script that plays asks of it. Play ends the
    // script's cinematic and its pause; the cinematic stops the spawning and the saving. While a window holds the
    // battle, what a script asks waits until the last window has gone.
    void SetState(BattleState state);
    BattleState GetCurrentState() const { return m_state; }
    bool IsInCinematic() const { return m_state == LEVEL_CINEMATIC; }
    // Does not nest, and is apart from the windows' holds: neither lifts the other. It ends with its script, and is
    // nothing while none plays.
    void ScriptPauses(bool paused);

    // Dropped in the cinematic state; replaces a script that has paused the game.
    void PlayCinematic(std::string_view script, std::string_view key);
    // The built-in script of that key; the second only if it has never been played to its end.
    void PlayCinematic(std::string_view key);
    void PlayCinematicOnce(std::string_view key);
    // In whichever state, also while a window holds it.
    bool IsScriptPlaying() const;
    // From the player of scripts: before the first event of one is set up, and when its last has finished.
    void ScriptStarted();
    void ScriptEnded();
    const CinematicManager& GetCinematicManager() const { return *m_cinematicManager; }

    void UpdateCoinValueSilently();
    Vector2 GetCurrencyPanelCoinPosition() const;  // on the stage

    void RemoveEnemy(Enemy& enemy);
    void RemoveProjectile(Entity& projectile);
    void RemoveExplosion(Entity& explosion) { m_cannonExplosionFactory.Remove(explosion); }
    void RemoveCoin(Entity& coin) { m_coinFactory.Remove(coin); }
    void RemoveCombatText(Entity& text) { m_floatingCombatTextFactory.Remove(text); }
    void RemoveCoinText(Entity& text) { m_floatingCoinTextFactory.Remove(text); }

    bool m_triggerReset = false;  // the next frame empties the save slot and starts a new game

    // ---- LevelWindows.cpp: windows and questions

    // Each comes to the front of the battle, and leaves it when it has gone. A window pauses the battle and hides
    // the HUD until the last one has closed; a script that plays is held behind it.
    WindowAnimation& OpenWindow(std::string_view wrapper);
    // A question that the battle runs on under. The callback is given the answer at most once.
    void ShowConfirmationWindow(std::string_view markup, std::function<void(bool)> answered);
    // A question that holds the battle paused until it has been answered. The HUD stays, or goes as under a window.
    void AskWhilePaused(std::string_view markup, std::function<void(bool)> answered,
                        Front::Cover cover = Front::Cover::Hold);

    void ShowFarmModeInstructions() { OpenInstructions("InstructionsFarmWindowAnimation"); }
    void ShowLevelInstructions() { OpenInstructions("InstructionsLevelWindowAnimation"); }
    void ShowSpellInstructions() { OpenInstructions("InstructionsSpellsWindowAnimation"); }
    void ShowBadgeInstructions() { OpenInstructions("InstructionsBadgesWindowAnimation"); }
    // Its closing starts the burst run.
    void ShowBurstInstructions();
    // Over the battle in play, so that the pinch can be tried.
    void ShowPinchInstructions();
    // Once in a save.
    void ShowSpecialInstructions();
    void ShowGeneralSelection() { OpenWindow("GeneralsWindowAnimation"); }
    void ShowBurstModeCooldownWindow();
    void FreeCoinsPressed();
    void googlePlayLeaderboardClosed() { Settle(); }

    // ---- LevelSpawning.cpp: paths, spawning and waves

    // Switches the battle to a level, with its music and its scripts.
    void NewLevelSelected(int index);
    void ResetLevelEnemies(int index);
    // With the level that the enemy was spawned for.
    void EnemyDefeated(int levelIndex);
    int GetEnemiesDefeated() const { return m_enemiesDefeated; }
    // Corpses included.
    const std::vector<Enemy*>& GetEnemies() const { return m_enemyFactory.GetEnemiesCache(); }
    Enemy* GetAliveEnemy() const;
    // Outside the wave's count and limits. Null when the kind or the path is unknown, or the pool is empty.
    Enemy* ForceSpawnEnemy(std::string_view key, int pathIndex);
    // Whether an enemy that gets through simply starts again.
    bool CanRespawn() const;
    void HandleWaveFailed();
    void WaveFailed();

    // ---- LevelSlots.cpp: the towers, and what spells and generals do

    const std::vector<Tower*>& GetTowers() const { return m_towers; }
    // Constructions count for the kind that they will be.
    int GetTowerCount(std::string_view key) const;
    int GetFarmCount() const;
    void ShowTowerLevels(bool show);

    // The selection is always a tower that is on the map, or none.
    void SelectedTower(Tower& tower);
    Tower* GetSelectedTower() const { return m_selectedTower; }
    void ResetTowerPanel();

    // Whether an empty slot is selected. Ask before taking the price.
    bool CanBuild() const;
    void BuildTower(const TowerData& data);
    // These two take the price themselves, and do nothing when it cannot be paid.
    void UpgradeSelectedTower();
    void UpgradePalaceTower();
    void ConfirmSelectedTowerSell();
    void SellTower(Tower& tower);
    void SellSelectedTower();

    // A tower of that kind, in the tier of the slot's saved level, takes over the slot and its selection.
    Tower& ReplaceTowerWithNew(Tower& tower, const TowerData& data);
    void ReplaceTowerAtIndex(Tower& tower, const TowerData& data) { ReplaceTowerWithNew(tower, data); }
    void ReplaceSelectedWithTower(const TowerData& data);
    void ReplacePalaceTower(Tower& palace, const TowerData& data);

    void ApplyBuffOnExistingTowers(const Buff& buff) override;
    void RemoveBuffOnExistingTowers(const Buff& buff) override;
    void SetGeneralTowerBuff(const Buff* buff) override;
    const Buff* GetGeneralTowerBuff() const override { return m_currentGeneralTowerBuff; }
    void EnableAutoClick(bool enabled) override;
    void FreezeEnemies(double seconds) override;
    void EliminateAllEnemies() override;
    void RefreshBuffIcons() override;

    // ---- LevelBurst.cpp: burst mode

    // Starts a run, unless the cooldown forbids it.
    void BurstModePressed();
    void CloseBurstMode();
    // Ends the run, once. Its banner's end opens the result window, whose buttons call BurstModeEnded.
    void BurstModeComplete();
    void WaveCompleteAnimationFinished();
    void BurstModeEnded();

    // ---- LevelAbsence.cpp: the time away

    // Every return pays the time away and checks the day at once, and makes the day's window due on the mobile
    // edition, and every return but an advert's the report: they come forward in turn, once nothing is in front.
    void Minimize(bool fromAdvert) override;
    void Maximize(bool fromAdvert) override;
    // Of the report that plays.
    std::string GetAbsenceDialogue() const;

    // ---- LevelInput.cpp: the HUD, clicks and keys

    // What the script that plays asks of the HUD and of clicks, and nothing while none plays; the front applies it
    // while the script is in front.
    void ScriptShowsHud(bool shown);
    // Of one group: "upper", "right", "lower" or "left".
    void ScriptShowsHudGroup(bool shown, std::string_view which);
    void ScriptBlocksInput(bool blocked);
    void ScriptBlocksClickAttack(bool blocked);
    void ShowCinematicStrips(bool show);
    void PlayClickAttackAnimation(int x, int y);
    void UpdateLevelPanel(int index);

private:
    using Absence = Front::Absence;

    void InitPools();
    void UpdatePlay(double dt);
    void UpdateWorld(double dt);
    void UpdateAutoClick(double dt);

    // ---- LevelFront.cpp: the one writer of the battle's state, the HUD's and the click-attack block, from what the
    // front decides, once whatever may come forward has come. Whatever changes the front ends with it.
    void Settle();
    void Present(const Front::Verdict& verdict);
    void PresentState(const Front::Verdict& verdict);
    // What has waited for the windows and the script in front of it: the day's window, or else the report of the time
    // away. Whether one has had its turn.
    bool TakeTurn();
    void Ask(Front::Cover cover, std::string_view markup, std::function<void(bool)> answered);

    WindowAnimation& AddWindow(std::string_view wrapper, Front::Cover cover, bool ofTheScript = false);
    // Of the script that plays: it goes on behind them.
    WindowAnimation& OpenInstructions(std::string_view wrapper);
    void ShowLeaderboard();

    void InitPath();
    void UpdateSpawning(double dt);
    void RemoveAllEnemies();
    void PlayLevelMusic() const;
    void PlayLevelScripts(int index);
    void ShowHelperAdCallback(bool yes);
    void WaveHelperCallback(bool success);

    void InitTowers();
    void InitPalaceTower();
    void InitGeneralTower();
    void AddClickArea(Container& layer, const Tower& placeholder, int slot);
    void UpdateTowers(double dt);
    void IncreaseTowerCount(std::string_view key) { ++m_towerCount[key]; }
    void DecreaseTowerCount(std::string_view key) { --m_towerCount[key]; }
    void ClearSelection();
    Tower& Succeed(Tower& old, std::shared_ptr<Tower> successor);
    Tower& PutInSlot(int slot, std::shared_ptr<Tower> tower, const TowerData& data);
    void SellTowerConfirmation(int slot, bool yes);

    void InitBurstButtons();
    void CloseBurstModeConfirmation(bool yes);
    void UpdateBurstModeTimer();
    void ShowNight(bool show);

    Absence PayAbsence() const;
    // On the mobile edition.
    void CheckTheDay();
    // An unlock that the save offers and no window shows yet.
    void OfferUnlock();
    void OpenDailyReward();

    void InitHUD();
    void ShowHud(const Front::Hud& hud);
    void EnableUI(bool enabled);
    void InitMenu();
    void InitCurrencyPanel();
    void InitCamera();
    void mouseClick();
    void KeyChanged(int code, bool down) override;
    void RunDeveloperKey(int code);

    BattleState m_state = LEVEL_PLAY;
    Front m_front;
    std::optional<Front::Verdict> m_presented;
    bool m_built = false;  // nothing is settled before the screen is whole
    bool m_settling = false;
    double m_saveTimer = 0;
    int m_framesDone = 0;
    std::unique_ptr<CinematicManager> m_cinematicManager;

    Clip& m_worldLayer = Child("world");
    Clip& m_objectLayer = m_worldLayer.Child("objectLayer");
    Clip& m_clickAttackAnimation = m_worldLayer.Child("clickAttackAnimation");
    SpecialBuff& m_specialBuff;
    Camera m_camera{m_worldLayer};

    CurrencyPanel& m_currencyPanel;
    LevelPanel& m_levelPanel;
    TowerPanel& m_towerPanel;
    PremiumButton& m_btnPremium;
    GameButton& m_btnCloseBurst;
    double m_coinValue = 0;  // what the counter shows

    EnemyFactory m_enemyFactory;
    EntityFactory m_coinFactory;
    EntityFactory m_cannonExplosionFactory;
    EntityFactory m_arrowFactory;
    EntityFactory m_bombFactory;
    EntityFactory m_floatingCoinTextFactory;
    EntityFactory m_floatingCombatTextFactory;

    std::vector<EnemyPath> m_paths;
    LevelData* m_currentLevelData = nullptr;
    int m_currentLevel = 0;
    double m_enemySpawnTimer = 0;
    int m_enemiesSpawned = 0;
    int m_maxEnemiesToSpawn = 0;  // -1 for no limit
    int m_enemiesDefeated = 0;
    bool m_helperAdUsed = false;

    std::vector<Tower*> m_towers;  // by slot
    Tower* m_palace = nullptr;
    Tower* m_selectedTower = nullptr;
    std::map<std::string_view, int> m_towerCount;
    const Buff* m_currentGeneralTowerBuff = nullptr;
    bool m_autoClickEnabled = false;
    double m_autoClickTimer = 0;

    enum class BurstEnd { NotYet, Banner, Result } m_burstEnd = BurstEnd::NotYet;
    Front::Ticket m_burstBanner = 0;
    int m_preBurstLevel = 0;

    bool m_minimized = false;  // by the player, not by an advert
    Absence m_absence;         // the one that is being reported

    Front::Ticket m_advert = 0;     // a video, or the notice that none was ready
    bool m_advertAnswered = false;  // it leaves the front at the end of the next frame
};

}  // namespace marrowick
