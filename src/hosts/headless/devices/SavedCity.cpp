/*
 * Collects edits to two JSON stores, the global one and the slot's, and writes them as text into a
 * host's memory. The constructor lays down the defaults, and the chained methods change them, a
 * later call winning over an earlier one for the same key. No host is touched before WriteTo,
 * which leaves the builder unchanged, so one city can be written to several hosts.
 */
#include "hosts/headless/devices/SavedCity.h"

#include <algorithm>

#include "hosts/headless/devices/HeadlessHost.h"
#include "platform/Format.h"

namespace marrowick {
namespace {

// The length of the three tower lists, which are parallel: the valid slots are 0 to 32, and one
// index means the same slot in each.
constexpr int kSlots = 33;

StoreValue ParseOrFail(std::string_view json) {
    auto value = StoreValue::Parse(json);
    if (!value) Fail(Format("not JSON: {}", json));
    return std::move(*value);
}

}  // namespace

SavedCity::SavedCity() {
    m_global["bossCinematicsEnabled"] = false;
    m_global["dailyReward"] = 0;
    m_slot["towers"] = StoreValue::List(kSlots, "TowerEmpty");
    m_slot["towerLevels"] = StoreValue::List(kSlots, 1);
    m_slot["towerCounts"] = StoreValue::List(kSlots, 0);
    // A name in this list counts as already played. Unplayed takes names out again.
    m_slot["cinematics"] = StoreValue::List{"cinematic_intro",
                                            "cinematic_intro_mobile",
                                            "cinematic_raid",
                                            "cinematic_boss_intro",
                                            "cinematic_boss_0",
                                            "cinematic_boss_1",
                                            "cinematic_boss_2",
                                            "cinematic_boss_3",
                                            "cinematic_boss_4",
                                            "cinematic_wave_complete",
                                            "cinematic_boss_complete",
                                            "cinematic_spell_instructions",
                                            "cinematic_burst_instructions",
                                            "cinematic_badge_instructions",
                                            "cinematic_absence",
                                            "cinematic_hardcore_failed",
                                            "cinematic_rate_game",
                                            "golden_tree"};
}

SavedCity& SavedCity::Tower(std::string_view key, int slot, int level) {
    if (slot < 0 || slot >= kSlots) Fail(Format("there is no slot {}", slot));
    StoreValue::List& towers = m_slot["towers"].MakeList();
    // Counted before the new tower is placed, so the number is that of the equal towers built
    // earlier. `Archer(0).Archer(1)` stores the counts 0 and 1, and a Cannon after them starts at
    // 0 again.
    const auto standing =
        std::count_if(towers.begin(), towers.end(), [key](const StoreValue& tower) { return tower.AsText() == key; });
    towers.at(slot) = std::string(key);
    m_slot["towerLevels"].MakeList().at(slot) = level;
    m_slot["towerCounts"].MakeList().at(slot) = static_cast<int>(standing);
    return *this;
}

SavedCity& SavedCity::Coins(double coins) {
    m_slot["coins"] = coins;
    return *this;
}

SavedCity& SavedCity::Palace(int level) {
    m_slot["palaceTowerLevel"] = level;
    return *this;
}

// Level(5, 2) is a city that has reached index 5 and stands at index 2.
SavedCity& SavedCity::Level(int highest, int current) {
    m_slot["level"] = highest;
    m_slot["currentlevel"] = current;
    return *this;
}

SavedCity& SavedCity::General(int index) {
    m_slot["selectedGeneral"] = index;
    return *this;
}

SavedCity& SavedCity::Unplayed(std::string_view key) {
    StoreValue::List& played = m_slot["cinematics"].MakeList();
    // Removing nothing is reported, so a misspelled name does not pass unnoticed. A second call
    // with the same name is reported too.
    if (std::erase_if(played, [key](const StoreValue& name) { return name.AsText() == key; }) == 0) {
        Fail(Format("{} is not among the played scripts", key));
    }
    return *this;
}

SavedCity& SavedCity::AwayFor(double seconds) {
    // Only remembered here, since the date depends on the clock of the host that WriteTo is given.
    m_secondsAway = seconds;
    return *this;
}

SavedCity& SavedCity::Mobile() {
    m_mobile = true;
    return *this;
}

// The value is parsed, so a string needs its own quotation marks inside the text. It replaces any
// default under that key.
SavedCity& SavedCity::Global(std::string_view key, std::string_view json) {
    m_global[key] = ParseOrFail(json);
    return *this;
}

// Replaces the whole value: giving "towers" here discards what earlier Tower calls put in that
// list.
SavedCity& SavedCity::Slot(std::string_view key, std::string_view json) {
    m_slot[key] = ParseOrFail(json);
    return *this;
}

void SavedCity::WriteTo(HeadlessHost& host) const {
    const Date now = host.clock.Now();
    // Copies, because the dates added below belong to this host alone.
    StoreValue global = m_global;
    StoreValue slot = m_slot;
    // try_emplace keeps a timestamp that was set through Global.
    global.MakeDictionary().try_emplace("dailyRewardTimestamp", now);
    // This one overwrites a date set through Slot. With the clock at 1'700'000'000'000,
    // AwayFor(60) gives 1'699'999'940'000.
    if (m_secondsAway) slot["lastTimeUTCSeconds"] = Date{now.milliseconds - ToInt<std::int64_t>(*m_secondsAway * 1000)};

    // Global("hardcoreEnabled", "true") sends the slot store to the hardcore key instead of the
    // standard one.
    const bool hardcore = global.Get("hardcoreEnabled").AsFlag() == true;
    host.storage.texts["marrowick"] = global.ToJson();
    host.storage.texts[hardcore ? "marrowick-hardcore" : "marrowick-standard"] = slot.ToJson();
    // Only ever switches the flag on, so a host that is already mobile stays so.
    if (m_mobile) host.device.mobile = true;
}

}  // namespace marrowick
