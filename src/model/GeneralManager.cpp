/*
 * Holds the five generals and puts the chosen one into force. The buff on towers goes to the
 * battle screen by address, while click damage and enemy gold are switched through statics outside
 * it. Selecting also stores the choice in the Model; removing does not.
 */
#include "model/GeneralManager.h"

#include "model/Model.h"

namespace marrowick {
namespace {

constexpr std::string_view kIcon = "general";
constexpr int kGeneralCount = GeneralManager::m_generalNames.size();

bool IsGeneral(int index) { return index >= 0 && index < kGeneralCount; }

// For these two generals the bonus is a static number, 1 or 0; for any other index nothing
// happens.
void SetSideEffect(int index, bool on) {
    const double bonus = on ? 1 : 0;
    if (index == GeneralManager::GENERAL_VARRIN) Model::clickDamageBuff = bonus;
    if (index == GeneralManager::GENERAL_KELSAR) EnemyGoldBonus::m_generalGoldBuff = bonus;
}

}  // namespace

GeneralManager::GeneralManager() {
    AddGeneral(GENERAL_OSTREL, {.damageBuff = 1, .buffIcon = kIcon});
    // Adds nothing to a tower: this one works through SetSideEffect alone.
    AddGeneral(GENERAL_VARRIN, {.buffIcon = kIcon});
    // Takes a fifth off the time between shots.
    AddGeneral(GENERAL_TOBRIC, {.shootSpeedBuff = 0.2, .buffIcon = kIcon});
    AddGeneral(GENERAL_KELSAR, {.goldPerSecondBuff = 1, .buffIcon = kIcon});
    AddGeneral(GENERAL_BRANNOC, {.rangeBuff = 0.5, .buffIcon = kIcon});
}

const GeneralData& GeneralManager::AddGeneral(int index, const Buff& buff) { return m_generals[index] = {index, buff}; }

const GeneralData* GeneralManager::GetGeneralData(std::string_view key) const {
    for (const GeneralData& general : m_generals) {
        // Relies on the constructor having filled every record, as an index still at -1 would lie
        // outside the names.
        if (m_generalNames[general.m_general] == key) return &general;
    }
    return nullptr;
}

void GeneralManager::SelectGeneral(const GeneralData& general) {
    if (m_level) m_level->SetGeneralTowerBuff(&general.m_buff);
    SetSideEffect(general.m_general, true);
    Model::Instance().SetSelectedGeneral(general.m_general);
}

void GeneralManager::RemoveGeneral(const GeneralData& general) {
    // Compared by address, so removing a general who has already been replaced leaves the new
    // one's buff in place.
    if (m_level && m_level->GetGeneralTowerBuff() == &general.m_buff) m_level->SetGeneralTowerBuff(nullptr);
    SetSideEffect(general.m_general, false);
}

void GeneralManager::SelectGeneralWithIndex(int index) {
    if (IsGeneral(index)) SelectGeneral(m_generals[index]);
}

void GeneralManager::RemoveGeneralWidthIndex(int index) {
    if (IsGeneral(index)) RemoveGeneral(m_generals[index]);
}

void GeneralManager::ClearSideEffects() {
    for (int index = 0; index < kGeneralCount; ++index) SetSideEffect(index, false);
}

}  // namespace marrowick
