/*
 * Fills the table of tower kinds once, in the constructor; afterwards it is only read, so pointers
 * to its records stay valid. Fixture makes the kinds that do not fight, and Tiers gives each of
 * the others the same three level steps with its own clips and icons. Lookup goes by key and takes
 * the first match, so keys must be unique, while the order of the records is free.
 */
#include "model/SavedTowerData.h"

namespace marrowick {
namespace {

// What tells the tiers of one kind from those of another; levels and bonuses are common to all.
struct Look {
    ClipClass clip;
    std::string_view icon;
};

// The tiers begin at tower levels 1, 50 and 200. The damage bonus is 0, 2 and 4 percent, the range
// bonus 0, 20 and 50 percent. A kind without a range, such as the farm, passes false to keep the
// range bonus at 0.
std::vector<TowerUpgrade> Tiers(Look first, Look second, Look third, bool reachFurther = true) {
    return {{1, first.clip, first.icon, 0, 0},
            {50, second.clip, second.icon, 0.02, reachFurther ? 0.2 : 0},
            {200, third.clip, third.icon, 0.04, reachFurther ? 0.5 : 0}};
}

// A kind that does not fight, and whose one tier is the clip named like its key.
TowerData Fixture(std::string_view key, std::string_view name, double cost, std::string_view panel,
                  std::string_view icon) {
    // Designated initialisers must follow the order of the fields in TowerData. Fields left out
    // keep their defaults, here a required palace level of 1 and no range or damage. The buff
    // strength has to be named, because its default is 1 and not 0.
    return {.uniqueName = key,
            .towerName = name,
            .cost = cost,
            .towerPanelLabel = panel,
            .upgrades = {{1, key, icon}},
            .buffPercent = 0};
}

}  // namespace

// Walks down from the highest tier to the first whose level has been reached: at level 120 it
// passes over 200 and stops at 50. A level below 1 still gets the first tier. The list must not be
// empty, since the size minus one is the starting index.
const TowerUpgrade& TowerData::TierFor(int level) const {
    size_t tier = upgrades.size() - 1;
    while (tier > 0 && upgrades[tier].levelRequired > level) --tier;
    return upgrades[tier];
}

SavedTowerData::SavedTowerData() {
    // Every kind but the aura sets its buff strength to 0, against the default of 1; the aura's is
    // 0.1. A kind that names no shoot speed, such as the slow tower, keeps 0. The texts are views
    // of string literals, so they outlast the records.
    m_towers = {
        Fixture("TowerEmpty", "EMPTY", 0, "tower_empty", "empty"),
        Fixture("TowerGeneralEmpty", "GENERAL EMPTY", 0, "tower_empty", "empty"),
        Fixture("TowerConstruction", "CONSTRUCTION", 0, "tower_construction", "construction"),
        Fixture("TowerPalace", "PALACE", 200, "tower_palace", "palace"),
        Fixture("TowerGeneral", "GENERAL", 20, "tower_general", "general"),
        {.uniqueName = "TowerArcher",
         .towerName = "ARCHER",
         .cost = 50,
         .projectileClip = "ProjectileArrow",
         .towerPanelLabel = "tower",
         .upgrades = Tiers({"TowerArcher0", "archer0"}, {"TowerArcher1", "archer1"}, {"TowerArcher2", "archer2"}),
         .range = 100,
         .minDamage = 8,
         .maxDamage = 14,
         .criticalStrikeChance = 0.3,
         .criticalStrikeDamage = 0.5,
         .shootSpeed = 1,
         .buffPercent = 0},
        {.uniqueName = "TowerAura",
         .towerName = "AURA",
         .requiredLevel = 50,
         .cost = 200'000,
         .towerPanelLabel = "tower",
         .upgrades = Tiers({"TowerAura0", "aura0"}, {"TowerAura1", "aura1"}, {"TowerAura2", "aura2"}),
         .range = 100,
         .buffPercent = 0.1},
        {.uniqueName = "TowerCannon",
         .towerName = "CANNON",
         .requiredLevel = 20,
         .cost = 40'000,
         .projectileClip = "ProjectileBomb",
         .towerPanelLabel = "tower",
         .upgrades = Tiers({"TowerCannon0", "cannon0"}, {"TowerCannon1", "cannon1"}, {"TowerCannon2", "cannon2"}),
         .range = 100,
         .minDamage = 1200,
         .maxDamage = 1600,
         .armorPenetration = true,
         .criticalStrikeChance = 0.2,
         .criticalStrikeDamage = 0.5,
         .shootSpeed = 2,
         .buffPercent = 0},
        {.uniqueName = "TowerGold",
         .towerName = "FARM",
         .requiredLevel = 2,
         .cost = 200,
         .towerPanelLabel = "tower",
         .upgrades =
             Tiers({"TowerGold0", "gold0"}, {"TowerGold1", "gold1"}, {"TowerGold2", "gold2"}, /*reachFurther=*/false),
         .goldPerSecond = 6,
         .buffPercent = 0},
        {.uniqueName = "TowerSlow",
         .towerName = "SLOW",
         .requiredLevel = 10,
         .cost = 1000,
         .towerPanelLabel = "tower",
         .upgrades = Tiers({"TowerSlow0", "slow0"}, {"TowerSlow1", "slow1"}, {"TowerSlow2", "slow2"}),
         .range = 100,
         .minDamage = 25,
         .maxDamage = 25,
         .buffPercent = 0},
        {.uniqueName = "TowerFreeze",
         .towerName = "FREEZE",
         .cost = 100'000,
         .towerPanelLabel = "tower",
         .upgrades = Tiers({"TowerFreeze0", "freeze0"}, {"TowerFreeze1", "freeze1"}, {"TowerFreeze2", "freeze2"}),
         .range = 100,
         .minDamage = 500,
         .maxDamage = 500,
         .buffPercent = 0},
    };
}

}  // namespace marrowick
