// One thing in front of the battle at a time, as a player meets it: what arrives while a window or a script is in
// front (the day's reward, the report of the time away, a window, a script) waits its turn, and only the front-most
// thing moves or takes a click. Everything is judged from the screen: what is shown, the lines as far as they have
// been typed, where the enemies stand, the coins.
#include "model/Utils.h"
#include "support/Front.h"
#include "support/PatientPlayer.h"
#include "windows/Windows.h"

namespace marrowick {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr double kHour = 3600;
constexpr int kMostSteps = 400;
constexpr const char* kReport = "cinematic_absence";
constexpr const char* kReportOpening = "During our absence";

// A boss level, with the rival's taunts on: every start there opens with one.
constexpr int kBossLevel = 9;
SavedCity Taunted(SavedCity city, int level = kBossLevel) {
    return city.Level(level).Global("bossCinematicsEnabled", "true");
}

SavedCity Edition(SavedCity city, bool mobile) { return mobile ? city.Mobile() : city; }
const char* EditionName(bool mobile) { return mobile ? "mobile" : "web"; }

// A phone whose player took the third day's reward twenty hours ago: the fourth is due from four hours on, and the
// streak starts again once forty-eight hours have passed.
SavedCity TookDayThree(SavedCity city) {
    constexpr std::int64_t kTwentyHours = 20 * 3600 * 1000;
    const Date stamp{VirtualClock().Now().milliseconds - kTwentyHours};
    return city.Mobile().Global("dailyReward", "2").Global("dailyRewardTimestamp", StoreValue(stamp).ToJson());
}

// Clicks through whatever is in front, the way a player does, and answers whether the day's reward window came before
// the battle was back in play.
[[nodiscard]] bool DailyComesBeforePlay(Driver& game) {
    PatientPlayer player(game);
    for (int step = 0; step < kMostSteps; ++step) {
        if (DailyShown(game)) return true;
        if (player.InPlay()) return false;
        player.Step();
    }
    return false;
}

// What is in front when the player leaves, and how it got there.
struct InFront {
    const char* name;
    SavedCity city;
    int level;
    void (*reach)(Driver&);
};

void OpenSettings(Driver& game) { OpenFromMenu(game, "btnSettings"); }
void ReadingTheReport(Driver& game) {
    ASSERT_TRUE(game.WaitUntil([&] { return game.Script() == kReport; }, 5));
}
void ReadingATaunt(Driver& game) {
    ASSERT_TRUE(game.WaitUntil([&] { return game.Script().starts_with("cinematic_boss_"); }, 5));
}
// The window of what the palace's next level unlocks.
void OpenAnUnlock(Driver& game) {
    Press(game, "towerPalace");
    Press(game, "panelPalace/btnUpgrade");
    game.Wait(1);
    ASSERT_TRUE(game.Visible("btnClaim"));
}

void LeaveAndComeBackTheNextDay(const InFront& inFront) {
    constexpr double kAwayPastTheNextDay = 100000;  // 20 h + 27.8 h: still within the streak
    Driver game(TookDayThree(inFront.city));
    game.Wait(1);
    inFront.reach(game);
    ASSERT_FALSE(DailyShown(game));
    game.Away(kAwayPastTheNextDay);
    game.Wait(1);
    ASSERT_TRUE(DailyComesBeforePlay(game)) << "the battle was back in play, and no day's reward was offered";
    EXPECT_EQ(game.Get<Clip>("reward3").CurrentLabel(), "selected");
    const double before = game.Coins();
    Press(game, "btnClaim");
    EXPECT_NEAR(game.Coins() - before, AtLevel(5000, inFront.level), 1);
    EXPECT_TRUE(PatientPlayer(game).ReturnToPlay());
}

TEST(DailyReward, IsOfferedOnAReturnThatBeganANewDayWhateverWasInFront) {
    const InFront cases[] = {
        {"the settings window", SavedCity().Level(5), 5, OpenSettings},
        {"the report of the time away", SavedCity().Level(5).AwayFor(kHour), 5, ReadingTheReport},
        {"a taunt", Taunted(SavedCity(), 4), 4, ReadingATaunt},
        {"an unlock", SavedCity().Level(5).Palace(4).Coins(1e6), 5, OpenAnUnlock},
    };
    for (const InFront& inFront : cases) {
        SCOPED_TRACE(inFront.name);
        LeaveAndComeBackTheNextDay(inFront);
    }
}

// Plays on, a player clicking through, until the battle is back in play, and answers whether the report was read with
// nothing over it. No frame may show the report beneath a window.
[[nodiscard]] bool ReportReadInTheOpen(Driver& game) {
    PatientPlayer player(game);
    bool read = false;
    for (int step = 0; step < kMostSteps && !player.InPlay(); ++step) {
        const bool under = game.Script() == kReport && ModalInFront(game);
        EXPECT_FALSE(under) << "the report plays under a window, with Claim " << game.Visible("btnClaim")
                            << " and Continue " << game.Visible("btnContinue") << " shown";
        if (under) return false;
        read = read || (game.Script() == kReport && Said(game).starts_with(kReportOpening));
        player.Step();
    }
    return read;
}

// The unlock window that the palace's next level brings is on offer when the page is closed: it comes again with the
// report when the page is reopened.
void LeaveWithAnUnlockOnOffer(Driver& game) {
    OpenAnUnlock(game);
    game.Away(2 * kHour);
}

// The phone is left while the banner of a burst run's end plays, and its result window comes meanwhile.
void LeaveDuringTheBurstBanner(Driver& game) {
    Press(game, "btnPremium");
    for (int kill = 0; kill < 12; ++kill) Battle::Field().EnemyDefeated(0);
    Press(game, "btnCloseBurst");
    game.Click("message/btnOk");
    game.Wait(0.3);
    ASSERT_FALSE(game.Visible("btnContinue"));
    game.Away(2 * kHour);
    // The banner is in play still; the player waits for its result.
    ASSERT_TRUE(game.WaitUntil([&] { return game.Visible("btnContinue"); }, 5));
}

TEST(TimeAway, IsNeverReportedUnderAWindowAndIsReadOnceItHasGone) {
    struct Case {
        const char* name;
        SavedCity city;
        void (*leave)(Driver&);
    };
    const Case cases[] = {
        {"an unlock on offer, web", SavedCity().Palace(4).Coins(1e6), LeaveWithAnUnlockOnOffer},
        {"a burst's result, mobile", SavedCity().Mobile().Level(10).Coins(0), LeaveDuringTheBurstBanner},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Battle game(c.city);
        c.leave(game);
        EXPECT_TRUE(ReportReadInTheOpen(game)) << "the report was never read with nothing over it";
        EXPECT_TRUE(PatientPlayer(game).ReturnToPlay());
    }
}

// Whichever of the two comes first, the script stands still while the window is shown. A player reads the taunt
// where it is in the open, and clicks the window's body for a while before claiming.
void ClickTheWindowThatComesWithATaunt(bool mobile) {
    constexpr int kFramesOfClicking = 6 * 60;
    // The unlock of the palace's fifth level is still on offer: its window comes at the start, as does the taunt.
    Driver game(Edition(Taunted(SavedCity().Palace(5).Slot("offeredRewards", R"({"unlock":5})")), mobile));
    ASSERT_THAT(game.Script(), StartsWith("cinematic_boss_"));
    PatientPlayer player(game);
    std::string script;
    std::string said;
    int windowFrames = 0;
    bool tauntRead = false;
    for (int step = 0; !(windowFrames >= kFramesOfClicking && player.InPlay()); ++step) {
        ASSERT_LT(step, 4 * kFramesOfClicking);
        if (!ModalInFront(game)) {
            tauntRead = tauntRead || !Said(game).empty();
            player.Step();
            continue;
        }
        if (windowFrames++ > 0) {
            ASSERT_EQ(game.Script(), script) << "the script behind the window went on";
            ASSERT_EQ(Said(game), said) << "the line behind the window was typed on";
        }
        // Once it has slid away.
        const bool hudGone = windowFrames < kOpening * 60 || !game.Visible("btnMenu");
        ASSERT_TRUE(hudGone) << "the HUD came back beside the window";
        script = game.Script();
        said = Said(game);
        if (windowFrames == kFramesOfClicking) {
            game.Click("btnClaim");
        } else if (windowFrames % 90 == 45) {
            game.Click("window");
        } else {
            game.Frames(1);
        }
    }
    EXPECT_TRUE(tauntRead);
}

TEST(Scripts, HeldBehindAWindowNeitherTypeNorTakeItsClicksAndTheHudStaysAway) {
    for (const bool mobile : {false, true}) {
        SCOPED_TRACE(EditionName(mobile));
        ClickTheWindowThatComesWithATaunt(mobile);
    }
}

void ComeBackToATaunt(bool mobile) {
    constexpr double kAway = 3 * kHour;
    Driver game(Edition(Taunted(SavedCity().Coins(0).AwayFor(kAway)), mobile));
    const double due = kAway * std::pow(1.125, kBossLevel);
    ASSERT_THAT(game.Script(), StartsWith("cinematic_boss_"));
    PatientPlayer player(game);
    for (int step = 0; game.Script() != kReport; ++step) {
        ASSERT_LT(step, kMostSteps);
        ASSERT_FALSE(player.InPlay()) << "the battle went on, and the " << game.Coins() << " coins were never reported";
        player.Step();
    }
    // Nothing else has earned a coin meanwhile.
    const double paid = game.Coins();
    EXPECT_NEAR(paid, due, due * 0.01);
    ASSERT_TRUE(game.WaitUntil([&] { return Said(game).ends_with("coins!"); }, 10));
    EXPECT_THAT(Said(game), HasSubstr(Utils::StringFormatNumber(paid)));
    EXPECT_TRUE(player.ReturnToPlay());
}

TEST(TimeAway, IsReportedAfterTheScriptThatOpensTheStart) {
    for (const bool mobile : {false, true}) {
        SCOPED_TRACE(EditionName(mobile));
        ComeBackToATaunt(mobile);
    }
}

// Whether any group of the HUD shows, by a control of each.
bool HudInSight(Driver& game) {
    constexpr const char* kGroups[] = {"currencyPanel", "btnMenu", "towerPanel", "btnPremium"};
    return std::any_of(std::begin(kGroups), std::end(kGroups), [&](const char* group) { return game.Visible(group); });
}

// The taunt gives the HUD back as it ends, and what waited for it comes in the same frame: on the web the report of
// the time away, on a phone the day's reward. Read frame by frame, a line clicked through as soon as it is whole.
void SitThroughATauntThatSomethingWaitsFor(bool mobile) {
    constexpr int kMostFrames = 60 * 20;
    constexpr int kFramesToWatchAfter = 60;
    const SavedCity city = Taunted(SavedCity().Farm(0).AwayFor(kHour));
    Driver game(mobile ? OnDay(2, city) : city);
    ASSERT_THAT(game.Script(), StartsWith("cinematic_boss_"));
    const auto followed = [&] { return mobile ? DailyShown(game) : game.Script() == kReport; };
    for (int frame = 0, after = 0; after < kFramesToWatchAfter; ++frame) {
        ASSERT_LT(frame, kMostFrames) << "nothing came after the taunt";
        ASSERT_FALSE(HudInSight(game)) << "the HUD shows in frame " << frame << (after ? " after the taunt" : "");
        if (followed()) ++after;
        if (!after && frame % 20 == 0 && game.Visible("txtDialogue")) {
            game.Click("txtDialogue");
        } else {
            game.Frames(1);
        }
    }
    ASSERT_TRUE(PatientPlayer(game).ReturnToPlay());
    ExpectInPlay(game);
}

TEST(Hud, StaysAwayBetweenATauntAndWhatWaitedForIt) {
    for (const bool mobile : {false, true}) {
        SCOPED_TRACE(EditionName(mobile));
        SitThroughATauntThatSomethingWaitsFor(mobile);
    }
}

// The lesson locks the HUD, so the window is opened as its button would open it.
void ClickAnEnemyAfterAWindowClosedUnderTheLesson(bool mobile) {
    const char* lesson = mobile ? "cinematic_intro_mobile" : "cinematic_intro";
    Battle game(Edition(SavedCity().Unplayed(lesson), mobile));
    game.Wait(2);
    ASSERT_EQ(game.Script(), lesson);
    Battle::Field().FreeCoinsPressed();
    game.Wait(kOpening);
    // It may as well wait for the lesson to end.
    if (game.Visible("btnClose")) Press(game, "btnClose");
    ASSERT_FALSE(ModalInFront(game));
    Enemy& enemy = game.Pin({512, 470});
    const double health = enemy.Health();
    const double coins = game.Coins();
    for (int click = 0; click < 3; ++click) game.Click(enemy.Position());
    ASSERT_EQ(game.Script(), lesson);
    EXPECT_EQ(enemy.Health(), health) << "a click struck an enemy before the lesson let it";
    EXPECT_EQ(game.Coins(), coins);
}

TEST(ClickAttack, StaysBlockedThroughTheOpeningLessonWhenAWindowClosesUnderIt) {
    for (const bool mobile : {false, true}) {
        SCOPED_TRACE(EditionName(mobile));
        ClickAnEnemyAfterAWindowClosedUnderTheLesson(mobile);
    }
}

// Each of these scripts opens by pausing the battle, and is begun by the player's last click.
TEST(Scripts, ThatOpenWithAPauseStopTheWorldFromTheirFirstFrame) {
    struct Case {
        const char* script;
        SavedCity city;
        std::vector<const char*> clicks;
    };
    const Case cases[] = {
        {"cinematic_burst_instructions", SavedCity().Level(10), {"btnPremium"}},
        {"cinematic_spell_instructions", SavedCity().Level(10), {"btnSpells"}},
        {"cinematic_badge_instructions", SavedCity().Archer(0, 9).Coins(1e6), {"towerClick0", "btnUpgrade"}},
    };
    for (const Case& c : cases) {
        for (const bool mobile : {false, true}) {
            SCOPED_TRACE(Format("{} {}", c.script, EditionName(mobile)));
            Battle game(Edition(SavedCity(c.city).Unplayed(c.script), mobile));
            const Enemy& walker = game.Spawn();
            for (size_t click = 0; click + 1 < c.clicks.size(); ++click) Press(game, c.clicks[click]);
            // Where it stood in the last frame before the script began.
            Vector2 from = walker.Position();
            game.Click(c.clicks.back());
            for (int frame = 0; game.Script() != c.script; ++frame) {
                ASSERT_LT(frame, 10);
                from = walker.Position();
                game.Frames(1);
            }
            game.Wait(0.3);
            EXPECT_EQ(game.BattleState(), "pause");
            EXPECT_EQ((walker.Position() - from).Length(), 0) << "the world moved as the script began";
        }
    }
}

}  // namespace
}  // namespace marrowick
