/*
 * Turns a constant table of spells into records whose Activate and Deactivate call one effect
 * function with true or false. A cast stamps the cooldown in the Model, runs the effect and lists
 * the spell as active; Update then clears stamps that have run out and ends effects whose time is
 * over. Effects reach the battle through the shared m_level pointer and skip it while that is
 * null.
 */
#include "model/SavedSpellData.h"

#include <algorithm>

#include "model/Cooldown.h"
#include "model/Model.h"

namespace marrowick {
namespace {

constexpr std::string_view kTimeReset = "spell7";

// Starts (true) or ends what a spell does.
using Effect = void (*)(const GeneralSpellData& spell, bool on);

// The operation's parameters and the given arguments are deduced apart, so an argument may still
// convert to the parameter's type.
template <class... Parameters, class... Arguments>
void TellBattle(void (Battlefield::*operation)(Parameters...), Arguments&&... arguments) {
    if (Battlefield* battle = SavedSpellData::m_level) (battle->*operation)(std::forward<Arguments>(arguments)...);
}

void AutoClick(const GeneralSpellData&, bool on) { TellBattle(&Battlefield::EnableAutoClick, on); }

// The removal comes first even when the spell starts, so that casting it again while it runs does
// not add the same buff twice.
void BuffTowers(const GeneralSpellData& spell, bool on) {
    TellBattle(&Battlefield::RemoveBuffOnExistingTowers, *spell.buff);
    if (on) TellBattle(&Battlefield::ApplyBuffOnExistingTowers, *spell.buff);
}

// The bonus is a static outside the battle: it is set even when no battle exists, and it has to be
// cleared by hand.
void BuffGold(const GeneralSpellData& spell, bool on) {
    BuffTowers(spell, on);
    EnemyGoldBonus::m_goldIncrease = on ? spell.buff->goldPerSecondBuff : 0;
}

void ResetTime(const GeneralSpellData&, bool on) {
    if (on) SavedSpellData::Instance().ResetCooldowns();
}

void Freeze(const GeneralSpellData& spell, bool on) {
    if (on) TellBattle(&Battlefield::FreezeEnemies, spell.duration);
}

void Eliminate(const GeneralSpellData&, bool on) {
    if (on) TellBattle(&Battlefield::EliminateAllEnemies);
}

// The key is also the label of the spell's icon and of its buff's.
struct Row {
    std::string_view key;
    std::string_view name;
    std::string_view description;
    double cooldown;
    double duration;
    int palaceLevel;
    Effect effect;
    std::optional<Buff> buff;
};

// A row with BuffTowers or BuffGold must carry a Buff, because both dereference it without a test.
constexpr Row kSpells[] = {
    {"spell0", "Corwen's Fury", "Automatically attacks!", 1800, 30, 5, AutoClick},
    {"spell1", "Spirit of the Ox", "+100% Damage on all towers!", 600, 30, 25, BuffTowers, Buff{.damageBuff = 1}},
    {"spell2", "Eagle's Eye", "+100% Range on all towers!", 1200, 30, 55, BuffTowers, Buff{.rangeBuff = 1}},
    {"spell3", "Tiger's Haste", "Increases shoot speed!", 1200, 30, 100, BuffTowers, Buff{.shootSpeedBuff = 0.5}},
    {"spell4", "Rabbit's Foot", "+50% Critical chance on all towers!", 1200, 30, 175, BuffTowers,
     Buff{.criticalStrikeChanceBuff = 0.5}},
    {"spell5", "Master of Coin", "+100% gold earned!", 1800, 30, 275, BuffGold, Buff{.goldPerSecondBuff = 1}},
    {"spell6", "Dragon's Claw", "+100% Critical Damage on all towers!", 1200, 30, 385, BuffTowers,
     Buff{.criticalStrikeDamageBuff = 1}},
    {kTimeReset, "Time Reset", "Resets cooldowns of all spells!", 3600, 0, 500, ResetTime},
    {"spell8", "Winter Winds", "Freezes enemy movement.", 1200, 10, 2, Freeze},
    {"spell9", "Thulgar Strike", "Eliminates all enemies.", 3600, 0, 2, Eliminate},
};

}  // namespace

// The vector gets its full size at once. The closures below hold references to its elements, so it
// must not grow or be copied later.
SavedSpellData::SavedSpellData() : m_spells(std::size(kSpells)) {
    for (size_t i = 0; i < m_spells.size(); ++i) {
        const Row& row = kSpells[i];
        GeneralSpellData& spell = m_spells[i];
        spell = {row.key, row.cooldown, row.duration, row.palaceLevel, row.key, row.name, row.description, row.buff};
        // A buff in the table carries no icon of its own; it takes the spell's key here.
        if (spell.buff) spell.buff->buffIcon = row.key;
        spell.Activate = [&spell, effect = row.effect] { effect(spell, true); };
        spell.Deactivate = [&spell, effect = row.effect] { effect(spell, false); };
    }
}

// Checks neither the cooldown nor the palace level; that is up to the caller.
void SavedSpellData::ActivateSpell(GeneralSpellData& spell) {
    Model& model = Model::Instance();
    // The stamp precedes the effect. Time Reset leaves its own stamp alone, so it still starts its
    // own cooldown while clearing the others.
    model.SetSpellCooldown(spell.uniqueName, CurrentHost().clock.Now());
    spell.Activate();
    // After the action, so that Time Reset is never stored as spent without the cooldowns that it cleared.
    model.Save();
    // A spell that is already running keeps its place in the list and only has its timer set back.
    // An instant spell is listed too: with a duration of 0 it drops out at the next Update, where
    // its Deactivate does nothing.
    spell.currentDurationTimer = 0;
    if (std::find(m_activeSpells.begin(), m_activeSpells.end(), &spell) == m_activeSpells.end()) {
        m_activeSpells.push_back(&spell);
    }
    TellBattle(&Battlefield::RefreshBuffIcons);
}

// Returns only spells that have a stamp, so the random reset is not spent on one that is ready.
std::vector<std::string_view> SavedSpellData::ResettableSpells() const {
    std::vector<std::string_view> keys;
    for (const GeneralSpellData& spell : m_spells) {
        const std::string_view key = spell.uniqueName;
        if (key != kTimeReset && Model::Instance().GetSpellCooldown(key)) keys.push_back(key);
    }
    return keys;
}

void SavedSpellData::ResetCooldowns() {
    for (const std::string_view key : ResettableSpells()) Model::Instance().SetSpellCooldown(key, std::nullopt);
}

void SavedSpellData::ResetRandomCooldown() {
    const std::vector<std::string_view> keys = ResettableSpells();
    // Without a spell on cooldown there is no element to draw.
    if (keys.empty()) return;
    const int drawn = ToInt(Utils::RandomRange(0, static_cast<double>(keys.size())));
    Model::Instance().SetSpellCooldown(keys[drawn], std::nullopt);
}

void SavedSpellData::Update(double dt) {
    Model& model = Model::Instance();
    for (const GeneralSpellData& spell : m_spells) {
        const std::optional<Date> stamp = model.GetSpellCooldown(spell.uniqueName);
        // Removing the stamp is what makes a spell count as ready in ResettableSpells.
        if (stamp && Cooldown(spell.cooldown).SecondsLeft(stamp, CurrentHost().clock.Now()) == 0) {
            model.SetSpellCooldown(spell.uniqueName, std::nullopt);
        }
    }

    for (auto active = m_activeSpells.begin(); active != m_activeSpells.end();) {
        GeneralSpellData& spell = **active;
        spell.currentDurationTimer += dt;
        // The iterator advances only when the spell stays; otherwise erase supplies the next one.
        // The reference remains usable after the erase, since it points into m_spells and not into
        // this list.
        if (spell.currentDurationTimer < spell.duration) {
            ++active;
        } else {
            spell.Deactivate();
            active = m_activeSpells.erase(active);
            TellBattle(&Battlefield::RefreshBuffIcons);
        }
    }
}

// Deactivate is not called, so the gold bonus, which outlives the battle screen, is cleared here.
// Old timers may stay, because a cast sets them to 0.
void SavedSpellData::Reset() {
    m_activeSpells.clear();
    EnemyGoldBonus::m_goldIncrease = 0;
}

}  // namespace marrowick
