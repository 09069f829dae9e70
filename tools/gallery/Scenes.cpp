/*
 * Plays the game to a chosen moment and saves that frame as a picture, for every scene in both
 * editions. A Scene pairs a saved city with a function that drives the game from the loading
 * screen to the moment. Most of these functions come from After or Opening, which start the
 * battle, let it run and then click or open a window. WriteScenes gives each picture a Driver of
 * its own, so no scene depends on the one before it.
 */
#include "Scenes.h"

#include <iostream>

#include "battle/Level.h"
#include "halvix/HalvixAPI.h"
#include "hosts/desktop/common/Photographer.h"
#include "hosts/headless/devices/SavedCity.h"
#include "hosts/headless/driver/Driver.h"
#include "model/Model.h"
#include "platform/Format.h"
#include "shell/Game.h"

namespace marrowick {

namespace {

struct Edition {
    std::string_view name;
    bool mobile;
    int width;
    int height;
};

// The name ends the file's name. The editions share a height, and the mobile one is wider.
constexpr Edition kEditions[] = {{"web", false, 1024, 768}, {"mobile", true, 1664, 768}};

struct Scene {
    std::string_view name;
    std::function<void(Driver&)> play;  // from the loading screen
    // May be empty, and the game then starts without a prepared save.
    Driver::Setup setup;                // the save that it starts from
};

// The two editions have different play buttons.
void PressPlay(Driver& game) { game.Click(game.host.device.mobile ? "btnMobilePlay" : "btnPlay"); }

// Waits for the next screen, and then that long.
void WatchNextScreen(Driver& game, double seconds) {
    // The present screen is noted first and the wait is for any other, so this must be called
    // while the earlier screen is still up.
    const std::string screen = game.Screen();
    if (!game.WaitUntil([&] { return game.Screen() != screen; })) throw Driver::Error(screen + " does not end");
    game.Wait(seconds);
}

// Towers of every kind and tier, a few plots still free, and enemies tough enough to be seen among them.
SavedCity Town(int level = 283) {
    constexpr const char* kKinds[] = {"TowerArcher", "TowerCannon", "TowerGold",
                                      "TowerSlow",   "TowerArcher", "TowerAura"};
    SavedCity city;
    // Slots 5, 12, 19 and so on stay free, and the scenes count on it: towerClick12 is an empty
    // plot and opens the build panel. Slot 13 has a tower, kind 13 % 6 = 1, a cannon, at level
    // 230. Six kinds against five levels keep the pairs from repeating for 30 slots.
    for (int slot = 0; slot < Model::towersMax; ++slot) {
        if (slot % 7 != 5)
            city.Tower(kKinds[slot % std::size(kKinds)], slot, std::array{30, 245, 120, 230, 80}[slot % 5]);
    }
    // The city is returned by value, and the scenes chain further calls to change single details.
    return city.Level(level).Palace(180).General(0).Coins(4.86e34);
}

// Every plot holds a tower of the top tier, the six kinds in turn, so that each stands beside and before others.
SavedCity TopTierTown() {
    constexpr const char* kKinds[] = {"TowerArcher", "TowerCannon", "TowerGold",
                                      "TowerSlow",   "TowerAura",   "TowerFreeze"};
    SavedCity city;
    // The levels rise by one from slot to slot, starting at 200.
    for (int slot = 0; slot < Model::towersMax; ++slot) city.Tower(kKinds[slot % std::size(kKinds)], slot, 200 + slot);
    return city.Level(283).Palace(180).General(0).Coins(4.86e34);
}

// The cast is unchecked, so this may be called only while the battle is the current state, that
// is, once Start has returned.
Level& Battle() { return static_cast<Level&>(State::m_game->GetCurrentState()); }

// Lets the battle fill up, and then clicks these, one after the other.
std::function<void(Driver&)> After(std::vector<const char*> clicks) {
    // The list is moved into the function, which runs long after this call. It holds bare
    // pointers, so the names must be literals.
    return [clicks = std::move(clicks)](Driver& game) {
        game.Start();
        game.Wait(31);
        for (const char* name : clicks) {
            game.Click(name);
            // Gives the panel or window that a click opens time to appear before the next click
            // looks for a name in it.
            game.Wait(1);
        }
    };
}

std::function<void(Driver&)> Opening(std::string_view wrapper) {
    // Keeps a view of the name, not a copy, so callers must pass text that lives on, such as a
    // literal.
    return [wrapper](Driver& game) {
        // With no clicks, After just starts the battle and lets it run.
        After({})(game);
        Battle().OpenWindow(wrapper);
        game.Wait(1.5);
    };
}

// What the sponsor's portal would answer.
void ShowScoreboard(Driver& game) {
    After({})(game);
    halvix::HalvixAPI::initialize(Stage::Current());
    // Sends a request that no server will answer. The code below finds it as the latest post and
    // calls its `done` by hand, so nothing else may be posted in between.
    halvix::HalvixAPI::getScoreboard("burst", "", 30);
    std::string rows;
    // The scores fall with the rank, by whole division: 90000, 45000, 30000 and so on.
    for (int rank = 1; rank <= 30; ++rank)
        rows += Format("<score i='{0}' u='Player {0}' s='{1}'/>", rank, 90'000 / rank);
    game.host.http.posts.back().done(
        Format("<reply><status>1</status><scores><alltime>{}</alltime></scores></reply>", rows));
    game.Wait(1);
}

void AwaitLine(Driver& game) {
    game.Start();
    // The "next" button serves as the sign that somebody is speaking.
    if (!game.WaitUntil([&] { return game.Visible("next"); })) throw Driver::Error("nobody speaks");
}

// Each row gives the name, the way to the moment and the save. The name becomes part of the file's
// name, so it must be unique.
std::vector<Scene> Scenes() {
    return {
        {"loading", [](Driver& game) { game.Wait(1); }},
        {"sponsor-intro",
         [](Driver& game) {
             PressPlay(game);
             WatchNextScreen(game, 4);
         }},
        {"developer-intro",
         [](Driver& game) {
             PressPlay(game);
             // The sponsor's screen is only reached here, not watched; the second call waits for
             // it to give way to the developer's.
             WatchNextScreen(game, 0);
             WatchNextScreen(game, 2.5);
         }},
        {"tutorial", AwaitLine},
        {"tutorial-arrow",
         [](Driver& game) {
             // The clicks that follow move the speech along until the tutorial points at
             // something.
             game.Start();
             while (!game.Focus()) game.Click(Game::kStageCentre);
             game.Wait(0.8);
         }},
        {"boss-speaks", AwaitLine, Town(284).Unplayed("cinematic_boss_intro")},
        {"time-away", AwaitLine, Town(40).AwayFor(30'000)},
        {"battle", After({}), Town()},
        {"top-tier",
         [](Driver& game) {
             // Waits 2 seconds where After waits 31, so that the towers are seen before the battle
             // fills up.
             game.Start();
             game.Wait(2);
         },
         TopTierTown()},
        {"build-panel", After({"towerClick12"}), Town().Palace(30).Coins(5000)},
        {"tower-panel", After({"towerClick13"}), Town()},
        {"last-upgrade", After({"towerClick13", "btnUpgrade"}), Town(498).Cannon(13, 498).Coins(1e60)},
        {"top-level", After({"towerClick13", "icon2"}), Town(498).Aura(13, 500).Coins(1e60)},
        {"sell-question", After({"towerClick13", "btnSell"}), Town()},
        {"spells", After({"btnSpells", "spell1", "spell1", "spell2", "spell2"}), Town()},
        {"menu", After({"btnMenu"}), Town()},
        {"burst", After({"btnPremium"}), Town()},
        {"burst-result",
         [](Driver& game) {
             After({"btnPremium"})(game);
             game.Wait(40);
             // Ends the burst by a direct call, so that the result comes at a fixed time.
             Battle().BurstModeComplete();
             game.Wait(4);
         },
         Town(230)},
        {"burst-cooldown",
         [](Driver& game) {
             // Has to come before the window opens, so that there is a cooldown to show.
             Model::Instance().UseBurstStamina();
             Opening("BurstCooldownWindowAnimation")(game);
         },
         Town()},
        {"unlock", After({"panelPalace/btnUpgrade"}), Town().Palace(24)},
        {"daily-reward", Opening("DailyRewardWindowAnimation"), Town(499).Global("dailyReward", "2")},
        {"store", Opening("IAPWindowAnimation"), Town()},
        {"free-coins", Opening("FreeCoinsWindowAnimation"), Town().Slot("orvaneTwitterClaimed", "true")},
        {"rate", Opening("RateGameWindowAnimation"), Town()},
        {"generals", Opening("GeneralsWindowAnimation"), Town()},
        {"settings", Opening("SettingsWindowAnimation"), Town()},
        {"reset-question", After({"btnMenu", "btnSettings", "btnResetSave"}), Town()},
        {"credits", Opening("InfoWindowAnimation"), Town()},
        {"leaderboard", Opening("LeaderboardsWindowAnimation"), Town()},
        {"scoreboard", ShowScoreboard, Town()},
        {"achievements", After({"btnMenu", "btnAchievements", "achievement9"}),
         Town().Global(
             "achievements",
             R"({"achievement0":75,"achievement1":200,"achievement2":75,"achievement4":75,"achievement9":120})")},
        {"help", Opening("HelpWindowAnimation"), Town()},
        {"about-waves", Opening("InstructionsLevelWindowAnimation"), Town()},
        {"about-farm-mode", Opening("InstructionsFarmWindowAnimation"), Town()},
        {"about-burst-mode", Opening("InstructionsBurstWindowAnimation"), Town()},
        {"about-zoom", Opening("InstructionsPinchWindowAnimation"), Town()},
        {"about-spells", Opening("InstructionsSpellsWindowAnimation"), Town()},
        {"about-badges", Opening("InstructionsBadgesWindowAnimation"), Town()},
        {"about-the-golden-tree", Opening("InstructionsSpecialWindowAnimation"), Town()},
    };
}

}  // namespace

void WriteScenes(Photographer& photographer, const std::filesystem::path& output) {
    std::filesystem::create_directories(output);
    for (const Scene& scene : Scenes()) {
        for (const Edition& edition : kEditions) {
            const auto setup = [&](HeadlessHost& host) {
                // The edition is set before the scene's own setup and before the game runs, since
                // `play` asks the device which button to press.
                host.device.mobile = edition.mobile;
                // Calling an empty std::function would throw.
                if (scene.setup) scene.setup(host);
            };
            // `start` is off because each `play` begins at the loading screen.
            Driver game(setup, {.width = edition.width, .height = edition.height, .start = false, .sandbox = true});
            scene.play(game);
            const std::string file = output / Format("{}-{}.png", scene.name, edition.name);
            // Only the frame on which `play` ends is drawn, so the waits inside it decide what the
            // picture shows.
            SavePng(*photographer.Take(game.GetApp().Draw()), file);
            std::cout << file << '\n';
        }
    }
}

}  // namespace marrowick
