/*
 * Shows eight spells as buttons whose state is worked out anew from the Model's palace level and
 * cooldown stamps. The panel passes Refresh on to each button's RefreshLock, which sets lock,
 * shade and usability, and passes Update on to the countdown. A press arrives through
 * eventButtonPressed and ends in Clicked.
 */
#include "ui/hud/TowerPanelSpells.h"

#include "model/Cooldown.h"
#include "model/Model.h"
#include "model/SavedSpellData.h"
#include "platform/Format.h"
#include "ui/kit/ClickFlags.h"

namespace marrowick {
namespace {

std::string DescribeSpell(const GeneralSpellData& spell) {
    // A spell without a duration leaves this line blank instead of reading 0s. The cooldown is
    // held in seconds but shown in minutes, so 300 reads 5m.
    const std::string duration = spell.duration > 0 ? Format("Duration: {}s", ToInt(spell.duration)) : "";
    return Format("{}\n\nCooldown: {}m\n{}\nRequired Palace Level: {}", spell.spellDescription,
                  ToInt(spell.cooldown / 60), duration, spell.requiredLevel);
}

const Behaviour<GeneralSpellButton> kSpellButton("GeneralSpellButton");
const Behaviour<TowerPanelSpells> kSpellPanel("TowerPanelSpells");

}  // namespace

GeneralSpellButton::GeneralSpellButton(const Blueprint& blueprint)
    : GameButton(blueprint), m_spellData(*SavedSpellData::Instance().GetSpellData(Name())) {
    Child("icon").GotoAndStop(m_spellData.spellIcon);
    m_title = m_spellData.spellName;
    m_description = DescribeSpell(m_spellData);
    SetupForDescriptionWindow();
    RefreshLock();
}

void GeneralSpellButton::RefreshLock() {
    const Model& model = Model::Instance();
    m_locked = model.GetPalaceTowerLevel() < m_spellData.requiredLevel;
    Child<DisplayObject>("lock").SetVisible(m_locked);
    const bool onCooldown = model.GetSpellCooldown(m_spellData.uniqueName).has_value();
    Disable(m_locked || onCooldown);
    Darken(*this, onCooldown);
    // Clears the last countdown. During a cooldown the text is left to Update.
    if (!onCooldown) ShowTimeLeft({});
}

void GeneralSpellButton::Update(double /*dt*/) {
    // A locked button waits for RefreshLock, since Update does not look at the palace level. One
    // that is disabled but not locked is cooling down.
    if (m_locked || !IsDisabled()) return;
    const std::optional<Date> stamp = Model::Instance().GetSpellCooldown(m_spellData.uniqueName);
    // No stamp means that the cooldown is over, so RefreshLock makes the button usable again and
    // removes the time.
    if (!stamp) return RefreshLock();
    ShowTimeLeft(Cooldown(m_spellData.cooldown).SecondsLeft(stamp, CurrentHost().clock.Now()));
}

void GeneralSpellButton::Clicked() {
    SavedSpellData::Instance().ActivateSpell(m_spellData);
    // Besides blocking another cast, this is what lets Update get past its first test and start
    // the countdown.
    Disable(true);
    Darken(*this, true);
}

void GeneralSpellButton::ShowTimeLeft(std::optional<int> seconds) {
    // The exchange stores the new value and yields the old one, so the text is set once per change
    // of second, not on every call.
    if (std::exchange(m_shownSeconds, seconds) == seconds) return;
    Child<TextField>("txtCooldown")
        .SetMarkup(seconds ? Format("<b>{}</b>", Utils::FormatTimeFromSeconds(*seconds)) : "");
}

TowerPanelSpells::TowerPanelSpells(const Blueprint& blueprint) : TowerSubPanel(blueprint) {
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        auto& button = Child<GeneralSpellButton>(Format("spell{}", i));
        button.eventButtonPressed = [&button] {
            ClickFlags::mouseHandled = true;
            button.Clicked();
        };
        // Otherwise the second half of a double click would put the spells away.
        button.eventButtonDisabledPressed = [] { ClickFlags::mouseHandled = true; };
        m_buttons[i] = &button;
    }
}

void TowerPanelSpells::Refresh() {
    for (GeneralSpellButton* button : m_buttons) button->RefreshLock();
}

void TowerPanelSpells::Update(double dt) {
    for (GeneralSpellButton* button : m_buttons) button->Update(dt);
}

}  // namespace marrowick
