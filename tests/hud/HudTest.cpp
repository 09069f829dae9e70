/*
 * Plays whole battles and checks the parts of the HUD around the field: its edges on different
 * screens, the menu, the coin counter, the burst button and the store link. Each test describes a
 * saved city, starts a Battle from it, presses objects by name and lets frames or seconds pass
 * before it looks. Results are read both from the stage and from the saved state, since a press
 * has to change the two together.
 */
#include "platform/Format.h"
#include "platform/Settings.h"
#include "support/Battle.h"
#include "ui/kit/WindowAnimation.h"

namespace marrowick {
namespace {

TEST(Hud, HugsThePhonesEdgesAndSlidesWhollyOutOfSight) {
    // The band is the extra width on either side once the screen is scaled to a stage of 1024 by
    // 768. For 1920 by 1080 the visible width is 1920 * 768 / 1080 = 1365.3, and half of the 341.3
    // left over gives 170. The first screen has the stage's own shape, so it has none.
    const struct { int width, height, band; } screens[] = {{2048, 1536, 0}, {1920, 1080, 170}, {2400, 1080, 341}};
    for (const auto& [width, height, band] : screens) {
        SCOPED_TRACE(width);
        Battle game(SavedCity().Mobile().General(0), {.width = width, .height = height});
        EXPECT_EQ(game.Get("ui_left").X(), -band);
        EXPECT_EQ(game.Get("ui_topright").X(), 1024 + band);

        Battle::Field().OpenWindow("HelpWindowAnimation");
        game.Frames(12);
        const auto boundsOf = [](std::string_view group) { return Battle::Field().Child(group).StageBounds(); };
        // A group that is no longer drawn could meet the limits below with empty bounds, so the
        // check is made while the slide still runs.
        ASSERT_GT(boundsOf("ui_left").width, 0) << "still sliding, and so still drawn";
        EXPECT_LE(boundsOf("ui_left").Right(), -band);
        EXPECT_GE(boundsOf("ui_topright").x, 1024 + band);
        EXPECT_LE(boundsOf("ui_upper").Bottom(), 0);
        EXPECT_GE(boundsOf("ui_lower").y, 768);
    }
}

TEST(Hud, CoversNoSlot) {
    Battle game(SavedCity().General(0));
    for (int slot = 0; slot < Model::towersMax; ++slot) {
        // The point tested is where a press on the slot would land, so a HUD group over it would
        // take the press.
        const Vector2 at = game.Locate(Format("towerClick{}", slot));
        for (const char* group : {"ui_left", "ui_topright", "ui_upper", "ui_lower"}) {
            EXPECT_FALSE(game.Get(group).StageBounds().Contains(at)) << slot << " is under " << group;
        }
    }
}

TEST(Menu, MarksWhatIsOffAndClosesWhenTheHudLeaves) {
    Battle game{SavedCity()};
    game.Click("btnMenu");
    game.Wait(0.4);
    // The mark in this box means that the music is off, so it is hidden at first and appears with
    // the press.
    EXPECT_FALSE(game.Visible("chkMusic/check"));
    game.Click("chkMusic");
    EXPECT_FALSE(Saved().MusicEnabled());
    EXPECT_TRUE(game.Visible("chkMusic/check"));

    // Opening a window sends the HUD away, and closing it brings the HUD back. The menu must not
    // return with it, but must open again when asked.
    Battle::Field().OpenWindow("HelpWindowAnimation").Close();
    game.Wait(1);
    EXPECT_FALSE(game.Visible("chkMusic"));
    game.Click("btnMenu");
    EXPECT_TRUE(game.Visible("chkMusic"));
}

TEST(CoinCounter, BouncesForAGainButNotForALossOrInMidBounce) {
    Battle game(SavedCity().Coins(1000));
    const Clip& counter = game.Get<Clip>("currencyPanel");
    const auto frameAfter = [&](double change) {
        // Both arms of the conditional must have the same type, so the result of Buy is cast to
        // void.
        change > 0 ? Saved().EarnCoin(change) : static_cast<void>(Saved().Buy(-change));
        game.Frames(2);
        return counter.CurrentFrame();
    };
    EXPECT_EQ(frameAfter(-1), 1);
    const int bouncing = frameAfter(1);
    EXPECT_GT(bouncing, 1);
    // Two frames on from the last reading: a gain in the middle of a bounce lets it run on and
    // does not restart it. The text still follows at once, 1000 - 1 + 1 + 234 = 1,234.
    EXPECT_EQ(frameAfter(234), bouncing + 2);
    EXPECT_EQ(game.Text("txtCoins"), "1,234");
    game.Wait(0.5);
    // The bounce has ended by now, so a gain starts it anew and reaches the same frame as the
    // first one did.
    EXPECT_EQ(frameAfter(1), bouncing);
}

TEST(BurstButton, IsSilentAndCountsDownDuringTheCooldown) {
    Battle game{SavedCity()};
    Saved().UseBurstStamina();
    game.Wait(0.5);
    const int presses = game.host.audio.Count("sfx_button_press");
    const std::string time = game.Text("txtTimer");
    game.Click("btnPremium");
    // A full second passes, so that the text of the timer must have changed.
    game.Wait(1);
    EXPECT_FALSE(Saved().IsBurstActive());
    EXPECT_EQ(game.host.audio.Count("sfx_button_press"), presses);
    EXPECT_NE(game.Text("txtTimer"), time);

    Saved().RemoveBurstModeCooldown();
    game.Frames(1);
    game.Click("btnPremium");
    EXPECT_TRUE(Saved().IsBurstActive());
}

TEST(StoreLink, OpensTheStorePageOnTheWebAndIsAbsentOnAPhone) {
    {
        Battle game{SavedCity()};
        game.Click("getMobile");
        EXPECT_THAT(game.host.device.opened, testing::ElementsAre(settings::STORE_PAGE));
        Battle::Calm();
        game.Frames(1);
        EXPECT_FALSE(game.Visible("getMobile"));
    }
    Battle phone(SavedCity().Mobile());
    EXPECT_FALSE(phone.Visible("getMobile"));
}

}  // namespace
}  // namespace marrowick
