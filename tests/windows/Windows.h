// The ways to the windows that several tests need.
#pragma once

#include "platform/Format.h"
#include "platform/StoreValue.h"
#include "support/Battle.h"

namespace marrowick {

constexpr double kOpening = 0.6;  // seconds in which any window has come in, or gone

inline double AtLevel(double coins, int level) { return coins * std::pow(1.275, level); }

// Clicks, and waits for what that opens or closes.
inline void Press(Driver& game, const Driver::Place& at) {
    game.Click(at);
    game.Wait(kOpening);
}

// Clicks the same spot in every frame, for longer than a window takes to close.
inline void Hammer(Driver& game, const char* name) {
    const Vector2 at = game.Locate(name);
    for (int frame = 0; frame < 10; ++frame) game.Click(at);
    game.Wait(kOpening);
}

inline void OpenFromMenu(Driver& game, const char* button) {
    Press(game, "btnMenu");
    Press(game, button);
}

// The balance that a crash would leave.
inline double CoinsOnDisk(Driver& game) {
    return StoreValue::Parse(game.host.storage.texts["marrowick-standard"]).value().Get("coins").AsNumber().value();
}

// A phone whose player is due that day's reward, counted from 1.
inline SavedCity OnDay(int day, SavedCity city) {
    constexpr std::int64_t kDayAndAnHour = 25 * 3600 * 1000;
    const Date last{VirtualClock().Now().milliseconds - kDayAndAnHour};
    return city.Mobile()
        .Global("dailyReward", Format("{}", (day + Model::maxDailyReward - 2) % Model::maxDailyReward))
        .Global("dailyRewardTimestamp", StoreValue(last).ToJson());
}

inline void RaisePalace(Driver& game) {
    Saved().UpgradePalaceTower();
    game.Wait(kOpening);
}

// Plays a burst run with that result, gives it up and waits for its window.
inline void FinishBurst(Driver& game, int kills, double coins) {
    Press(game, "btnPremium");
    for (int kill = 0; kill < kills; ++kill) Battle::Field().EnemyDefeated(0);
    Saved().EarnCoin(coins);
    Press(game, "btnCloseBurst");
    Press(game, "message/btnOk");
    ASSERT_TRUE(game.WaitUntil([&] { return game.Visible("btnContinue"); }));
    game.Wait(kOpening);
}

inline void OpenBurstCooldown(Driver& game) {
    Saved().UseBurstStamina();
    game.Frames(1);
    Press(game, "btnPremium");
}

inline void ExpectInPlay(Driver& game) {
    EXPECT_EQ(game.BattleState(), "play");
    EXPECT_FALSE(game.Visible("blocker"));
    game.Wait(kOpening);
    EXPECT_TRUE(game.Reachable("btnMenu"));
}

}  // namespace marrowick
