// The first screen: the download's progress, then the play buttons and the links.
#include "display/Clip.h"
#include "model/Model.h"
#include "model/SoundManager.h"
#include "model/Utils.h"
#include "platform/GameRun.h"
#include "platform/Settings.h"

namespace marrowick {
namespace {

// With the rise speed below, the screen climbs about 60 stage units before it hands over.
constexpr double kTransitionSeconds = 2;
constexpr double kRiseSpeed = 30;  // stage units a second
constexpr int kGameFrame = 3;      // of the root clip

void Offer(Clip& control, bool offered) {
    control.SetVisible(offered);
    control.SetEnabled(offered);
}

// Step drives it all. It refreshes the progress until the download is complete, waits for a button
// to set m_leaving, then plays the transition and sends the parent clip on.
class LoadingScreen : public Clip {
public:
    explicit LoadingScreen(const Blueprint& blueprint) : Clip(blueprint) {
        Wire(m_btnPlay, [this] { PlayWithSound(true); });
        Wire(m_btnPlayNoSound, [this] { PlayWithSound(false); });
        Wire(m_btnMobilePlay, [this] { StartTransition(); });
        WireLink(m_btnGetMobile, settings::STORE_PAGE);
        WireLink(Child("btnOrvane"), settings::DEVELOPER_SITE);
        WireLink(Child("btnSponsor"), settings::SPONSOR_SITE);

        Child("btnResetSave").SetVisible(false);
        // Both stay hidden until ShowProgress finds the download complete.
        Offer(m_btnPlay, false);
        Offer(m_btnPlayNoSound, false);
        Offer(m_btnGetMobile, !Utils::IsMobile());
        Offer(m_btnMobilePlay, Utils::IsMobile());
        SoundManager::Instance();
        // Must follow the offers above. If all is loaded already, this call shows the play
        // buttons, and hiding them afterwards would leave them hidden for good.
        ShowProgress();
        EveryFrame([this] { Step(); });
    }

private:
    // The handlers hold the button by reference, so it has to live as long as they do. A release
    // returns to the hover look, since the pointer is still over the button.
    static void Wire(Clip& button, std::function<void()> pressed) {
        button.SetMouseChildren(false);
        button.On(Pointer::Enter, [&button] { button.GotoAndPlay("hover"); });
        button.On(Pointer::Leave, [&button] { button.GotoAndPlay("idle"); });
        button.On(Pointer::Down, [&button] { button.GotoAndPlay("down"); });
        button.On(Pointer::Up, [&button] { button.GotoAndPlay("hover"); });
        button.On(Pointer::Click, std::move(pressed));
    }

    // Only a view of the address is kept, so its text must outlive the button.
    static void WireLink(Clip& button, std::string_view address) {
        Wire(button, [address] { CurrentHost().device.OpenAddress(address); });
    }

    void PlayWithSound(bool sound) {
        Model::Instance().SetSFXEnabled(sound);
        Model::Instance().SetMusicEnabled(sound);
        StartTransition();
    }

    void StartTransition() {
        // Blocks further presses during the transition. Leaving itself is up to Step, which may
        // still have to wait for the download.
        SetInteractive(false);
        m_btnGetMobile.SetEnabled(false);
        m_leaving = true;
    }

    void ShowProgress() {
        const double loaded = CurrentHost().device.LoadedFraction();
        // The bar is scaled from its full width: at a fraction of 0.25, a bar 400 wide is drawn
        // 100 wide.
        m_loadingBar.SetWidth(m_fullWidth * loaded);
        // Once true it stays true, because Step then stops calling this method.
        m_loaded = loaded >= 1;
        if (!m_loaded) return;
        Offer(Child("loadingProgressBar"), false);
        Offer(m_btnPlay, !Utils::IsMobile());
        Offer(m_btnPlayNoSound, !Utils::IsMobile());
    }

    void Step() {
        const double dt = m_sinceLastStep.Lap();
        if (!m_loaded) ShowProgress();
        // The mobile edition's button does not wait for the package, which in a browser may still be on its way.
        if (!m_leaving || !m_loaded) return;
        // True only on the first pass. The jump leaves frame 1, so later passes do not restart the
        // animation.
        if (CurrentFrame() == 1) GotoAndPlay("transition");
        m_transitionTimer += dt;
        SetY(Y() - kRiseSpeed * dt);
        if (m_transitionTimer < kTransitionSeconds) return;
        // Stopped before the parent moves to the frame whose script removes this screen, so the
        // jump is made once.
        StopEveryFrame();
        Ancestor<Clip>()->GotoAndStop(kGameFrame);
    }

    Clip& m_btnPlay = Child("btnPlay");
    Clip& m_btnPlayNoSound = Child("btnPlayNoSound");
    Clip& m_btnMobilePlay = Child("btnMobilePlay");
    Clip& m_btnGetMobile = Child("btnGetMobile");
    DisplayObject& m_loadingBar = Child<DisplayObject>("loadingBar");
    // Read before ShowProgress first changes the width. It must stay declared after m_loadingBar,
    // from which it is initialised.
    const double m_fullWidth = m_loadingBar.Width();
    Stopwatch m_sinceLastStep;
    double m_transitionTimer = 0;
    bool m_loaded = false;
    bool m_leaving = false;
};

const Behaviour<LoadingScreen> kLoadingScreen("LoadingScreen");

}  // namespace
}  // namespace marrowick
