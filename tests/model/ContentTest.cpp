/*
 * Checks the tables of game content and the objects that act on them: tower tiers, enemy draws,
 * level locks, spells and generals. The suite names are aliases of ModelFixture, so each test gets
 * a fresh run on its own headless host. Effects reach the screen through a static pointer that a
 * RecordedBattle points at itself when built, so a test that watches them builds one before it
 * casts or selects. Spell effects use up the seconds handed to Update, while cooldowns follow the
 * host clock.
 */
#include <map>
#include <set>

#include "model/ModelFixture.h"
#include "model/SavedEnemyData.h"
#include "model/SavedLevelData.h"
#include "model/SavedTowerData.h"

namespace marrowick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Towers = ModelFixture;
using Levels = ModelFixture;
using Spells = ModelFixture;
using Generals = ModelFixture;

// The index must name an existing level, here 0 to 499, because the result is dereferenced and
// GetLevelData gives null at 500.
LevelData& LevelAt(int index) { return *SavedLevelData::Instance().GetLevelData(index); }

std::vector<int> Weights(int index) {
    std::vector<int> weights;
    for (const EnemySpawnData& row : LevelAt(index).enemySpawnData) weights.push_back(row.enemyWeight);
    return weights;
}

TEST_F(Towers, ChangeTierAtLevels50And200) {
    const SavedTowerData& table = SavedTowerData::Instance();
    std::vector<ClipClass> clips;
    // The levels sit on both sides of each border: 49 ends the first tier, 50 and 199 bound the
    // second, and 200 opens the third, which still holds at 500.
    for (const int level : {1, 49, 50, 199, 200, 500}) {
        clips.push_back(table.GetTowerData("TowerArcher")->TierFor(level).towerClip);
    }
    EXPECT_THAT(clips, ElementsAre("TowerArcher0", "TowerArcher0", "TowerArcher1", "TowerArcher1", "TowerArcher2",
                                   "TowerArcher2"));
    EXPECT_EQ(table.GetTowerData("TowerPalace")->TierFor(500).towerClip, "TowerPalace");
    EXPECT_EQ(table.GetTowerData("TowerArcher0"), nullptr);
}

TEST_F(Levels, GrowHarderBlockByBlock) {
    EXPECT_THAT(Weights(0), ElementsAre(100, 80, 0, 0, 0, 1));
    EXPECT_THAT(Weights(2), ElementsAre(30, 0, 0, 0, 100, 1));
    EXPECT_THAT(Weights(11), ElementsAre(100, 100, 0, 0, 30, 1));
    EXPECT_THAT(Weights(16), ElementsAre(100, 100, 5, 5, 40, 1));
    EXPECT_THAT(Weights(27), ElementsAre(30, 50, 10, 10, 100, 1));
    EXPECT_THAT(Weights(102), ElementsAre(30, 80, 45, 45, 100, 1));
    EXPECT_THAT(Weights(105), ElementsAre(100, 80, 50, 50, 30, 1));
    EXPECT_THAT(Weights(499), ElementsAre(100, 100, 50, 50, 100, 1, 0));
    EXPECT_EQ(SavedLevelData::Instance().GetLevelData(500), nullptr);
    for (const EnemySpawnData& row : LevelAt(499).enemySpawnData) {
        EXPECT_NE(SavedEnemyData::Instance().GetEnemyData(row.enemyType), nullptr) << row.enemyType;
    }
}

TEST_F(Levels, DrawEnemiesByWeight) {
    std::map<std::string_view, int> drawn;
    // The weights 100, 80 and 1 add up to 181, so 18,100 draws should give about 10,000, 8,000 and
    // 100. The margins are about four standard deviations or more, which keeps a random failure
    // rare.
    for (int i = 1; i <= 18'100; ++i) ++drawn[LevelAt(0).GenerateEnemy(i, -1)];
    EXPECT_EQ(drawn.size(), 3);
    EXPECT_NEAR(drawn["EnemyBandit0"], 10'000, 300);
    EXPECT_NEAR(drawn["EnemySoldier0"], 8'000, 300);
    EXPECT_NEAR(drawn["EnemyThief0"], 100, 40);
}

TEST_F(Levels, TheBossComesLastAndNeverInAnEndlessRun) {
    for (int spawned = 1; spawned <= 30; ++spawned) {
        EXPECT_EQ(LevelAt(4).GenerateEnemy(spawned, 30) == "EnemyBoss0", spawned == 30);
        EXPECT_NE(LevelAt(4).GenerateEnemy(spawned, -1), "EnemyBoss0");
    }
}

TEST_F(Levels, ALimitedRowRunsOutUntilTheLevelIsReset) {
    LevelData level;
    // The third value limits how often a row is drawn, with -1 for no limit. At 1000 to 1 the two
    // "rare" draws go almost at once and leave 48 of 50 to "common"; ResetLevelData gives them
    // back for the second pass.
    level.enemySpawnData = {{"rare", 1000, 2}, {"common", 1, -1}, {"never", 0, -1}};
    level.Init();
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::map<std::string_view, int> drawn;
        for (int i = 1; i <= 50; ++i) ++drawn[level.GenerateEnemy(i, -1)];
        EXPECT_THAT(drawn, ElementsAre(testing::Pair("common", 48), testing::Pair("rare", 2)));
        level.ResetLevelData();
    }
}

TEST_F(Levels, ThoseBelowTheHighestReachedStartUnlocked) {
    Start(SavedCity().Level(7));
    SavedLevelData& levels = SavedLevelData::Instance();
    EXPECT_TRUE(levels.IsLevelUnlocked(6));
    EXPECT_FALSE(levels.IsLevelUnlocked(7));
    levels.UnlockLevel(7);
    EXPECT_TRUE(LevelAt(7).unlocked && LevelAt(7).isNewLevel);
    levels.Reset();
    EXPECT_FALSE(levels.IsLevelUnlocked(0) || levels.IsLevelUnlocked(7));
}

TEST_F(Spells, ARecastLeavesOneBuffAndStartsItsTimeAgain) {
    RecordedBattle battle;
    SavedSpellData& spells = SavedSpellData::Instance();
    const GeneralSpellData& gold = Cast("spell5");
    spells.Update(20);
    Cast("spell5");
    // By now 49 seconds have passed since the first cast but only 29 since the second, so a spell5
    // still on its first 30 seconds would have ended here.
    spells.Update(29);
    EXPECT_THAT(battle.buffs, ElementsAre(&*gold.buff));
    EXPECT_EQ(gold.buff->buffIcon, "spell5");
    EXPECT_EQ(EnemyGoldBonus::m_goldIncrease, 1);
    spells.Update(1);
    EXPECT_THAT(battle.buffs, IsEmpty());
    EXPECT_EQ(EnemyGoldBonus::m_goldIncrease, 0);
    EXPECT_EQ(battle.refreshes, 3);
}

TEST_F(Spells, SeveralCanEndInOneFrameAndActOnlyOnce) {
    RecordedBattle battle;
    for (const char* key : {"spell9", "spell8", "spell0"}) Cast(key);
    SavedSpellData& spells = SavedSpellData::Instance();
    // Both spell9 and spell8 end within this one call, so taking one off the active list must not
    // skip the other.
    spells.Update(10);
    EXPECT_THAT(spells.GetActiveSpells(), ElementsAre(spells.GetSpellData("spell0")));
    EXPECT_TRUE(battle.autoClick);
    spells.Update(20);
    EXPECT_FALSE(battle.autoClick);
    EXPECT_EQ(battle.frozenFor, 10);
    EXPECT_EQ(battle.eliminations, 1);
}

TEST_F(Spells, CoolDownWhileTheGameIsClosed) {
    Cast("spell0");
    // Half a second of the 1800 is left. The later Update(0) adds no playing time, so the clock
    // alone has to end the cooldown.
    host.clock.Advance(1799.5);
    Restart();
    SavedSpellData::Instance().Update(0);
    EXPECT_TRUE(model().GetSpellCooldown("spell0"));
    host.clock.Advance(0.5);
    SavedSpellData::Instance().Update(0);
    EXPECT_FALSE(model().GetSpellCooldown("spell0"));
}

TEST_F(Spells, TimeResetIsSavedTogetherWithTheCooldownsItCleared) {
    for (const char* key : {"spell1", "spell9", "spell7"}) Cast(key);
    Restart();
    EXPECT_FALSE(model().GetSpellCooldown("spell1") || model().GetSpellCooldown("spell9"));
    // Only spell7 is still cooling down, and a random reset must leave it alone.
    SavedSpellData::Instance().ResetRandomCooldown();
    EXPECT_TRUE(model().GetSpellCooldown("spell7"));
}

TEST_F(Spells, ARandomResetClearsOneOfThoseCoolingDown) {
    std::set<std::pair<bool, bool>> outcomes;
    for (int i = 0; i < 20; ++i) {
        for (const char* key : {"spell2", "spell6"}) model().SetSpellCooldown(key, host.clock.Now());
        SavedSpellData::Instance().ResetRandomCooldown();
        outcomes.emplace(model().GetSpellCooldown("spell2"), model().GetSpellCooldown("spell6"));
    }
    EXPECT_THAT(outcomes, ElementsAre(std::pair(false, true), std::pair(true, false)));
}

TEST_F(Generals, RemovingOneTakesOnlyItsOwnBonusAway) {
    RecordedBattle battle;
    GeneralManager& generals = GeneralManager::Instance();
    generals.SelectGeneralWithIndex(GeneralManager::GENERAL_VARRIN);
    generals.SelectGeneralWithIndex(GeneralManager::GENERAL_KELSAR);
    EXPECT_EQ(model().GetClickDamage(), 6);
    EXPECT_EQ(Stored(kStandard).Get("selectedGeneral").AsNumber(), 3);

    // Varrin's bonus is the step from 3 to 6. Kelsar was selected later, so that general's buff
    // pointer and gold bonus must survive this call.
    generals.RemoveGeneralWidthIndex(GeneralManager::GENERAL_VARRIN);
    EXPECT_EQ(model().GetClickDamage(), 3);
    EXPECT_EQ(battle.general, &generals.GetGeneralData("general3")->m_buff);
    EXPECT_EQ(EnemyGoldBonus::m_generalGoldBuff, 1);

    generals.RemoveGeneralWidthIndex(GeneralManager::GENERAL_KELSAR);
    EXPECT_EQ(battle.general, nullptr);
    EXPECT_EQ(EnemyGoldBonus::m_generalGoldBuff, 0);
}

TEST_F(Generals, ReachTheNewScreenAfterTheOldOneHasGone) {
    // The optional lets the old screen be destroyed after the new one has registered; its end must
    // not clear the static pointer, which by then belongs to next.
    std::optional<RecordedBattle> old(std::in_place);
    RecordedBattle next;
    old.reset();
    GeneralManager::Instance().SelectGeneralWithIndex(GeneralManager::GENERAL_OSTREL);
    ASSERT_NE(next.general, nullptr);
    EXPECT_EQ(next.general->damageBuff, 1);
}

}  // namespace
}  // namespace marrowick
