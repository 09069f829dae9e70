// What the HUD's controls, clicks on the ground, keys and fingers do.
#include "battle/Level.h"
#include "battle/towers/Tower.h"
#include "cinematics/CinematicManager.h"
#include "model/Model.h"
#include "model/SoundManager.h"
#include "model/Utils.h"
#include "services/TesselController.h"
#include "shell/Game.h"
#include "ui/hud/CurrencyPanel.h"
#include "ui/hud/LevelPanel.h"
#include "ui/hud/TowerPanel.h"
#include "ui/kit/GameButton.h"
#include "ui/kit/GameCheckbox.h"

namespace marrowick {
namespace {

constexpr double kStartZoom = 1.35;
constexpr double kKeyZoomStep = 0.1;
constexpr double kPressedCounterScale = 0.95;
constexpr int kControlKey = 17;

// What a script calls each group of the HUD, and its name in the layout, in the front's order.
constexpr std::pair<std::string_view, std::string_view> kAnchors[Front::kAnchors] = {
    {"upper", "ui_upper"}, {"right", "ui_topright"}, {"lower", "ui_lower"}, {"left", "ui_left"}};

// Button in the menu, then the wrapper of the window it opens. The click handlers keep references
// into this table, so it has to live as long as the program does.
constexpr std::pair<std::string_view, std::string_view> kMenuWindows[] = {
    {"btnSettings", "SettingsWindowAnimation"},
    {"btnInfo", "InfoWindowAnimation"},
    {"btnAchievements", "AchievementsWindowAnimation"},
    {"btnHelp", "HelpWindowAnimation"},
};

// What is in already, or out already, stays as it is instead of jumping back to slide again.
void Slide(Clip& clip, bool in) {
    // Acts only when the wanted side differs from the current one. A group still at "hidden"
    // counts as out: asked to go out it stays put, asked to come in it plays "in".
    if (in != (clip.CurrentLabel() == "in")) clip.GotoAndPlay(in ? "in" : "out");
}

}  // namespace

void Level::InitHUD() {
    InitMenu();
    InitBurstButtons();
    for (const auto& anchor : kAnchors) Child(anchor.second).GotoAndStop("hidden");
}

void Level::InitMenu() {
    const Clip& menu = Child("ui_topright/settingsButtons");
    const auto wireButton = [&menu](std::string_view name, Action action) {
        // Marks the click as used before the action runs. mouseClick comes after the handlers and
        // would otherwise take it for a click on the ground and reset the tower panel.
        menu.Child<GameButton>(name).eventButtonPressed = [action = std::move(action)] {
            mouseHandled = true;
            action();
        };
    };
    for (const auto& entry : kMenuWindows) wireButton(entry.first, [this, &entry] { OpenWindow(entry.second); });
    wireButton("btnLeaderboards", [this] { ShowLeaderboard(); });
    wireButton("btnFacebook", [this] {
        TesselController::Instance().ReportGameEvent("FreeCoinsPressed");
        FreeCoinsPressed();
    });

    // The mark on these means "off".
    Model& model = Model::Instance();
    const auto wireCheckbox = [&menu](std::string_view name, bool on, Action toggle) {
        auto& checkbox = menu.Child<GameCheckbox>(name);
        checkbox.Enable(!on);
        checkbox.eventButtonPressed = std::move(toggle);
    };
    wireCheckbox("chkMusic", model.MusicEnabled(), [&model] { model.ToggleMusic(); });
    wireCheckbox("chkSFX", model.SFXEnabled(), [&model] { model.ToggleSFX(); });
    wireCheckbox("chkFarm", model.FarmEnabled(), [&model] {
        // Whoever has found this switch needs no lesson about it.
        model.CinematicComplete("cinematic_wave_complete");
        mouseHandled = true;
        model.ToggleFarm();
    });

    if (!Model::IsFennick()) return;
    Clip& leaderboards = menu.Child("btnLeaderboards");
    // Measured before the loop moves btnAchievements. With the leaderboards at 100 and the
    // achievements at 140 the gap is 40: the achievements take the place at 100, and the four
    // others named below also rise by 40.
    const double gap = menu.Child("btnAchievements").Y() - leaderboards.Y();
    leaderboards.SetVisible(false);
    for (const std::string_view below : {"btnAchievements", "btnFacebook", "chkFarm", "chkMusic", "chkSFX"}) {
        menu.Child(below).SetY(menu.Child(below).Y() - gap);
    }
}

void Level::InitCurrencyPanel() {
    m_coinValue = Model::Instance().GetCoin();
    // Outside the mobile edition the plus is hidden and the panel gets no pointer handlers, so a
    // press on it does not open the purchase window.
    m_currencyPanel.Child<DisplayObject>("plus").SetVisible(Utils::IsMobile());
    if (!Utils::IsMobile()) return;

    auto& background = m_currencyPanel.Child<DisplayObject>("currencyBg");
    m_currencyPanel.On(Pointer::Down, [&background] { background.SetScale(kPressedCounterScale); });
    // A press that slides off the panel ends without a click there, so leaving has to restore the
    // size as well.
    m_currencyPanel.On(Pointer::Leave, [&background] { background.SetScale(1); });
    m_currencyPanel.On(Pointer::Click, [this, &background] {
        PlayPressSound();
        background.SetScale(1);
        OpenWindow("IAPWindowAnimation");
    });
}

// Under a window or an advert the world stays where it is.
void Level::InitCamera() {
    Stage& stage = *Game::sm_stage;
    stage.zoomed.Connect(*this, [this](double factor, Vector2 about) {
        if (!m_front.HoldsBattle()) m_camera.ApplyZoom(factor, about);
    });
    stage.On(Pointer::Down, *this, [this](const PointerEvent& event) {
        if (!m_front.HoldsBattle()) m_camera.onPanMouseDown(event.position);
    });
    stage.On(Pointer::Move, *this, [this](const PointerEvent& event) { m_camera.onPanMouseMove(event.position); });
    // Not held back as the press is: a pan begun before a window opened must still get its end.
    stage.On(Pointer::Up, *this, [this] { m_camera.onPanMouseUp(); });
    m_camera.ApplyZoom(kStartZoom, Game::kStageCentre);
}

// Present calls this only when the front's answer changes. Controls left off the list, such as
// btnHelp and btnFacebook, keep the state they have.
void Level::EnableUI(bool enabled) {
    const Clip& menu = Child("ui_topright/settingsButtons");
    for (const std::string_view name :
         {"btnSettings", "btnInfo", "btnLeaderboards", "btnAchievements", "chkFarm", "chkMusic", "chkSFX"}) {
        menu.Child(name).SetEnabled(enabled);
    }
    Child("ui_left/btnPremium").SetEnabled(enabled);
}

// Rows of kAnchors and flags of the front are matched by index, so reordering one alone would
// slide the wrong group. It runs when any flag has changed; Slide leaves the unchanged groups
// alone.
void Level::ShowHud(const Front::Hud& hud) {
    for (size_t anchor = 0; anchor < Front::kAnchors; ++anchor) Slide(Child(kAnchors[anchor].second), hud[anchor]);
}

// Only records the wish with the front. Settle then works out what shows, so a window in front can
// outweigh the script.
void Level::ShowUI(bool show) {
    m_front.ScriptShowsHud(show);
    Settle();
}

// "lower" is found at index 2, and only that flag changes. A name that is not in the table changes
// nothing.
void Level::ShowUISpecific(bool show, std::string_view which) {
    for (size_t anchor = 0; anchor < Front::kAnchors; ++anchor) {
        if (kAnchors[anchor].first == which) m_front.ScriptShowsHud(anchor, show);
    }
    Settle();
}

// Reaches blockMouseInput through PresentState; mouseClick reads it there before it drops the
// selection.
void Level::BlockInput(bool blocked) {
    m_front.ScriptBlocksInput(blocked);
    Settle();
}

void Level::BlockClickAttack(bool blocked) {
    m_front.ScriptBlocksClickAttack(blocked);
    Settle();
}

// Goes straight to the clip, past the front, so Settle neither shows nor hides the strips.
void Level::ShowCinematicStrips(bool show) { Slide(Child("cinematicStrips"), show); }

void Level::UpdateLevelPanel(int index) { m_levelPanel.GoToLevelIfNew(index); }

// Every click on the screen ends here, after the handlers of what was clicked. Of what is in front, only the front-most
// hears it: a click on a window reaches neither the script nor the ground behind it.
void Level::mouseClick() {
    // Taken before the script hears the click, since its answer may change what is in front. The
    // checks further down must go by what was in front when the click came.
    const Front::Listener listener = m_front.ClickGoesTo();
    if (listener == Front::Listener::Script) m_cinematicManager->HandleMouseClick();
    // Read and cleared on every click, on any platform, so that a flag left standing cannot count
    // for the next click.
    const bool openedTooltip = std::exchange(displayObjectClicked.Value(), false);
    if (Utils::IsMobile() && !openedTooltip) Child<DescriptionWindow>("descriptionWindow").Dismiss();
    // Cleared here, outside the condition below, which may stop before it looks at the flag.
    const bool handled = std::exchange(mouseHandled.Value(), false);
    // The click that confirms a save reset arrives when this screen has already been replaced.
    if (listener != Front::Listener::Front && !handled && !blockMouseInput && OnStage()) ResetTowerPanel();
}

void Level::PlayClickAttackAnimation(int x, int y) {
    // The factor 1.0 turns the whole numbers into doubles, which braces do not do implicitly for
    // variables. There is one clip for all hits, so a new click moves it and starts it again.
    m_clickAttackAnimation.MoveTo(Vector2{1.0 * x, 1.0 * y} + RandomOffset(5));
    m_clickAttackAnimation.SetRotation(Utils::RandomRange(-5, 5));
    const Vector2 stretch = RandomOffset(0.3);
    m_clickAttackAnimation.SetScale(1 + stretch.x, 1 + stretch.y);
    m_clickAttackAnimation.GotoAndPlay("attack");
    // Adds a small random step to the first sound's number, so the variants must stay consecutive
    // in the enumeration.
    SoundManager::Instance().PlaySFX(SoundManager::AUDIO_CLICK_ATTACK_01 + ToInt(Utils::RandomRange(0, 2)));
}

void Level::KeyChanged(int code, bool down) {
    // Stands before the test for a press because the release matters too: the levels show for as
    // long as the key is held.
    if (code == kControlKey) ShowTowerLevels(down);
    if (!down) return;
    if (code == 'Z') m_camera.ApplyZoomWindows(kKeyZoomStep);
    if (code == 'X') m_camera.ApplyZoomWindows(-kKeyZoomStep);
    if (code == 'E') Model::Instance().EarnCoin(1'000'000);
    // These change what a script may be waiting for.
    if (!IsScriptPlaying()) RunDeveloperKey(code);
}

void Level::RunDeveloperKey(int code) {
    Model& model = Model::Instance();
    switch (code) {
        case 'C': m_levelPanel.ForceComplete(); break;
        case 'D':
            model.EarnCoin(200'000);
            // The coins come with every press, the rest only at level 0: it moves the save to
            // level 1 and marks the early scripts as played, so that PlayCinematicOnce passes over
            // them.
            if (model.GetLevel() != 0) break;
            model.SetLevel(1);
            UpdateLevelPanel(1);
            for (const std::string_view key : {"cinematic_raid", "cinematic_wave_complete", "cinematic_boss_intro"}) {
                model.CinematicComplete(key);
            }
            break;
        case 'G':
            // At the highest tower level nothing is upgraded, but the panel is still reset. Below
            // it the model is raised first, and then the tower on the map is told.
            if (model.GetPalaceTowerLevel() < Model::maxTowerLevel) {
                model.UpgradePalaceTower();
                m_palace->LeveledUp();
            }
            ResetTowerPanel();
            break;
        default: break;
    }
}

}  // namespace marrowick
