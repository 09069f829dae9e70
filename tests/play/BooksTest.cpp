/*
 * Feeds Books hand-made sequences of events and asks Fault() whether it accepts or rejects each.
 * No game runs: balances, clock readings and what the disk holds are passed in as plain numbers,
 * the moments of the day's checks in milliseconds. Most tests set a sequence that must hold beside
 * near misses that differ in one value, so a missed fault and a false alarm both fail. The order
 * of calls is part of what is tested: a window is Shown before it is Claimed, and Ended closes one
 * run of the program.
 */
#include "play/Books.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace marrowick {
namespace {

using Kind = Books::Kind;

TEST(Books, CatchAClaimThatPaysOtherThanItsWindowShowed) {
    struct Case {
        const char* name;
        bool doubled;
        double paid;
        bool holds;
    };
    // The window shows 1,275 while 1,275.5 is paid, so the fraction that the text drops must be
    // tolerated. Doubled, 2 x 1,275.5 = 2,551 holds, and a single payment is then a fault.
    const Case cases[] = {
        {"as shown", false, 1'275.5, true}, {"twice", false, 2'551, false},         {"nothing", false, 0, false},
        {"doubled", true, 2'551, true},     {"doubled once", true, 1'275.5, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Books books;
        books.Shown(Kind::Unlock, "1,275", 0);
        books.Claimed(Kind::Unlock, "1,275", each.doubled, 10, 10 + each.paid);
        EXPECT_EQ(!books.Fault(), each.holds) << books.Fault().value_or("");
    }
}

TEST(Books, CatchAClaimOfAWindowNeverShown) {
    Books books;
    // The balance rises by just the 500 claimed, so the missing Shown is the only thing wrong.
    books.Claimed(Kind::Unlock, "500", false, 0, 500);
    EXPECT_TRUE(books.Fault());
}

TEST(Books, CatchARewardPaidAndSavedThatIsOfferedAgain) {
    for (const bool saved : {true, false}) {
        Books books;
        books.Shown(Kind::Unlock, "5,000", 0);
        books.Claimed(Kind::Unlock, "5,000", false, 0, 5'000);
        // Once saved, the claim must outlast the end of the program, and the same offer is a
        // fault. Unsaved, the claim is lost with its coins and the offer may return.
        books.Ended(saved, std::nullopt);
        books.Shown(Kind::Unlock, "5,000", 0);
        EXPECT_EQ(books.Fault().has_value(), saved);
    }
}

TEST(Books, LetTheGamePayARewardAsTheNextTakesItsPlaceAndItsClaimPayNothing) {
    Books books;
    books.Shown(Kind::Unlock, "500", 0);
    EXPECT_EQ(books.SettledBy(Kind::Unlock, 500, 1'000), 0);
    books.Shown(Kind::Unlock, "500", 0);
    books.Claimed(Kind::Unlock, "500", false, 1'500, 2'000);
    // Pays nothing, yet must pass, because the game itself has already paid one of the two rewards
    // of 500.
    books.Claimed(Kind::Unlock, "500", false, 2'000, 2'000);
    EXPECT_FALSE(books.Fault()) << *books.Fault();
    // Two rewards were shown, though three calls report a payment or a claim.
    EXPECT_EQ(books.Paid(), 2);
}

constexpr std::int64_t kHour = 3'600'000;  // milliseconds

TEST(Books, ReckonTheDayFromTheClocksAndNotFromTheWindow) {
    struct Case {
        const char* name;
        double hours;  // since the check of the day claimed
        const char* shown;
        bool holds;
    };
    // 30 hours is past one day but short of two, so only DAY 2 with its own amount fits. 50 hours
    // is past two days, which starts the streak again at DAY 1.
    const Case cases[] = {
        {"the next day", 30, "1,000|DAY 2", true},
        {"the next day, at the amount of the day after", 30, "2,500|DAY 2", false},
        {"the next day, as the first again", 30, "500|DAY 1", false},
        {"two days later", 50, "500|DAY 1", true},
        {"two days later, as the next day", 50, "1,000|DAY 2", false},
        {"the same day", 10, "1,000|DAY 2", false},
        {"a clock set back", -2, "1,000|DAY 2", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Books books;
        // The earliest and the latest moment at which the check can have been made, equal here
        // because it is known exactly, and then the level.
        books.Checked(0, 0, 0);
        books.Shown(Kind::Daily, "500|DAY 1", 0);
        books.Claimed(Kind::Daily, "500|DAY 1", false, 100, 600);
        const auto at = static_cast<std::int64_t>(each.hours * kHour);
        books.Checked(at, at, 0);
        books.Shown(Kind::Daily, each.shown, 0);
        EXPECT_EQ(!books.Fault(), each.holds) << books.Fault().value_or("");
    }
}

TEST(Books, CheckTheDaysThatCameWhileADayWasOnOfferOnceItIsClaimed) {
    Books early;
    early.Checked(0, 0, 0);
    early.Shown(Kind::Daily, "500|DAY 1", 0);
    early.Checked(30 * kHour, 30 * kHour, 0);
    early.Shown(Kind::Daily, "1,000|DAY 2", 0);
    EXPECT_TRUE(early.Fault()) << "a new day offered before the last was claimed";

    // Two days came meanwhile: each is offered in turn, as of its own moment.
    for (const bool inTurn : {true, false}) {
        Books books;
        books.Checked(0, 0, 0);
        books.Shown(Kind::Daily, "500|DAY 1", 0);
        books.Checked(30 * kHour, 30 * kHour, 0);
        // Counted from the check before it, 60 - 30 = 30 hours is one more day, so DAY 3 follows
        // DAY 2. Counted from the first check, 60 hours would have broken the streak.
        books.Checked(60 * kHour, 60 * kHour, 0);
        books.Claimed(Kind::Daily, "500|DAY 1", false, 100, 600);
        books.NextStep();
        if (inTurn) {
            books.Shown(Kind::Daily, "1,000|DAY 2", 0);
            books.Claimed(Kind::Daily, "1,000|DAY 2", false, 600, 1'600);
            books.NextStep();
        }
        // Without the claim of DAY 2 this window skips a day that is still owed.
        books.Shown(Kind::Daily, "2,500|DAY 3", 0);
        EXPECT_EQ(!books.Fault(), inTurn) << books.Fault().value_or("");
    }
}

TEST(Books, KeepTheDayThatWaitedForAClaimOverTheEndOfTheProgram) {
    for (const char* shown : {"1,000|DAY 2", "500|DAY 1"}) {
        Books books;
        books.Checked(0, 0, 0);
        books.Shown(Kind::Daily, "500|DAY 1", 0);
        books.Checked(30 * kHour, 30 * kHour, 0);
        books.Ended(true, 0);
        // 55 hours after the stamp of 0 on the disk would start the streak again, but the day that
        // came at 30 hours still waits behind the unclaimed one. DAY 2 is therefore due after the
        // claim.
        books.Checked(55 * kHour, 55 * kHour, 0);
        books.Shown(Kind::Daily, "500|DAY 1", 0);
        books.Started();
        books.Claimed(Kind::Daily, "500|DAY 1", false, 100, 600);
        books.Shown(Kind::Daily, shown, 0);
        // The first character tells the two texts apart: only the one for DAY 2 begins with 1.
        EXPECT_EQ(!books.Fault(), shown[0] == '1') << books.Fault().value_or("");
    }
}

TEST(Books, CatchADiskThatHoldsAnotherCheckOfTheDayThanTheClocksMade) {
    struct Case {
        const char* name;
        bool claimed;  // the first day, before the next check
        std::optional<std::int64_t> onDisk;
        bool holds;
    };
    const Case cases[] = {
        {"the last check", true, 30 * kHour, true},
        {"the check before", true, 0, false},
        {"none, after the first day was claimed", true, std::nullopt, false},
        // The first check had not been saved yet; the next start makes it again.
        {"none, with the first day still on offer", false, std::nullopt, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Books books;
        books.Checked(0, 0, 0);
        books.Shown(Kind::Daily, "500|DAY 1", 0);
        if (each.claimed) {
            books.Claimed(Kind::Daily, "500|DAY 1", false, 100, 600);
            // Moves the expected stamp from 0 to 30 hours, so a disk that still holds 0 is out of
            // date.
            books.Checked(30 * kHour, 30 * kHour, 0);
        }
        books.Ended(true, each.onDisk);
        EXPECT_EQ(!books.Fault(), each.holds) << books.Fault().value_or("");
    }
}

TEST(Books, CatchABurstRunWhoseCoinsMissTheBalanceOrWhoseDoublePaysOtherThanThem) {
    struct Case {
        const char* name;
        double balanceAtResult;
        bool doubled;
        double paid;
        bool holds;
    };
    // The run starts at 1,000 and earns 250, so the balance must already be 1,250 at the result.
    // Continuing then adds nothing, and doubling adds the same 250 once more.
    const Case cases[] = {
        {"continued", 1'250, false, 0, true},
        {"doubled", 1'250, true, 250, true},
        {"kept from the balance", 1'000, false, 0, false},
        {"doubled twice over", 1'250, true, 500, false},
        {"continued for coins", 1'250, false, 250, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Books books;
        books.BurstStarted(1'000);
        books.BurstEnded("250", each.balanceAtResult);
        books.Shown(Kind::Burst, "250", 0);
        books.Claimed(Kind::Burst, "250", each.doubled, each.balanceAtResult, each.balanceAtResult + each.paid);
        EXPECT_EQ(!books.Fault(), each.holds) << books.Fault().value_or("");
    }
}

TEST(Books, CatchAClaimWhoseOfferLeftTheDiskWithoutItsCoins) {
    for (const double onDisk : {5'100.0, 100.0}) {
        Books books;
        books.Shown(Kind::Unlock, "5,000", 0);
        books.Claimed(Kind::Unlock, "5,000", false, 100, 5'100);
        // No offer is left on the disk. With 5,100 coins there the claim was saved whole; with
        // 100, the balance before it, the reward would be lost.
        books.OnDisk(false, 0, onDisk);
        EXPECT_EQ(!books.Fault(), onDisk == 5'100) << onDisk;
    }
}

TEST(Books, CatchTimeAwayPaidOtherThanTheClocksMoved) {
    // An hour at 3 coins a second owes 10,800. Nothing and twice that amount are both faults, far
    // outside the slack of 0.01.
    for (const double paid : {0.0, 3'600.0 * 3, 2 * 3'600.0 * 3}) {
        Books books;
        books.Away(3'600, 3, 100, 100 + paid, 0.01);
        EXPECT_EQ(!books.Fault(), paid == 3'600 * 3) << paid;
    }
}

}  // namespace
}  // namespace marrowick
