// Sound saves and portal replies, damaged at random and fed to the whole game.
#include <cmath>
#include <random>

#include "platform/Format.h"
#include "platform/Settings.h"
#include "support/Battle.h"
#include "support/PatientPlayer.h"

namespace marrowick {
namespace {

// Cuts, overwrites, repeats, or puts something hostile in a value's place.
std::string Damaged(std::string text, std::mt19937& random, std::span<const std::string_view> hostile,
                    std::string_view before, std::string_view after) {
    // One to three edits. A cut at offset 0 empties the text, and the loop must then stop, as
    // random() % 0 is undefined.
    for (unsigned edits = 1 + random() % 3; edits > 0 && !text.empty(); --edits) {
        const size_t at = random() % text.size();
        // In {"a":5,"b":1}, an offset of 2 finds the colon at 4, so the value starts at 5 and ends
        // before the comma at 6. When no delimiter follows, npos + 1 wraps to 0 and the
        // replacement starts at the head of the text.
        const size_t value = text.find_first_of(before, at) + 1;
        // Nine draws in twelve fall to the default, which swaps one stretch between delimiters and
        // leaves the syntax around it alone.
        switch (random() % 12) {
            case 0: text.resize(at); break;
            case 1: text[at] = static_cast<char>(random()); break;
            case 2: text.insert(at, text.substr(random() % text.size(), 40)); break;
            default: text.replace(value, text.find_first_of(after, value) - value, hostile[random() % hostile.size()]);
        }
    }
    return text;
}

TEST(Damage, ToASaveNeverKeepsThePlayerFromPlaying) {
    // Each is valid JSON by itself, so in place of a whole value it gets past the parser and tests
    // the handling of wrong types and ranges.
    constexpr std::string_view kHostile[] = {"-1",
                                             "0",
                                             "499",
                                             "500",
                                             "501",
                                             "2147483648",
                                             "1e308",
                                             "-1e308",
                                             "0.5",
                                             "null",
                                             "true",
                                             "[]",
                                             "{}",
                                             "\"\"",
                                             "\"TowerPalace\"",
                                             "\"TowerFreeze\"",
                                             R"({"$date":9e18})",
                                             R"({"$date":-9e18})"};
    Battle game(Battle::Fortress(55).Aura(3).Farm(4).Level(61).Palace(60).General(3));
    game.Click("btnSpells");
    game.Click("spell1");
    game.Click("btnPremium");
    game.Wait(20);
    game.Quit();
    // A copy, because each seed clears the host's stores and must start from the sound texts, not
    // from the last seed's damage.
    const auto sound = game.host.storage.texts;
    for (unsigned seed = 0; seed < 150; ++seed) {
        // The seed alone decides the damage and the edition, so the seed printed with a failure is
        // enough to repeat it.
        std::mt19937 random(seed);
        game.host.device.mobile = seed % 2 == 1;
        game.host.storage.texts.clear();
        for (const char* store : {"marrowick", "marrowick-standard"}) {
            // at() throws if the sound game left no such store, rather than letting an empty text
            // pass for a damaged one.
            game.host.storage.texts[store] = Damaged(sound.at(store), random, kHostile, ":,", ",]}");
        }
        SCOPED_TRACE(Format("seed {}", seed));
        game.Launch();
        game.Wait(4);
        game.GetApp().Draw();
        ASSERT_TRUE(PatientPlayer(game).ReturnToPlay()) << game.StateJson();
        // An infinite balance would pass the comparison with 0, so it takes isfinite to catch it.
        ASSERT_TRUE(std::isfinite(game.Coins()) && game.Coins() >= 0);
        game.Kill();
    }
}

struct Portal : Battle {
    Portal()
        : Battle([](HeadlessHost& devices) {
              SavedCity().WriteTo(devices);
              devices.device.playerType = "PlugIn";
              devices.page.available = true;
              devices.page.address = devices.device.packageAddress =
                  Format("http://www.{}/marrowick", settings::PORTAL_DOMAIN);
          }) {}

    // Presses the leaderboard button, and gives what answers its request.
    std::function<void(const std::string&)> AskForScores() {
        Wait(0.6);
        if (!Reachable("btnLeaderboards")) Click("btnMenu");
        Wait(0.4);
        Click("btnLeaderboards");
        // Emptying the list leaves the next call's request at index 0, and at() throws if the
        // button sent none.
        return std::exchange(host.http.posts, {}).at(0).done;
    }
};

const std::string kScores =
    "<response><status>1</status><scores><alltime><score i='1' s='900' t='60' u='Ann'>{wave:4,kills:9}}</score>"
    "<score i='2' s='40' t='61' u='Bob'/></alltime><week><score i='2' s='40' u='Bob'/></week></scores></response>";

TEST(Damage, ToAPortalReplyNeverLeavesTheGamePaused) {
    constexpr std::string_view kHostile[] = {"",
                                             "0",
                                             "-1",
                                             "1",
                                             "NaN",
                                             "1e400",
                                             "99999999999",
                                             "a",
                                             "ab",
                                             "&amp;&#0;&#x110000;",
                                             "<b>x</b>",
                                             "\xff\xfe",
                                             "<score/>",
                                             "<![CDATA[<font color='#f00'>]]>"};
    Portal game;
    game.AskForScores()(kScores);
    // Shows that a sound reply does open the board and pause the battle; otherwise the loop below
    // could pass with no board ever opened.
    EXPECT_EQ(game.BattleState(), "pause");
    EXPECT_EQ(game.Text("row1/usernameTextField"), "Ann");
    for (unsigned seed = 0; seed < 300; ++seed) {
        if (game.Visible("exitButton")) game.Click("exitButton");
        // Judges the reply of the round before: a failure at seed 7 comes from the damage of seed
        // 6, and at seed 0 from the sound reply.
        ASSERT_EQ(game.BattleState(), "play") << seed;
        std::mt19937 random(seed);
        // A value here is element text or a quoted attribute. An offset inside 900 finds its
        // closing quote, and then the stretch up to the next attribute's quote is replaced
        // instead.
        game.AskForScores()(Damaged(kScores, random, kHostile, ">'", "<'"));
        game.GetApp().Draw();
    }
}

TEST(Portal, AReplyForAScreenThatHasBeenResetIsDropped) {
    Portal game;
    const auto answer = game.AskForScores();
    Battle::Field().m_triggerReset = true;
    // The reset is only a flag until a frame runs, so the reply has to wait for that frame to come
    // too late.
    game.Frames(1);
    answer(kScores);
    EXPECT_FALSE(game.Visible("scoreboard"));
    // The new battle must still be in its opening state; "pause" would mean that the old request
    // had reached it.
    EXPECT_EQ(game.BattleState(), "cinematic");
}

}  // namespace
}  // namespace marrowick
