// The palace's spells. A cooldown runs on the wall clock and is saved; an effect lasts in game time and is not.
// The records, and so their buffs, keep their addresses for the whole run.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "model/Battlefield.h"
#include "model/Table.h"

namespace marrowick {

struct GeneralSpellData {
    std::string_view uniqueName;
    double cooldown = 0;    // seconds
    double duration = 0;    // seconds; 0 for an instant spell
    int requiredLevel = 0;  // of the palace
    std::string_view spellIcon;
    std::string_view spellName;
    std::string_view spellDescription;
    std::optional<Buff> buff;
    double currentDurationTimer = 0;
    std::function<void()> Activate;
    std::function<void()> Deactivate;
};

class SavedSpellData {
public:
    static inline RunStatic<Battlefield*> m_level{nullptr};

    static SavedSpellData& Instance() { return GameRun::Singleton<SavedSpellData>(); }
    SavedSpellData();

    // Null for an unknown key.
    GeneralSpellData* GetSpellData(std::string_view key) { return FindRecord(m_spells, key); }
    // Starts the cooldown, saves, and starts the effect; one that is running starts again.
    void ActivateSpell(GeneralSpellData& spell);
    // Neither touches the cooldown of Time Reset.
    void ResetCooldowns();
    void ResetRandomCooldown();
    void Update(double dt);
    // In the order in which they were cast.
    const std::vector<GeneralSpellData*>& GetActiveSpells() const { return m_activeSpells; }
    // For another game: forgets the spells in effect. What they did to the battle screen goes with that screen.
    void Reset();

private:
    std::vector<std::string_view> ResettableSpells() const;

    std::vector<GeneralSpellData> m_spells;
    std::vector<GeneralSpellData*> m_activeSpells;
};

}  // namespace marrowick
