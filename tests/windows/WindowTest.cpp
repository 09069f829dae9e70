// What holds for every window, on every screen, with the longest figures of the game.
#include "display/TextField.h"
#include "support/PatientPlayer.h"
#include "ui/kit/WindowAnimation.h"
#include "windows/Windows.h"

namespace marrowick {
namespace {

struct Screen {
    const char* name;
    bool mobile;
    int width;
};

// The widths belong to a height of 768: 768 * 16 / 9 is 1,365 and 768 * 20 / 9 is 1,706, both
// rounded down. The web page has the same 1,024 as a 4:3 phone.
constexpr Screen kScreens[] = {{"web", false, 1024}, {"4:3", true, 1024}, {"16:9", true, 1365}, {"20:9", true, 1706}};

enum class On { Both, Web, Mobile };

// One window and the way through it: `open` brings it up from a battle started with `city`, and
// `wayOut` names the button that must lead back to play. The default city has highest level 499
// and current level 498, for long figures; a row brings its own city where the window depends on
// what was saved.
struct Visit {
    const char* name;
    On editions;
    const char* wayOut;
    std::function<void(Driver&)> open;
    SavedCity city = SavedCity().Level(499, 498);
    const char* battle = "pause";  // under the window
};

// The closure keeps the bare pointer, so the name must outlive it, as a string literal does.
auto FromMenu(const char* button) {
    return [button](Driver& game) { OpenFromMenu(game, button); };
}

// As a script does; the instructions pause the battle themselves, but for those on zooming, which lie over it in play.
auto Lesson(void (Level::*show)()) {
    return [show](Driver& game) {
        (Battle::Field().*show)();
        game.Wait(kOpening);
    };
}

void OpenGenerals(Driver& game) { Press(game, "btnGeneral"); }
void OpensByItself(Driver& game) { game.Wait(kOpening); }

const Visit kVisits[] = {
    {"Settings", On::Both, "btnClose", FromMenu("btnSettings")},
    {"Credits", On::Both, "btnClose", FromMenu("btnInfo")},
    {"Help", On::Both, "btnClose", FromMenu("btnHelp")},
    {"Leaderboard", On::Web, "btnClose", FromMenu("btnLeaderboards")},
    {"Achievements", On::Both, "btnClose", FromMenu("btnAchievements")},
    {"FreeCoins", On::Both, "btnClose", FromMenu("btnFacebook")},
    {"Generals", On::Both, "btnClose", OpenGenerals},
    {"Store", On::Mobile, "btnClose", [](Driver& game) { Press(game, "currencyPanel"); }},
    {"BurstCooldown", On::Mobile, "btnClose", OpenBurstCooldown},
    {"BurstResult", On::Both, "btnContinue", [](Driver& game) { FinishBurst(game, 2000, 8.88888e56); }},
    {"Daily", On::Mobile, "btnClaim", OpensByItself, OnDay(5, SavedCity().Level(499))},
    {"Unlock", On::Both, "btnClaim", RaisePalace, SavedCity().Palace(274)},
    {"Rate", On::Both, "btnNoThanks", OpensByItself, SavedCity().Level(50).Unplayed("cinematic_rate_game")},
    {"AboutWaves", On::Both, "btnGotIt", Lesson(&Level::ShowLevelInstructions)},
    {"AboutFarmMode", On::Both, "btnGotIt", Lesson(&Level::ShowFarmModeInstructions)},
    {"AboutBurstMode", On::Both, "btnGotIt", Lesson(&Level::ShowBurstInstructions)},
    {"AboutZoom", On::Mobile, "btnGotIt", Lesson(&Level::ShowPinchInstructions), SavedCity().Level(499, 498), "play"},
    {"AboutSpells", On::Both, "btnGotIt", Lesson(&Level::ShowSpellInstructions)},
    {"AboutBadges", On::Both, "btnGotIt", Lesson(&Level::ShowBadgeInstructions)},
    {"AboutTheTree", On::Mobile, "btnGotIt", Lesson(&Level::ShowSpecialInstructions),
     SavedCity().Unplayed("golden_tree")},
};

// The badges are left out: they scroll under a mask.
void CollectTexts(const DisplayObject& object, std::vector<const TextField*>& texts) {
    // Returning here leaves out the whole subtree, so a text inside a hidden container is not
    // collected even if it is itself marked as shown.
    if (!object.Shown() || object.Name() == "achievementIcons") return;
    const auto* text = dynamic_cast<const TextField*>(&object);
    if (text && !text->Text().empty()) texts.push_back(text);
    if (const auto* container = dynamic_cast<const Container*>(&object)) {
        for (const auto& child : container->Children()) CollectTexts(*child, texts);
    }
}

// Where the letters are on the stage, from the top of a capital to the foot of a descender.
Rect Ink(const TextField& text) {
    // Needs at least one glyph, which is why CollectTexts passes over empty fields. Only two
    // corners are mapped to the stage, so the rectangle is right for a field that is not rotated.
    const TextLayout& layout = text.Layout();
    float left = layout.Glyphs().front().x;
    // In centred text of several lines the first glyph need not be the leftmost, so all are
    // searched.
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) left = std::min(left, glyph.x);
    // Glyphs stand on their baseline: at size 20 the ink runs from 14 above the first line's to 4
    // below the last one's.
    const Vector2 from = text.LocalToStage({left, layout.Glyphs().front().y - 0.7 * layout.Size()});
    const Vector2 to = text.LocalToStage({left + text.TextWidth(), layout.Glyphs().back().y + 0.2 * layout.Size()});
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

// The comparisons are strict, so rectangles that merely touch, one ending at 10 where the other
// begins, do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

void ExpectLegible(const DisplayObject& window) {
    constexpr Rect kStage{0, 0, Stage::kWidth, Stage::kHeight};
    std::vector<const TextField*> texts;
    CollectTexts(window, texts);
    // Keeps an empty or wrongly found window from passing because there was nothing to check. A
    // failure here leaves this function, not the test that called it.
    ASSERT_GE(texts.size(), 2u);
    for (size_t i = 0; i < texts.size(); ++i) {
        const TextField& text = *texts[i];
        SCOPED_TRACE(text.PlainText());
        const Rect ink = Ink(text);
        EXPECT_GE(text.Layout().Size(), 16);
        EXPECT_EQ(text.Layout().Missing(), "");
        EXPECT_TRUE(kStage.Contains({ink.x, ink.y}) && kStage.Contains({ink.Right(), ink.Bottom()}));
        // Compares a text with the earlier ones alone, so a pair is checked once: four texts make
        // six comparisons.
        for (size_t other = 0; other < i; ++other) {
            EXPECT_FALSE(Overlap(ink, Ink(*texts[other]))) << texts[other]->PlainText();
        }
    }
}

class EveryWindow : public testing::TestWithParam<Visit> {};

// Takes one window through the screens of its editions, in a new battle for each, since the window
// is closed again at the end of a round.
TEST_P(EveryWindow, IsLegibleShieldsTheBattleAndGivesItBack) {
    const Visit& visit = GetParam();
    for (const Screen& screen : kScreens) {
        // Skips a window that belongs to the other edition; On::Both equals neither side of the
        // choice and so runs on all four screens.
        if (visit.editions == (screen.mobile ? On::Web : On::Mobile)) continue;
        SCOPED_TRACE(screen.name);
        SavedCity city = visit.city;
        Battle game(screen.mobile ? city.Mobile() : city, {.width = screen.width, .sandbox = true});
        visit.open(game);
        // Lets the animation come to rest, as texts still moving in would be measured in the wrong
        // place.
        game.Wait(1);
        EXPECT_EQ(game.BattleState(), visit.battle);
        ExpectLegible(game.Get("window"));

        const DisplayObject* wrapper = game.Get("blocker").Parent();
        // The strip of the screen on either side of the stage. At 1,365 over a stage of 1,024 it
        // is 170.5 wide, so the corners tested lie at x = -169.5 and 1,193.5, one unit inside the
        // screen. A shield that covered just the stage would fail here.
        const double band = (screen.width - Stage::kWidth) / 2.0;
        for (const Vector2 corner : {Vector2{1 - band, 1}, Vector2{Stage::kWidth + band - 1, Stage::kHeight - 1}}) {
            EXPECT_TRUE(Stage::Current().ObjectAt(corner).IsInside(wrapper));
        }

        Press(game, visit.wayOut);
        ExpectInPlay(game);
    }
}

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName makes it the name
// of the test. The names in kVisits must therefore be unique and consist of letters, digits and
// underscores.
void PrintTo(const Visit& visit, std::ostream* out) { *out << visit.name; }

INSTANTIATE_TEST_SUITE_P(, EveryWindow, testing::ValuesIn(kVisits), testing::PrintToStringParamName());

TEST(Modality, AWindowShieldsTheWorldFromItsFirstFrameToItsLast) {
    constexpr Vector2 kCorner{5, 760};
    int opened = 0;
    for (const auto& [name, clip] : Driver::Assets().Clips()) {
        // The unlock window cannot be opened without an unlock.
        if (clip->factory != FindBehaviour("WindowAnimation") || name.starts_with("Unlock")) continue;
        ++opened;
        Driver game{SavedCity()};
        const Ref<WindowAnimation> wrapper = &Battle::Field().OpenWindow(name);
        // Checked frame by frame until the wrapper is gone or off the stage, so a gap of a single
        // frame, in which a click would reach the battle, is caught.
        while (wrapper && wrapper->OnStage()) {
            ASSERT_TRUE(Stage::Current().ObjectAt(kCorner).IsInside(wrapper)) << name << wrapper->CurrentFrame();
            // Once the opening has played out the window is told to close, and the loop then
            // follows it through its way out.
            if (!wrapper->IsPlaying()) wrapper->Close();
            game.Frames(1);
        }
    }
    // Pins the number of windows, so that a filter that matches nothing cannot pass. It has to
    // change when a window clip is added or removed, unless its name starts with "Unlock".
    EXPECT_EQ(opened, 19);
}

TEST(Instructions, AboutBurstModeStartTheRunUnlessItIsCoolingDown) {
    for (const bool cooling : {false, true}) {
        Battle game{SavedCity()};
        // Uses up the stamina beforehand, so the button must close the lesson without starting a
        // run.
        if (cooling) Saved().UseBurstStamina();
        Lesson (&Level::ShowBurstInstructions)(game);
        Hammer(game, "btnGotIt");
        EXPECT_EQ(Saved().IsBurstActive(), !cooling);
        ExpectInPlay(game);
    }
}

TEST(Modality, WindowsAndAScriptThatAllComeAtTheStartEachHaveTheirTurn) {
    for (const auto pace : {PatientPlayer::Pace::Slow, PatientPlayer::Pace::Frantic}) {
        Battle game(OnDay(1, SavedCity().Level(50).Coins(0).Unplayed("cinematic_rate_game").AwayFor(100)));
        // Read before any window is answered: the balance began at zero, so earnings from the 100
        // seconds away are not mistaken for a reward.
        const double afterAbsence = game.Coins();
        // The day's reward waits for the window in front of it.
        EXPECT_TRUE(game.Visible("btnRate") && !game.Visible("btnClaim"));
        ASSERT_TRUE(PatientPlayer(game, pace).ReturnToPlay());
        // The first day's 500 at level 50 comes to about 94 million. The 1e9 for rating would
        // stand out against that, so the sum also shows that the prompt was declined at both
        // paces.
        EXPECT_THAT(game.Coins(), About(afterAbsence + AtLevel(500, 50)));
        ExpectInPlay(game);
    }
}

}  // namespace
}  // namespace marrowick
