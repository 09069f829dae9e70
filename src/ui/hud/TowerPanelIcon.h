// An icon that, with one click and no question, replaces the selected tower or sells it.
#pragma once

#include "display/Clip.h"
#include "platform/GameRun.h"

namespace marrowick {

class Level;
struct TowerData;

class TowerPanelIcon : public Clip {
public:
    static constexpr int TOWERACTION_UPGRADE = 0;
    static constexpr int TOWERACTION_SELL = 1;

    // Set by the battle screen.
    static inline RunStatic<Level*> m_level;

    explicit TowerPanelIcon(const Blueprint& blueprint);

    // Offers that kind of tower at its base cost.
    void Init(std::string_view label, const TowerData& data);
    // Only "SELL" does anything.
    void InitAction(std::string_view action);

private:
    void mouseClick();

    const TowerData* m_towerData = nullptr;
    int m_towerAction = -1;
};

}  // namespace marrowick
