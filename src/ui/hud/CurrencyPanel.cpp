/*
 * Shows the coin amount and plays a bounce on a rise. UpdateValue disarms the animation when a
 * bounce starts, and the last frame arms it again.
 */
#include "ui/hud/CurrencyPanel.h"

#include "model/Model.h"
#include "model/Utils.h"

namespace marrowick {
namespace {

const Behaviour<CurrencyPanel> kCurrencyPanel("CurrencyPanel");

}  // namespace

CurrencyPanel::CurrencyPanel(const Blueprint& blueprint) : Clip(blueprint) { UpdateText(Model::Instance().GetCoin()); }

void CurrencyPanel::UpdateValue(double coins) {
    // Compared before UpdateText overwrites the old amount. A rise during a bounce changes only
    // the text.
    if (m_canAnimate && coins > m_currentCoinValue) {
        DeactivateAnimation();
        GotoAndPlay("increase");
    }
    if (coins != m_currentCoinValue) UpdateText(coins);
}

void CurrencyPanel::UpdateText(double coins) {
    m_currentCoinValue = coins;
    m_txtCoins.SetText(Utils::StringFormatNumber(coins));
}

void CurrencyPanel::FrameScript(int frame) {
    if (frame != TotalFrames()) return;
    ActivateAnimation();
    GotoAndStop("init");
}

}  // namespace marrowick
