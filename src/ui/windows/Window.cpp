/*
 * Finds buttons by name, gives them their actions, and passes a request to close on to the
 * WindowAnimation around the window, which plays it out and removes it. Payment for an advert
 * stands outside the class and keeps only the amount and a follow-up, so it needs no window to
 * finish. A small window with a single closing button is registered here too.
 */
#include "ui/windows/Window.h"

#include "battle/Level.h"
#include "model/Model.h"
#include "model/Utils.h"
#include "services/TesselController.h"
#include "ui/kit/WindowAnimation.h"

namespace marrowick {
namespace {

class InstructionsWindow : public Window {
public:
    explicit InstructionsWindow(const Blueprint& blueprint) : Window(blueprint) {
        OnPress("btnGotIt", [this] { Close(); });
    }
};

const Behaviour<InstructionsWindow> kInstructions("InstructionsWindow");

}  // namespace

Window::Window(const Blueprint& blueprint) : GameWindow(blueprint) {
    if (FindChild("btnClose")) OnPress("btnClose", [this] { Close(); });
}

void Window::Close() {
    // A window without a wrapper stays as it is.
    if (auto* wrapper = Ancestor<WindowAnimation>()) wrapper->Close();
}

Level& Window::Battle() const { return *Ancestor<Level>(); }

GameButton& Window::OnPress(std::string_view button, Action action) {
    auto& control = Child<GameButton>(button);
    // A button holds one action, so a later call for the same button replaces the earlier one.
    control.eventButtonPressed = std::move(action);
    return control;
}

void Window::OnPressOpen(std::string_view button, std::string_view address) {
    // The address is kept as a view until the press, so it must refer to text that lasts, such as
    // a constant.
    OnPress(button, [address] { CurrentHost().device.OpenAddress(address); });
}

void Window::OfferDoubleOnMobile(std::string_view plainButton) {
    if (Utils::IsMobile()) return;
    Withdraw(Child("btnDouble"));
    Child(plainButton).SetX(0);
}

void Window::Withdraw(DisplayObject& control) {
    control.SetVisible(false);
    control.SetEnabled(false);
}

void PayForAdvert(double coins, Action paid) {
    TesselController::Instance().PlayHelperAd([coins, paid = std::move(paid)](bool watched) {
        // An advert that wasn't watched ends here: nothing is paid and the follow-up doesn't run.
        if (!watched) return;
        Model::Instance().EarnCoin(coins);
        // Saving comes after the coins are added, so that the save includes them.
        Model::Instance().Save(true);
        Perform(paid);
    });
}

}  // namespace marrowick
