// The whole game, from an empty save to Drusk's surrender, by clicks alone. The bot reads the game's state to decide
// what to do, as a player reads the screen, but it changes nothing except through the pointer.
#include "model/SavedSpellData.h"
#include "platform/Format.h"
#include "support/Battle.h"
#include "support/PatientPlayer.h"

namespace marrowick {
namespace {

struct Kind {
    std::string_view key;
    const char* icon;
};

constexpr Kind kArcher{"TowerArcher", "empty_archer"};
constexpr Kind kCannon{"TowerCannon", "empty_cannon"};
constexpr Kind kSlow{"TowerSlow", "empty_slow"};
constexpr Kind kAura{"TowerAura", "empty_aura"};
constexpr Kind kFarm{"TowerGold", "empty_gold"};

// By slot. Every path crosses the middle of the map, so the auras stand there.
constexpr Kind kPlan[Model::towersMax] = {
    kArcher, kArcher, kCannon, kAura,   kCannon, kSlow,   kFarm,   kArcher, kArcher, kCannon, kSlow,
    kCannon, kAura,   kCannon, kArcher, kSlow,   kArcher, kCannon, kArcher, kCannon, kAura,   kArcher,
    kCannon, kSlow,   kCannon, kFarm,   kAura,   kCannon, kArcher, kArcher, kSlow,   kArcher, kCannon};

class Campaigner {
public:
    explicit Campaigner(Driver& game) : m_game(game), m_patient(game) {}

    // A few seconds of looking after the town.
    void Tend() {
        if (Saved().GetCurrentLevel() < Saved().GetLevel()) Click("levelIcon3");
        while (Invest()) {
        }
        if (!Battle::Field().CanRespawn() && Battle::Alive() > 4) CastSpells();
        m_game.Wait(6);
        Settle();
    }

    void ChooseGeneral() {
        Click("btnGeneral");
        m_game.Wait(0.6);
        m_game.Click("generals/general0/btnSelect");
        Settle();
    }

    // Answers the kills of the run.
    int RunBurst() {
        Click("btnPremium");
        Settle();
        int kills = 0;
        for (int second = 0; Saved().IsBurstActive(); ++second) {
            kills = Saved().BurstModeKills();
            if (second == 300) Click("btnCloseBurst", "message/btnOk");
            m_game.Wait(1);
            Settle();
        }
        return kills;
    }

    int spellsCast = 0;

private:
    void Settle() {
        if (m_patient.InPlay() && m_game.Reachable("btnMenu")) return;
        if (!m_patient.ReturnToPlay()) throw Driver::Error("stuck at " + m_game.StateJson());
        m_game.Wait(0.6);
    }

    // False when something has got in the way, such as a window, or an enemy in front of a plot.
    template <class... Names>
    bool Click(const Names&... names) {
        Settle();
        return ((m_game.Reachable(names) && (m_game.Click(names), true)) && ...);
    }

    static double BuildPrice(const TowerData& data) {
        return data.cost * std::pow(data.towerMulitplier, Saved().GetNumberOfTowerType(data.uniqueName));
    }

    // Buys the cheapest thing that the plan asks for, or a level of the palace.
    bool Invest() {
        constexpr int kPalace = -1;
        const Tower& palace = Battle::Field().Child<Tower>("objectLayer/towerPalace");
        int best = kPalace;
        double price = palace.GetLevel() < Model::maxTowerLevel ? palace.GetUpgradeCost() : HUGE_VAL;
        for (int slot = 0; slot < Model::towersMax; ++slot) {
            const Tower& tower = Battle::TowerAt(slot);
            const TowerData& planned = *SavedTowerData::Instance().GetTowerData(kPlan[slot].key);
            const bool open = tower.IsEmptyTower() ? planned.requiredLevel <= palace.GetLevel()
                                                   : tower.IsBuilt() && tower.GetLevel() < Model::maxTowerLevel;
            const double cost = tower.IsEmptyTower() ? BuildPrice(planned) : tower.GetUpgradeCost();
            if (!open || cost >= price) continue;
            best = slot;
            price = cost;
        }
        if (!Saved().CanAfford(price)) return false;
        if (best == kPalace) return Click("towerPalace", "panelPalace/btnUpgrade");
        return Click(Format("towerClick{}", best),
                     Battle::TowerAt(best).IsEmptyTower() ? kPlan[best].icon : "panelTower/btnUpgrade");
    }

    void CastSpells() {
        for (int index = 0; index < 8; ++index) {
            const std::string key = Format("spell{}", index);
            const bool known =
                SavedSpellData::Instance().GetSpellData(key)->requiredLevel <= Saved().GetPalaceTowerLevel();
            if (!known || Saved().GetSpellCooldown(key) || !Click("towerPalace", "btnSpells") || !Click(key)) continue;
            spellsCast += Saved().GetSpellCooldown(key).has_value();
        }
    }

    Driver& m_game;
    PatientPlayer m_patient;
};

TEST(Campaign, IsWonFromAnEmptySaveByClicksAlone) {
    constexpr double kPatienceHours = 40;
    Driver game;
    Campaigner bot(game);
    bot.ChooseGeneral();
    const auto hours = [&game] { return static_cast<double>(game.host.clock.Milliseconds()) / 3.6e6; };
    int burstKills = 0;
    for (int milestone = 20; !Saved().HasCinematicPlayed("cinematic_boss_complete");) {
        ASSERT_LT(hours(), kPatienceHours) << game.StateJson();
        bot.Tend();
        if (Saved().GetLevel() < milestone) continue;
        milestone += 100;
        burstKills += bot.RunBurst();
        const std::string before = Format("{} {}", Saved().GetLevel(), Saved().GetPalaceTowerLevel());
        game.Restart(600);
        ASSERT_EQ(Format("{} {}", Saved().GetLevel(), Saved().GetPalaceTowerLevel()), before);
    }
    EXPECT_EQ(Saved().GetLevel(), 499);
    EXPECT_EQ(Saved().GetNumberOfTowerType("TowerEmpty"), 0);
    EXPECT_EQ(Saved().GetSelectedGeneral(), 0);
    EXPECT_GT(burstKills, 0);
    EXPECT_GT(bot.spellsCast, 0);
    std::cout << Format("Won after {:.1f} hours, {} spells and {} burst kills\n", hours(), bot.spellsCast, burstKills);
}

}  // namespace
}  // namespace marrowick
