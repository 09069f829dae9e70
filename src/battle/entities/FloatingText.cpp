/*
 * Takes a text from a pool, fills and places it, and starts its animation. On the last frame the
 * text gives itself back through the level, so whoever showed it has nothing to clean up.
 */
#include "battle/entities/FloatingText.h"

#include "battle/Level.h"
#include "model/Model.h"
#include "model/Utils.h"

namespace marrowick {
namespace {

// The parameter is the level's method that takes the text back, the only difference between the
// two kinds.
template <void (Level::*kReturn)(Entity&)>
class FloatingTextAnimation : public FloatingText {
public:
    using FloatingText::FloatingText;

private:
    void FrameScript(int frame) override {
        if (frame == TotalFrames()) (sm_level->*kReturn)(*this);
    }
};

const Behaviour<FloatingTextAnimation<&Level::RemoveCoinText>> kCoinText("FloatingCoinTextAnimation");
const Behaviour<FloatingTextAnimation<&Level::RemoveCombatText>> kCombatText("FloatingCombatTextAnimation");

}  // namespace

void FloatingText::ShowCoins(double coins, Vector2 at, double scale) {
    if (!Model::Instance().GoldEnabled()) return;
    Show(*sm_coinTextFactory, "+" + Utils::StringFormatNumber(coins), at + Vector2{0, -20}, scale);
}

void FloatingText::ShowDamage(double damage, Vector2 at) {
    if (!Model::Instance().DamageEnabled()) return;
    Show(*sm_combatTextFactory, Utils::StringFormatNumber(damage), at + Vector2{0, -30}, 1);
}

void FloatingText::Show(EntityFactory& pool, std::string_view text, Vector2 at, double scale) {
    auto* floating = pool.Spawn<FloatingText>();
    if (!floating) return;
    floating->Init(text);
    // The random shift keeps numbers shown at one spot from covering each other: coins appear 10
    // to 30 above their point.
    floating->MoveTo(at + RandomOffset(10));
    floating->SetScale(scale);
    floating->GotoAndPlay("show");
}

}  // namespace marrowick
