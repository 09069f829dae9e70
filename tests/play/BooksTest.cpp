#include "play/Books.h"

#include <gtest/gtest.h>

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
    const Case cases[] = {
        {"as shown", false, 1'275.5, true}, {"twice", false, 2'551, false},         {"nothing", false, 0, false},
        {"doubled", true, 2'551, true},     {"doubled once", true, 1'275.5, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Books books;
        books.Shown(Kind::Daily, "1,275", 0);
        books.Claimed(Kind::Daily, "1,275", each.doubled, 10, 10 + each.paid);
        EXPECT_EQ(!books.Fault(), each.holds) << books.Fault().value_or("");
    }
}

TEST(Books, CatchAClaimOfAWindowNeverShown) {
    Books books;
    books.Claimed(Kind::Unlock, "500", false, 0, 500);
    EXPECT_TRUE(books.Fault());
}

TEST(Books, CatchARewardPaidAndSavedThatIsOfferedAgain) {
    for (const bool saved : {true, false}) {
        Books books;
        books.Shown(Kind::Unlock, "5,000", 0);
        books.Claimed(Kind::Unlock, "5,000", false, 0, 5'000);
        books.Ended(saved);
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
    books.Claimed(Kind::Unlock, "500", false, 2'000, 2'000);
    EXPECT_FALSE(books.Fault()) << *books.Fault();
    EXPECT_EQ(books.Paid(), 2);
}

TEST(Books, CatchTimeAwayPaidOtherThanTheClocksMoved) {
    for (const double paid : {0.0, 3'600.0 * 3, 2 * 3'600.0 * 3}) {
        Books books;
        books.Away(3'600, 3, 100, 100 + paid, 0.01);
        EXPECT_EQ(!books.Fault(), paid == 3'600 * 3) << paid;
    }
}

}  // namespace
}  // namespace marrowick
