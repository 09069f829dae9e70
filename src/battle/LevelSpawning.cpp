// How enemies come onto the map, how their defeats are counted, and what happens when one gets through.
#include "battle/Level.h"
#include "model/Model.h"
#include "model/SavedLevelData.h"
#include "model/SoundManager.h"
#include "model/Utils.h"
#include "platform/Format.h"
#include "services/TesselController.h"
#include "ui/hud/LevelPanel.h"

namespace marrowick {
namespace {

// The paths use the numbers 0 to 24. A higher number in kPaths would read past the node array
// unless this grows with it.
constexpr int kPathNodes = 25;
constexpr double kSpawnInterval = 2;
constexpr double kFirstSpawnDelay = 1;  // on top of the interval
constexpr int kMostEnemies = 12;        // on the map, corpses included
constexpr int kBossTaunts = 5;
constexpr int kRatePromptLevel = 50;

// The nodes of each path, in walking order.
const std::initializer_list<int> kPaths[] = {
    {0, 3, 2, 7, 8, 11, 14, 15, 18, 17, 20, 24},
    {0, 3, 2, 7, 8, 11, 10, 19, 23},
    {0, 3, 2, 7, 8, 11, 12, 15, 16, 21, 22},
    {0, 3, 4, 9, 8, 11, 10, 19, 23},
    {0, 3, 4, 9, 8, 11, 12, 15, 18, 17, 20, 24},
    {1, 4, 9, 8, 11, 14, 15, 18, 17, 20, 24},
    {1, 4, 9, 8, 11, 10, 19, 23},
    {1, 4, 9, 8, 11, 12, 15, 16, 21, 22},
    {1, 4, 5, 13, 12, 15, 16, 21, 22},
    {1, 4, 5, 13, 12, 15, 18, 17, 20, 24},
    {1, 4, 5, 13, 12, 11, 10, 19, 23},
    {6, 5, 13, 12, 15, 16, 21, 22},
    {6, 5, 13, 12, 11, 10, 19, 23},
    {6, 5, 13, 12, 15, 18, 17, 20, 24},
    {6, 5, 4, 9, 8, 11, 14, 15, 18, 17, 20, 24},
    {6, 5, 4, 9, 8, 11, 10, 19, 23},
    {6, 5, 4, 9, 8, 11, 14, 15, 16, 21, 22},
};

}  // namespace

// The nodes are hidden and serve only as positions. Each enemy keeps a pointer to its path, so
// m_paths must not be refilled or moved while enemies walk.
void Level::InitPath() {
    std::array<DisplayObject*, kPathNodes> nodes{};
    for (size_t i = 0; i < nodes.size(); ++i) {
        nodes[i] = &m_worldLayer.Child<DisplayObject>(Format("pathnode{}", i));
        nodes[i]->SetVisible(false);
    }
    for (const auto& numbers : kPaths) {
        EnemyPath& path = m_paths.emplace_back();
        for (const int number : numbers) path.push_back(nodes[number]);
    }
}

// ResetLevelEnemies comes before the music and the scripts, because both read the
// m_currentLevelData that it sets. Clearing m_helperAdUsed allows one new offer of an advert.
void Level::NewLevelSelected(int index) {
    m_helperAdUsed = false;
    ResetLevelEnemies(index);
    TesselController::Instance().ReportGameEvent("NewLevelSelected");
    PlayLevelMusic();
    PlayLevelScripts(index);
}

void Level::PlayLevelMusic() const {
    const int type = m_currentLevelData->levelType;
    const int track = type == LevelData::LEVELTYPE_BOSS   ? SoundManager::MUSIC_BOSS
                      : type == LevelData::LEVELTYPE_RAID ? SoundManager::MUSIC_RAID
                                                          : SoundManager::MUSIC_NORMAL;
    // A track that is already playing is left to run on, so going between levels of one type does
    // not start it again.
    if (SoundManager::Instance().GetCurrentMusicId() != track) SoundManager::Instance().PlayMusic(track);
}

// The first rule that applies is the only one.
void Level::PlayLevelScripts(int index) {
    Model& model = Model::Instance();
    const int type = m_currentLevelData->levelType;
    const std::string_view tutorial = Utils::IsMobile() ? "cinematic_intro_mobile" : "cinematic_intro";
    // A city that has been built in, as in the other edition, has used up the plots and the coins that the tutorial
    // needs, and would wait in it for ever.
    const bool founded = model.GetPalaceTowerLevel() > 1 || model.GetNumberOfTowerType("TowerEmpty") < Model::towersMax;
    // A founded city on level 0 does not stop here but goes on to the rules below.
    if (index == 0 && !founded && !model.HasCinematicPlayed(tutorial)) {
        PlayCinematic(tutorial);
    } else if (type == LevelData::LEVELTYPE_RAID) {
        PlayCinematicOnce("cinematic_raid");
    } else if (type == LevelData::LEVELTYPE_BOSS && index == model.GetLevel()) {
        // A boss level whose index is not the model's level never gets here and falls through to
        // the rating rule. The taunts wait until the intro has been played.
        if (!model.HasCinematicPlayed("cinematic_boss_intro")) {
            PlayCinematic("cinematic_boss_intro");
        } else if (model.BossCinematicsEnabled()) {
            PlayCinematic(Format("cinematic_boss_{}", ToInt(Utils::RandomRange(0, kBossTaunts))));
        }
    } else if (index >= kRatePromptLevel && !model.HasCinematicPlayed("cinematic_rate_game")) {
        // Marked as done before the window opens, so it is offered once whatever the player does
        // with it.
        model.CinematicComplete("cinematic_rate_game");
        OpenWindow("RateGameWindowAnimation");
    }
}

void Level::RemoveAllEnemies() {
    for (Enemy* enemy : GetEnemies()) enemy->ForceRemove();
}

// The data of the level being left is reset before the pointer moves on; at the first call there
// is none. A limit of -1 stands for no limit and is used in burst mode.
void Level::ResetLevelEnemies(int index) {
    RemoveAllEnemies();
    if (m_currentLevelData) m_currentLevelData->ResetLevelData();
    m_currentLevel = index;
    m_currentLevelData = SavedLevelData::Instance().GetLevelData(index);
    m_enemiesSpawned = 0;
    m_enemiesDefeated = 0;
    m_maxEnemiesToSpawn = Model::Instance().IsBurstActive() ? -1 : m_currentLevelData->spawnCount;
    // Starting at -1, the timer needs 3 seconds to reach the interval of 2, and later spawns come
    // 2 seconds apart.
    m_enemySpawnTimer = -kFirstSpawnDelay;
}

void Level::UpdateSpawning(double dt) {
    if (m_burstEnd != BurstEnd::NotYet) return;
    m_enemySpawnTimer += dt;
    if (m_enemySpawnTimer < kSpawnInterval) return;
    // Set back before the limits are tested, so a full map is tried again after a whole interval
    // and not in the next frame.
    m_enemySpawnTimer = 0;

    // Counts spawns and not survivors: with a limit of 10 the tenth enemy is the last, however
    // many have died.
    if (m_maxEnemiesToSpawn != -1 && m_enemiesSpawned >= m_maxEnemiesToSpawn) return;
    if (m_enemyFactory.GetActiveCount() >= std::min(m_currentLevelData->maxCount, kMostEnemies)) return;
    const std::string_view key = m_currentLevelData->GenerateEnemy(++m_enemiesSpawned, m_maxEnemiesToSpawn);
    ForceSpawnEnemy(key, ToInt(Utils::RandomRange(0, std::size(kPaths))));
}

// Gives null for an unknown key, a path index out of range or a factory that has no enemy to give.
// The level index stored in the enemy is what EnemyDefeated compares later.
Enemy* Level::ForceSpawnEnemy(std::string_view key, int pathIndex) {
    const EnemyData* data = SavedEnemyData::Instance().GetEnemyData(key);
    if (!data || pathIndex < 0 || pathIndex >= std::ssize(m_paths)) return nullptr;
    Enemy* enemy = m_enemyFactory.Spawn(data->enemyClip);
    if (enemy) enemy->Init(*data, m_currentLevelData->levelIndex, m_paths[pathIndex]);
    return enemy;
}

Enemy* Level::GetAliveEnemy() const {
    for (Enemy* enemy : GetEnemies()) {
        if (enemy->IsAlive()) return enemy;
    }
    return nullptr;
}

// Outside burst mode a defeat counts only if the enemy was spawned for the current level, so one
// left from another level adds nothing. In burst mode each defeat counts.
void Level::EnemyDefeated(int levelIndex) {
    if (Model::Instance().IsBurstActive()) {
        ++m_enemiesDefeated;
        m_levelPanel.BurstModeEnemyDefeated();
        Model::Instance().BurstModeEnemyKilled();
    } else if (levelIndex == m_currentLevelData->levelIndex) {
        ++m_enemiesDefeated;
        m_levelPanel.EnemyDefeated();
    }
}

bool Level::CanRespawn() const { return m_currentLevelData->levelType == LevelData::LEVELTYPE_NORMAL; }

// The exchange reads the flag and sets it in one step: on mobile the first failure brings the
// question and the next one fails the wave at once. Elsewhere the flag is not touched.
void Level::HandleWaveFailed() {
    if (!Utils::IsMobile() || std::exchange(m_helperAdUsed, true)) return WaveFailed();
    AskWhilePaused("Watch a quick ad to continue your current wave?", [this](bool yes) { ShowHelperAdCallback(yes); });
}

// The advert keeps the whole game still until it answers.
void Level::ShowHelperAdCallback(bool yes) {
    if (!yes) return WaveHelperCallback(false);
    TesselController::Instance().PlayHelperAd(Guarded([this](bool success) { WaveHelperCallback(success); }));
}

// A watched advert counts as one defeat, in place of the enemy that got through, which ReachExit
// removes without counting it.
void Level::WaveHelperCallback(bool success) { success ? EnemyDefeated(m_currentLevel) : WaveFailed(); }

// Starts the same level's count again. The spawn timer is not set back, so the extra first delay
// of ResetLevelEnemies does not apply.
void Level::WaveFailed() {
    RemoveAllEnemies();
    m_levelPanel.WaveFailed();
    m_currentLevelData->ResetLevelData();
    m_enemiesSpawned = 0;
    m_enemiesDefeated = 0;
}

}  // namespace marrowick
