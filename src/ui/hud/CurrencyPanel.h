// The coin counter. It gives a little bounce when the amount rises, and finishes one bounce before it starts another.
#pragma once

#include "display/Clip.h"
#include "display/TextField.h"

namespace marrowick {

class CurrencyPanel : public Clip {
public:
    explicit CurrencyPanel(const Blueprint& blueprint);

    void UpdateValue(double coins);
    // Without the bounce.
    void UpdateText(double coins);
    void ActivateAnimation() { m_canAnimate = true; }
    void DeactivateAnimation() { m_canAnimate = false; }
    // Where on the stage flying coins land.
    Vector2 GetCoinPosition() const { return m_coin.StagePosition(); }

private:
    void FrameScript(int frame) override;

    TextField& m_txtCoins = Child<TextField>("currencyCoin/txtCoins");
    DisplayObject& m_coin = Child<DisplayObject>("panelCoin");
    double m_currentCoinValue = 0;
    bool m_canAnimate = true;
};

}  // namespace marrowick
