/*
 * Plays the tutorial and the lesson of the first win from start to finish, with a PatientPlayer
 * doing what the game asks for. The tests vary the edition, the pace, the moment of quitting and
 * the screen, then check that the city comes out the same and that no control stays locked.
 * Focus() gives the place the game currently points at, if there is one, and several tests step
 * the player until it appears before they interfere.
 */
#include "cinematics/LockManager.h"
#include "support/Battle.h"
#include "support/PatientPlayer.h"

namespace marrowick {
namespace {

using Pace = PatientPlayer::Pace;

// Sets nothing but the edition, so the game starts without a save. The flag is captured by value
// because the setup runs after this function has returned.
Driver::Setup EmptySave(bool mobile) {
    return [mobile](HeadlessHost& host) { host.device.mobile = mobile; };
}

// Holds for both editions, which differ only in the name of the script they record. The count of
// empty plots catches anything built beyond the archer and the gold tower, and the short wait
// gives the controls time to become reachable again.
void ExpectTheTutorialsCity(Driver& game) {
    EXPECT_EQ(Saved().GetTowerForIndex(0), "TowerArcher");
    EXPECT_EQ(Saved().GetTowerForIndex(25), "TowerGold");
    EXPECT_EQ(Saved().GetNumberOfTowerType("TowerEmpty"), 31);
    EXPECT_EQ(Saved().GetPalaceTowerLevel(), 2);
    EXPECT_TRUE(Saved().HasCinematicPlayed(game.host.device.mobile ? "cinematic_intro_mobile" : "cinematic_intro"));
    game.Wait(0.6);
    for (const char* control : {"btnMenu", "btnPremium", "btnSpells", "towerClick12", "btnGeneral"}) {
        EXPECT_TRUE(game.Reachable(control)) << control;
    }
}

TEST(Tutorial, IsCompletedByFollowingItSlowlyOrFrantically) {
    for (const bool mobile : {false, true}) {
        for (const Pace pace : {Pace::Slow, Pace::Frantic}) {
            SCOPED_TRACE(testing::Message() << "mobile " << mobile << ", frantic " << (pace == Pace::Frantic));
            Driver game(EmptySave(mobile));
            ASSERT_TRUE(PatientPlayer(game, pace).ReturnToPlay()) << game.StateJson();
            ExpectTheTutorialsCity(game);
        }
    }
}

TEST(Tutorial, CanBeCompletedAfterQuittingAtAnyPoint) {
    for (const bool mobile : {false, true}) {
        // One Driver lasts through the restarts, so each round begins from whatever the previous
        // quit left saved.
        Driver game(EmptySave(mobile));
        // A little further each time, until it is over before the quit.
        for (int seconds = 0; !game.Script().empty() && game.Script() != "cinematic_absence"; seconds += 3) {
            // Keeps the loop from running forever if the tutorial never completes: the rounds play
            // for 0, 3, 6 and so on up to 198 seconds.
            ASSERT_LT(seconds, 200);
            // A tutorial that starts over must have its full 600 coins again, or the player could
            // not afford what it asks for. Nothing spent before the quit may stay spent.
            ASSERT_EQ(game.Coins(), 600) << seconds;
            // Running out of time is expected here, so the result is ignored.
            static_cast<void>(PatientPlayer(game).ReturnToPlay(seconds));
            game.GetApp().SetActive(false);
            game.Restart();
        }
        ASSERT_TRUE(PatientPlayer(game).ReturnToPlay());
        ExpectTheTutorialsCity(game);
    }
}

TEST(Tutorial, LetsOnlyTheControlUnderTheArrowAnswer) {
    Driver game(EmptySave(false));
    PatientPlayer player(game);
    while (!game.Focus()) player.Step();
    for (const char* other : {"towerClick3", "towerPalace", "btnGeneral"}) game.Click(other);
    EXPECT_EQ(Battle::Field().GetSelectedTower(), nullptr);
    EXPECT_EQ(game.BattleState(), "cinematic");
    // Stage y grows downwards, so this clicks 20 below the arrow's own position, on the control it
    // points to.
    game.Click(game.Get("focusArrow").StagePosition() + Vector2{0, 20});
    EXPECT_EQ(Battle::Field().GetSelectedTower(), &Battle::TowerAt(0));
}

TEST(Tutorial, KeepsItsArrowOnAPhonesScreenWhileTheFirstWalkerComesInUnderTheLetterbox) {
    for (const auto& [width, height] : {std::pair{2340, 1080}, std::pair{1440, 1080}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Driver game(EmptySave(true), {.width = width, .height = height});
        PatientPlayer player(game);
        while (!dynamic_cast<Enemy*>(LockManager::Instance().GetTarget())) player.Step();
        // The screen's corners are converted to stage coordinates, because the arrow and the
        // strips are measured there. FromScreen converts positions, so the size has to be the
        // difference of two of them.
        const Rect screen = [] {
            const Stage& stage = Stage::Current();
            const Vector2 topLeft = stage.FromScreen({0, 0});
            const Vector2 size = stage.FromScreen(stage.ScreenSize()) - topLeft;
            return Rect{topLeft.x, topLeft.y, size.x, size.y};
        }();
        // Once the walker is out, the arrow stands over him.
        bool pointedFromAbove = false;
        for (int frame = 0; frame < 300 && !pointedFromAbove; ++frame) {
            game.Frames(1);
            const std::optional<Vector2> target = game.Focus();
            ASSERT_TRUE(target) << frame;
            const DisplayObject& arrow = game.Get("focusArrow");
            // Ends up as the lower edge of the letterbox at the top, or the screen's own top if no
            // strip is shown there. Strips centred in the lower half are left out, as they would
            // push the limit far below the arrow.
            double clear = screen.y;
            for (const auto& strip : game.Get<Container>("cinematicStrips").Children()) {
                const Rect covered = strip->StageBounds();
                if (strip->Shown() && covered.Centre().y < screen.Centre().y) clear = std::max(clear, covered.Bottom());
            }
            const Rect shown = arrow.StageBounds();
            ASSERT_GE(shown.y, clear) << frame;
            ASSERT_LE(shown.Bottom(), screen.Bottom()) << frame;
            ASSERT_NEAR(arrow.X(), target->x, 1) << frame;
            // Counts only once there is more than 80 of room between the letterbox and the walker.
            // With the walker at 200 and the letterbox ending at 100, the arrow's lower edge must
            // be below 160.
            pointedFromAbove |= clear < target->y - 80 && shown.Bottom() > target->y - 40;
        }
        EXPECT_TRUE(pointedFromAbove);
    }
}

TEST(Tutorial, IsNotRepeatedInACityFromTheOtherEditionOrOneWhoseListOfScriptsIsDamaged) {
    // None of these saves records the introduction its edition looks for: the first lacks the
    // mobile one, and the others hold a 7 where the list of scripts belongs. What is already built
    // has to be enough to skip the tutorial.
    for (const SavedCity& city :
         {SavedCity().Archer(0).Palace(2).Coins(0).Unplayed("cinematic_intro_mobile").Mobile(),
          SavedCity().Palace(30).Slot("cinematics", "7"), SavedCity().Farm(0).Slot("cinematics", "7")}) {
        Driver game(city);
        EXPECT_EQ(game.BattleState(), "play");
    }
}

// Wins the level at once, which starts the lesson of the first win.
void Win() {
    for (int kill = 0; kill < 30; ++kill) Battle::Field().EnemyDefeated(Saved().GetCurrentLevel());
}

TEST(FirstWin, PointsAtTheNextLevelWhateverWasClickedWhileTheHudLeft) {
    Battle game(SavedCity().Level(5).Unplayed("cinematic_wave_complete"));
    Win();
    // Three frames after the win the HUD is still on its way out, so these clicks can scroll the
    // level icons away from the next level.
    game.Frames(3);
    game.Click("leftArrow");
    game.Click("levelIcon0");
    PatientPlayer player(game);
    for (int step = 0; step < 500 && !game.Focus(); ++step) player.Step();
    game.Wait(1);
    const Rect icon = game.Get("levelIcon3").StageBounds();
    // The arrow stands at the lower edge of the icon, pointing at level 6 from beneath.
    EXPECT_NEAR(game.Get("focusArrow").Y(), icon.Bottom(), 10);
    EXPECT_NEAR(game.Get("focusArrow").X(), icon.Centre().x, 10);
    EXPECT_FALSE(game.Reachable("levelIcon2"));
    ASSERT_TRUE(player.ReturnToPlay());
    EXPECT_EQ(Saved().GetCurrentLevel(), 6);
}

TEST(FirstWin, LeavesNothingLockedWhenTheRaidsScriptReplacesIt) {
    Battle game(SavedCity().Level(1).Unplayed("cinematic_wave_complete").Unplayed("cinematic_raid"));
    // Winning level 1 leads to level 2, where the raid's script is due, so it takes over while the
    // lesson of the first win may hold its locks.
    Win();
    ASSERT_TRUE(PatientPlayer(game).ReturnToPlay());
    EXPECT_TRUE(Saved().HasCinematicPlayed("cinematic_raid"));
    game.Wait(0.6);
    for (const char* control : {"btnMenu", "levelIcon1", "btnSpells", "towerClick12", "towerPalace"}) {
        EXPECT_TRUE(game.Reachable(control)) << control;
    }
    EXPECT_FALSE(Enemy::m_blockClickAttack || Level::blockMouseInput);
}

}  // namespace
}  // namespace marrowick
