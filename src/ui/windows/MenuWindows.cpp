// What the menu opens: the settings, the credits, the help and the notice about the leaderboard.
#include "battle/Level.h"
#include "model/Model.h"
#include "model/Utils.h"
#include "platform/Settings.h"
#include "services/TesselController.h"
#include "ui/kit/GameCheckbox.h"
#include "ui/kit/Messages.h"
#include "ui/windows/Window.h"

namespace marrowick {
namespace {

class SettingsWindow : public Window {
public:
    explicit SettingsWindow(const Blueprint& blueprint) : Window(blueprint) {
        Model& model = Model::Instance();
        // A new option needs only a row in kOptions and a checkbox of that name in the layout.
        for (const Option& option : kOptions) {
            auto& checkbox = Child<GameCheckbox>(option.checkbox);
            // The box starts ticked when the flag equals tickedWhen. While InactiveEnemiesEnabled
            // returns true, chkRemoveInactiveEnemies starts unticked, because its row says false.
            checkbox.Enable((model.*option.value)() == option.tickedWhen);
            // The captured references lead to the model and to a row of the static table, not to
            // locals of this constructor, so they still hold when the box is pressed.
            checkbox.eventButtonPressed = [&] { (model.*option.toggle)(); };
        }
        // The press only asks. The reset itself waits for a yes in ResetSaveCallback.
        OnPress("btnResetSave", [this] {
            AddChild(Create<ConfirmationMessageAnimation>("ConfirmationMessageAnimation"))
                .message.Init("Are you sure you want to reset your save?",
                              [this](bool yes) { ResetSaveCallback(yes); });
        });
    }

private:
    struct Option {
        std::string_view checkbox;
        bool (Model::*value)() const;
        void (Model::*toggle)();
        // The value of the flag at which the box shows a tick: false where a tick means that the
        // flag is off.
        bool tickedWhen;
    };

    static constexpr Option kOptions[] = {
        {"chkDamage", &Model::DamageEnabled, &Model::ToggleDamage, true},
        {"chkGold", &Model::GoldEnabled, &Model::ToggleGold, true},
        {"chkHealthbars", &Model::HealthbarsEnabled, &Model::ToggleHealthbars, true},
        {"chkBossCinematics", &Model::BossCinematicsEnabled, &Model::ToggleBossCinematics, true},
        {"chkRemoveInactiveEnemies", &Model::InactiveEnemiesEnabled, &Model::ToggleInactiveEnemies, false},
        {"chkRemoveInactiveTowerFX", &Model::InactiveTowerFXEnabled, &Model::ToggleInactiveTowerFX, false},
        {"chkScreenshake", &Model::ScreenShakeEnabled, &Model::ToggleScreenShakeEnabled, false},
    };

    void ResetSaveCallback(bool yes) {
        if (!yes) return;
        // Battle finds the level through the window's ancestors, so it has to come before Replace,
        // which does away with that level.
        Battle().Reset();
        Model::Instance().ClearSave();
        Level::Replace();
    }
};

class InfoWindow : public Window {
public:
    explicit InfoWindow(const Blueprint& blueprint) : Window(blueprint) {
        for (const Link& link : kLinks) {
            // The row is captured by reference, which holds because kLinks is static. A table
            // local to the constructor would be gone by the time of the press.
            OnPress(link.button, [&link] {
                TesselController::Instance().ReportGameEvent(link.event);
                CurrentHost().device.OpenAddress(link.address);
            });
        }
        OnPressOpen("btnMobile", settings::STORE_PAGE);
        if (!Utils::IsMobile()) return;
        // The others move over to stay centred.
        Withdraw(Child("btnMobile"));
        // The shift is half the gap between the two buttons: with btnSponsor at 160 and btnMobile
        // at 240, the links go to 40. SetX sets a place rather than adding to it, so this is a
        // shift only if the group starts at 0.
        Child("links").SetX((Child("btnMobile").X() - Child("btnSponsor").X()) / 2);
    }

private:
    struct Link {
        std::string_view button, address, event;
    };

    static constexpr Link kLinks[] = {
        {"btnOrvane", settings::DEVELOPER_SITE, "OrvaneCreditsPressed"},
        {"btnFacebook", settings::DEVELOPER_FACEBOOK, "FacebookCreditsPressed"},
        {"btnTwitter", settings::DEVELOPER_TWITTER, "TwitterCreditsPressed"},
        {"btnInstagram", settings::DEVELOPER_INSTAGRAM, "InstagramCreditsPressed"},
        {"btnSponsor", settings::SPONSOR_SITE, "SponsorCreditsPressed"},
    };
};

class HelpWindow : public Window {
public:
    explicit HelpWindow(const Blueprint& blueprint) : Window(blueprint) {
        while (Clip* page = FindChild(Format("page{}", m_pages.size()))) m_pages.push_back(page);
        // Replaces the action that the base constructor gave this button, so that closing also
        // marks the press as handled. Close is protected in Window, so its address has to be taken
        // through HelpWindow.
        Wire("btnClose", &HelpWindow::Close);
        ShowCurrentPage();
    }

private:
    // Reading the help leaves the selected tower selected.
    GameButton& Wire(std::string_view button, void (HelpWindow::*operation)()) {
        return OnPress(button, [this, operation] {
            // The flag is set before the operation, so it holds for closing as well as for turning
            // pages.
            Level::mouseHandled = true;
            (this->*operation)();
        });
    }

    void NextPage() {
        // The number may step out of range here. ShowCurrentPage brings it back before it is used.
        ++m_currentPage;
        ShowCurrentPage();
    }

    void PrevPage() {
        --m_currentPage;
        ShowCurrentPage();
    }

    void ShowCurrentPage() {
        const int count = static_cast<int>(m_pages.size());
        // The layout must have at least page0, since the upper bound has to be 0 or more.
        m_currentPage = std::clamp(m_currentPage, 0, count - 1);
        for (Clip* page : m_pages) page->SetVisible(page == m_pages[m_currentPage]);
        m_btnPrev.SetVisible(m_currentPage > 0);
        m_btnNext.SetVisible(m_currentPage < count - 1);
        // A button hidden at either end is disabled too, so visibility and input always change
        // together.
        for (GameButton* button : {&m_btnPrev, &m_btnNext}) button->SetEnabled(button->Visible());
        // Pages count from 0 inside and from 1 on screen: index 2 of 4 pages reads "3/4".
        ShowBold("txtPages", Format("{}/{}", m_currentPage + 1, count));
    }

    std::vector<Clip*> m_pages;
    int m_currentPage = 0;
    // Wire runs here before the constructor's body. It needs only the finished base class, and the
    // action it stores isn't run until a press.
    GameButton& m_btnPrev = Wire("btnPrev", &HelpWindow::PrevPage);
    GameButton& m_btnNext = Wire("btnNext", &HelpWindow::NextPage);
};

// Away from the sponsor's portal there is no leaderboard, only the way to it.
class LeaderboardsWindow : public Window {
public:
    explicit LeaderboardsWindow(const Blueprint& blueprint) : Window(blueprint) {
        // The list and its scrollbar are hidden on every edition, and the sponsor's part is shown
        // only away from the portal.
        Child("scrollbar").SetVisible(false);
        Child("leaderboardEntries").SetVisible(false);
        Child("sponsor").SetVisible(!Model::IsHalvix());
        OnPressOpen("sponsor/sponsor", settings::SPONSOR_SITE);
        if (Model::IsHalvix()) InitHalvixLeaderboard();
    }

private:
    // On the portal the menu shows the portal's own scoreboard, so there is nothing to fill in here.
    void InitHalvixLeaderboard() {}
};

const Behaviour<SettingsWindow> kSettings("SettingsWindow");
const Behaviour<InfoWindow> kCredits("InfoWindow");
const Behaviour<HelpWindow> kHelp("HelpWindow");
const Behaviour<LeaderboardsWindow> kLeaderboards("LeaderboardsWindow");

}  // namespace
}  // namespace marrowick
