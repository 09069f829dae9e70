// What every window is built on. A window stands in a WindowAnimation, and its button "btnClose", if it has one,
// closes it.
#pragma once

#include "platform/Format.h"
#include "ui/kit/GameButton.h"
#include "ui/kit/GameWindow.h"

namespace marrowick {

class Level;

class Window : public GameWindow {
public:
    explicit Window(const Blueprint& blueprint);

protected:
    // No further press reaches the window, so that whatever closes it happens once.
    void Close();
    Level& Battle() const;

    GameButton& OnPress(std::string_view button, Action action);
    void OnPressOpen(std::string_view button, std::string_view address);
    // Doubling a reward takes an advert, which only the mobile edition has. Without it the plain button is centred.
    void OfferDoubleOnMobile(std::string_view plainButton);
    static void Withdraw(DisplayObject& control);

    template <class Value>
    void ShowBold(std::string_view field, const Value& value) {
        Child<TextField>(field).SetMarkup(Format("<b>{}</b>", value));
    }
};

// Plays an advert, and then pays and saves, even if its window has gone or a script has started.
void PayForAdvert(double coins, Action paid = {});

}  // namespace marrowick
