/*
 * Checks that state kept per run starts afresh with each run, that callbacks are delivered in
 * order of time, that what refers to a Mortal object notices its end, and that doubles convert to
 * integers within bounds.
 */
#include "platform/GameRun.h"

#include <gmock/gmock.h>

#include "hosts/headless/devices/HeadlessHost.h"

namespace marrowick {
namespace {

using testing::ElementsAre;

struct Thing : Mortal {
    int value = 0;
};

// Outlives both runs below, yet must read 7 again in the second.
RunStatic<int> counter{7};

TEST(GameRun, ANewRunFindsNothingOfTheLast) {
    HeadlessHost host;
    {
        // The inner scope ends this run before the next one begins on the same host.
        const GameRun run(host.AsHost());
        GameRun::Singleton<Thing>().value = 3;
        counter = 8;
        EXPECT_EQ(GameRun::Singleton<Thing>().value, 3);
    }
    const GameRun run(host.AsHost());
    EXPECT_EQ(GameRun::Singleton<Thing>().value, 0);
    EXPECT_EQ(counter, 7);
}

TEST(GameRun, CallbacksComeInOrderOfTimeAndNeverInsideTheirDelivery) {
    HeadlessHost host;
    GameRun run(host.AsHost());
    std::vector<int> calls;
    run.After(1000, [&] { calls.push_back(3); });
    run.Post([&] {
        calls.push_back(1);
        // Posted during a delivery, so it waits for the next one, where it still comes before the
        // later timer.
        run.Post([&] { calls.push_back(2); });
    });
    run.DeliverCallbacks();
    EXPECT_THAT(calls, ElementsAre(1));
    host.clock.Advance(1);
    run.DeliverCallbacks();
    EXPECT_THAT(calls, ElementsAre(1, 2, 3));
}

TEST(Mortal, ReferencesCallbacksAndListenersNoticeItsEnd) {
    auto thing = std::make_unique<Thing>();
    int calls = 0;
    const Ref<Thing> reference = thing.get();
    const auto callback = thing->Guarded([&] { ++calls; });
    Signal<> signal;
    signal.Connect(*thing, [&] { ++calls; });

    callback();
    signal.Emit();
    thing.reset();
    // The callback and the signal both outlive the object; neither may count again, so the total
    // stays at 2.
    callback();
    signal.Emit();

    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(reference.Get() == nullptr);
}

TEST(Numbers, EveryDoubleHasAnInteger) {
    EXPECT_EQ(ToInt(-2.9), -2);
    // A plain cast of NaN or of a value out of range is undefined in C++, hence zero and the
    // nearest limit.
    EXPECT_EQ(ToInt(std::nan("")), 0);
    EXPECT_EQ(ToInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt<std::int64_t>(-1e300), std::numeric_limits<std::int64_t>::min());
}

}  // namespace
}  // namespace marrowick
