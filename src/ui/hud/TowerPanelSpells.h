// The palace's spells. A button is locked until the palace reaches its spell's level, and dark while the spell cools
// down on the wall clock.
#pragma once

#include <array>

#include "ui/hud/TowerPanel.h"
#include "ui/kit/GameButton.h"

namespace marrowick {

struct GeneralSpellData;

// Its instance name is the key of its spell.
class GeneralSpellButton : public GameButton {
public:
    explicit GeneralSpellButton(const Blueprint& blueprint);

    // Counts the cooldown down.
    void Update(double dt);
    // Casts the spell.
    void Clicked();
    void RefreshLock();

private:
    // Nothing for no time.
    void ShowTimeLeft(std::optional<int> seconds);

    GeneralSpellData& m_spellData;
    std::optional<int> m_shownSeconds;
    bool m_locked = true;
};

class TowerPanelSpells : public TowerSubPanel {
public:
    explicit TowerPanelSpells(const Blueprint& blueprint);

    void Setup(Tower& /*tower*/) override { Refresh(); }
    void Refresh();
    void Update(double dt) override;

private:
    std::array<GeneralSpellButton*, 8> m_buttons{};
};

}  // namespace marrowick
