// The result of a burst run, and the offer to skip the wait for the next.
#include "battle/Level.h"
#include "halvix/HalvixAPI.h"
#include "model/Model.h"
#include "model/Utils.h"
#include "services/GoogleAPI.h"
#include "services/TesselController.h"
#include "ui/windows/Window.h"

namespace marrowick {
namespace {

// Submits the score as it is built.
class BurstCompleteWindow : public Window {
public:
    explicit BurstCompleteWindow(const Blueprint& blueprint) : Window(blueprint) {
        const Model& model = Model::Instance();
        // The factor 1.0 makes the product a double, so it can't overflow an int before ToInt. For
        // example, 40 kills at level 25 score 1000.
        const int score = ToInt(1.0 * model.BurstModeKills() * model.GetLevel());
        ShowBold("txtKills", model.BurstModeKills());
        ShowBold("txtCoins", Utils::StringFormatNumber(m_coins));
        ShowBold("txtScore", Utils::StringFormatNumber(score));
        ShowBold("txtLevel", model.GetLevel());
        OfferDoubleOnMobile("btnContinue");
        OnPress("btnContinue", [this] { Leave(); });
        // The window leaves without waiting for the advert. PayForAdvert holds its own copy of the
        // coins and pays when the video has been watched.
        OnPress("btnDouble", [this] {
            if (Utils::IsMobile()) PayForAdvert(m_coins);
            Leave();
        });

        if (Utils::IsMobile()) {
            TesselController::Instance().ReportGameEvent("BurstModeComplete");
            GoogleAPI::Instance().SubmitScore(score);
        } else if (Model::IsHalvix()) {
            halvix::HalvixAPI::sendScore(score, "", "burst", "", 0, "desc", 1);
        }
    }

    // The constructor has already done all there is to do.
    void Init() {}

    // Doubling that leaves the window open, for a layout that asks first.
    void ExtraCoinsConfirmed(bool yes) {
        if (yes) PayForAdvert(m_coins, Guarded([this] { SuccessVideoCallback(true); }));
    }
    // Runs after the coins have been paid, and takes the button away so that it can't be pressed
    // for a second payment.
    void SuccessVideoCallback(bool watched) {
        if (watched) Withdraw(Child("btnDouble"));
    }

private:
    void Leave() {
        Level::mouseHandled = true;
        // Battle looks for the level among the window's ancestors, so this must run while the
        // window still stands under it.
        Battle().BurstModeEnded();
        Close();
    }

    // Read once as the window is built, so the amount shown is also the amount paid.
    const double m_coins = Model::Instance().BurstModeCoins();
};

class BurstCooldownWindow : public Window {
public:
    explicit BurstCooldownWindow(const Blueprint& blueprint) : Window(blueprint) {
        OnPress("btnReward", [this] {
            Close();
            // AdSuccess is static and touches only the model, so the answer doesn't need the
            // window, which is already closing.
            if (Utils::IsMobile()) TesselController::Instance().PlayHelperAd(AdSuccess);
        });
    }

private:
    static void AdSuccess(bool watched) {
        if (watched) Model::Instance().RemoveBurstModeCooldown();
    }

    void Update(double /*t*/) override {
        const int left = Model::Instance().GetBurstModeTimeleft();
        // The exchange stores the new value and compares the old one, so the text is rebuilt only
        // when the number of seconds changes, not in every frame.
        if (std::exchange(m_secondsShown, left) != left) ShowBold("time_left", Utils::FormatTimeFromSeconds(left));
    }

    // Stands for nothing shown yet. It differs from 0, so a wait of 0 is still written in the
    // first update.
    int m_secondsShown = -1;
};

const Behaviour<BurstCompleteWindow> kResult("BurstCompleteWindow");
const Behaviour<BurstCooldownWindow> kCooldown("BurstCooldownWindow");

}  // namespace
}  // namespace marrowick
