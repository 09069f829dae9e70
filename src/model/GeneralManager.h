// The generals, of whom one may be selected as a standing bonus. The records keep their addresses for the whole run.
#pragma once

#include <array>
#include <string_view>

#include "model/Battlefield.h"

namespace marrowick {

struct GeneralData {
    int m_general = -1;
    Buff m_buff;
};

class GeneralManager {
public:
    static constexpr int GENERAL_OSTREL = 0;   // damage
    static constexpr int GENERAL_VARRIN = 1;   // click damage
    static constexpr int GENERAL_TOBRIC = 2;   // shoot speed
    static constexpr int GENERAL_KELSAR = 3;   // gold
    static constexpr int GENERAL_BRANNOC = 4;  // range
    static constexpr std::array<std::string_view, 5> m_generalNames = {"general0", "general1", "general2", "general3",
                                                                       "general4"};
    static inline RunStatic<Battlefield*> m_level{nullptr};

    static GeneralManager& Instance() { return GameRun::Singleton<GeneralManager>(); }
    GeneralManager();

    const GeneralData& AddGeneral(int index, const Buff& buff);
    // Null for an unknown key.
    const GeneralData* GetGeneralData(std::string_view key) const;

    // Saves the choice. The side effect of the general before stays until that general is removed.
    void SelectGeneral(const GeneralData& general);
    // Leaves the saved choice to the caller.
    void RemoveGeneral(const GeneralData& general);
    // An index that names no general, such as -1, does nothing.
    void SelectGeneralWithIndex(int index);
    void RemoveGeneralWidthIndex(int index);

    // For another game: ends what any general does besides buffing the towers.
    static void ClearSideEffects();

private:
    std::array<GeneralData, m_generalNames.size()> m_generals;
};

}  // namespace marrowick
