#include "battle/Level.h"

#include "battle/entities/SpecialBuff.h"
#include "battle/towers/Tower.h"
#include "cinematics/CinematicManager.h"
#include "cinematics/Cinematics.h"
#include "cinematics/LockManager.h"
#include "model/GeneralManager.h"
#include "model/Model.h"
#include "model/SavedLevelData.h"
#include "model/SavedSpellData.h"
#include "model/Utils.h"
#include "services/TesselController.h"
#include "shell/Game.h"
#include "ui/hud/CurrencyPanel.h"
#include "ui/hud/LevelPanel.h"
#include "ui/hud/PremiumButton.h"
#include "ui/hud/TowerPanel.h"
#include "ui/hud/TowerPanelIcon.h"
#include "ui/kit/GameButton.h"

namespace marrowick {
namespace {

constexpr double kSaveInterval = 60;
constexpr double kAutoClickInterval = 0.2;
constexpr int kFramesPerSort = 5;

const Behaviour<Level> kLevel("Level");

}  // namespace

Level::Level(const Blueprint& blueprint)
    : State(blueprint),
      m_specialBuff(m_objectLayer.Child<SpecialBuff>("specialBuff")),
      m_currencyPanel(Child<CurrencyPanel>("ui_upper/currencyPanel")),
      m_levelPanel(Child<LevelPanel>("ui_upper/levelPanel")),
      m_towerPanel(Child<TowerPanel>("ui_lower/towerPanel")),
      m_btnPremium(Child<PremiumButton>("ui_left/btnPremium")),
      m_btnCloseBurst(Child<GameButton>("ui_left/btnCloseBurst")) {
    Model::blockSaving = true;

    Tower::m_level = this;
    TowerPanel::m_level = this;
    TowerPanelIcon::m_level = this;
    SavedSpellData::m_level = this;
    GeneralManager::m_level = this;
    GameButton::m_descriptionWindow = &Child<DescriptionWindow>("descriptionWindow");
    Tower::m_rangeIndicator = &m_worldLayer.Child("rangeIndicator");
    Tower::m_rangeIndicator->SetVisible(false);
    for (const std::string_view scenery : {"skyAnimation", "nightAnimation", "rangeIndicator", "clickAttackAnimation",
                                           "projectileLayer", "coinLayer", "whitebackdrop", "combatTextLayer"}) {
        Child(scenery).SetInteractive(false);
    }
    On(Pointer::Click, [this] { mouseClick(); });

    InitHUD();
    InitTowers();
    InitPalaceTower();
    InitGeneralTower();
    m_specialBuff.init(*this);
    InitPath();
    m_enemyFactory.Create(m_objectLayer);
    LockManager::Instance().SetOwner(*this);
    m_cinematicManager = std::make_unique<CinematicManager>(*this);
    InitCurrencyPanel();
    // Selects the saved level, which may start a script.
    m_levelPanel.m_level = this;
    m_levelPanel.Initialise();
    InitPools();
    if (Utils::IsMobile()) InitCamera();
    m_objectLayer.SortChildrenByY();

    // The time away is paid and the day checked whatever comes next; the day's window and the report wait for an
    // unlock that is still on offer and for a script that opens the start.
    m_front.ReportDue(PayAbsence());
    CheckTheDay();
    m_built = true;
    // A video, or the notice that none was ready, comes to the front as it shows, and leaves it with the frame after
    // its answer.
    TesselController::Instance().showing.Connect(*this, [this](TesselController::Showing showing) {
        using Showing = TesselController::Showing;
        m_advertAnswered = showing == Showing::Nothing;
        if (m_advertAnswered) return;
        m_front.Leave(m_advert);  // the request that this one replaces
        m_advert = m_front.Enter(showing == Showing::Video ? Front::Cover::Video : Front::Cover::Hold);
        Settle();
    });
    OfferUnlock();
    Settle();
    TesselController::Instance().ReportGameEvent("LevelStarted");
}

Level::~Level() = default;

void Level::InitPools() {
    Clip& coinLayer = m_worldLayer.Child("coinLayer");
    m_coinFactory.Create(coinLayer, "Coin", 200);
    m_cannonExplosionFactory.Create(m_objectLayer, "CannonExplosion", 40);
    m_arrowFactory.Create(m_objectLayer, "ProjectileArrow", 100);
    m_bombFactory.Create(m_worldLayer.Child("projectileLayer"), "ProjectileBomb", 80);
    m_floatingCoinTextFactory.Create(coinLayer, "FloatingCoinTextAnimation", 80);
    m_floatingCombatTextFactory.Create(coinLayer, "FloatingCombatTextAnimation", 80);

    Entity::sm_level = this;
    Entity::sm_enemyFactory = &m_enemyFactory;
    Entity::sm_coinFactory = &m_coinFactory;
    Entity::sm_cannonExplosionFactory = &m_cannonExplosionFactory;
    Entity::sm_arrowFactory = &m_arrowFactory;
    Entity::sm_bombFactory = &m_bombFactory;
    Entity::sm_coinTextFactory = &m_floatingCoinTextFactory;
    Entity::sm_combatTextFactory = &m_floatingCombatTextFactory;
}

void Level::Exit() { TesselController::Instance().ReportGameEvent("LevelEnded"); }

void Level::Reset() {
    Game::sm_stage->Off(*this);
    Game::sm_stage->zoomed.Disconnect(*this);
    SavedLevelData::Instance().Reset();
}

void Level::Replace() { m_game->SetState(Create<Level>("Level")); }

void Level::SetState(BattleState state) {
    if (state == LEVEL_PAUSE) return PauseGame(true);
    m_front.SetCinematic(state == LEVEL_CINEMATIC);
    Settle();
}

void Level::PauseGame(bool paused) {
    m_front.ScriptPauses(paused);
    Settle();
}

void Level::PlayCinematic(std::string_view script, std::string_view key) {
    // A tower that is loaded with a badge asks before there is a player. It will ask again with its next badge.
    if (IsInCinematic() || !m_cinematicManager) return;
    m_cinematicManager->PlayCinematic(script, key);
}

void Level::PlayCinematic(std::string_view key) { PlayCinematic(Cinematics::Script(key), key); }

void Level::PlayCinematicOnce(std::string_view key) {
    if (!Model::Instance().HasCinematicPlayed(key)) PlayCinematic(key);
}

bool Level::IsScriptPlaying() const { return m_cinematicManager && m_cinematicManager->IsCinematicPlaying(); }

// A script that replaces another asks afresh, from the HUD as it is.
void Level::ScriptStarted() {
    // The screen starts with the HUD hidden.
    m_front.ScriptStarted(m_presented ? m_presented->hud : Front::Hud{});
    Settle();
}

void Level::ScriptEnded() {
    m_front.ScriptEnded();
    Settle();
}

void Level::Update(double dt) {
    if (std::exchange(m_triggerReset, false)) {
        Reset();
        Model::Instance().ResetCurrentGame();
        return Replace();
    }
    if (!Utils::IsMobile()) Game::sm_stage->SetFocus(this);
    mouseHandled = false;
    Model::Instance().UpdateLastTime();
    SavedSpellData::Instance().Update(dt);
    UpdateBurstModeTimer();
    OfferUnlock();
    Settle();
    // The script goes before the world, so that a pause which it opens with holds the world from its first frame;
    // so does that of a script which the end of another brings forward.
    const BattleState state = m_state;
    for (int script = 0; m_front.ScriptMayRun() && m_front.ScriptId() != script;) {
        script = m_front.ScriptId();
        m_cinematicManager->Update(dt);
    }

    switch (state) {
        case LEVEL_PLAY:
            if (m_state != LEVEL_PAUSE) UpdatePlay(dt);
            break;
        case LEVEL_CINEMATIC:
            if (m_state != LEVEL_PAUSE) UpdateWorld(dt);
            LockManager::Instance().Update(dt);
            m_towerPanel.Update(dt);
            break;
        case LEVEL_PAUSE:
            for (Enemy* enemy : GetEnemies()) enemy->UpdateFlinch();
            LockManager::Instance().Update(dt);
            m_towerPanel.Update(dt);
            break;
    }

    // An advert holds the battle through the frame in which its answer pays, so that nothing else pays with it.
    if (std::exchange(m_advertAnswered, false)) {
        m_front.Leave(std::exchange(m_advert, 0));
        Settle();
    }
    if (++m_framesDone % kFramesPerSort == 0) m_objectLayer.SortChildrenByY();
}

void Level::UpdatePlay(double dt) {
    Model& model = Model::Instance();
    m_specialBuff.Update(dt);
    if (model.GetCoin() != m_coinValue) m_currencyPanel.UpdateValue(m_coinValue = model.GetCoin());
    UpdateAutoClick(dt);
    UpdateSpawning(dt);
    UpdateWorld(dt);
    m_towerPanel.Update(dt);

    m_saveTimer += dt;
    if (m_saveTimer < kSaveInterval) return;
    m_saveTimer = 0;
    model.Save();
}

void Level::UpdateWorld(double dt) {
    m_enemyFactory.Update(dt);
    UpdateTowers(dt);
    m_arrowFactory.Update(dt);
    m_bombFactory.Update(dt);
    m_coinFactory.Update(dt);
}

void Level::UpdateAutoClick(double dt) {
    if (!m_autoClickEnabled) return;
    m_autoClickTimer += dt;
    if (m_autoClickTimer < kAutoClickInterval) return;
    m_autoClickTimer = 0;
    for (Enemy* enemy : GetEnemies()) enemy->mouseClick();
}

void Level::UpdateCoinValueSilently() { m_currencyPanel.UpdateText(m_coinValue = Model::Instance().GetCoin()); }

Vector2 Level::GetCurrencyPanelCoinPosition() const { return m_currencyPanel.GetCoinPosition(); }

void Level::RemoveEnemy(Enemy& enemy) {
    enemy.Retire();
    m_enemyFactory.Remove(enemy);
}

void Level::RemoveProjectile(Entity& projectile) {
    m_arrowFactory.Remove(projectile);
    m_bombFactory.Remove(projectile);
}

}  // namespace marrowick
