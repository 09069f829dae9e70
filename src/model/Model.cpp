// The storage side of the model: loading, saving, resets, settings and the city.
#include "model/Model.h"

#include <algorithm>

#include "model/AchievementManager.h"
#include "model/CountsManager.h"
#include "model/GeneralManager.h"
#include "model/SaveKeys.h"
#include "model/SavedLevelData.h"
#include "model/SavedSpellData.h"
#include "model/SoundManager.h"
#include "model/UnlockManager.h"

namespace marrowick {
namespace {

constexpr std::string_view kGlobalStore = "marrowick";
constexpr std::string_view kEmptySlot = "TowerEmpty";
constexpr const char* kPalace = "TowerPalace";
constexpr std::array<std::string_view, 7> kSlotTowers = {kEmptySlot,  "TowerArcher", "TowerAura",  "TowerCannon",
                                                         "TowerGold", "TowerSlow",   "TowerFreeze"};
// Levels are numbered from 0, so this is the highest index that a store may hold.
constexpr int kLastLevel = SavedLevelData::m_maxLevelCount - 1;
constexpr int kLastGeneral = GeneralManager::m_generalNames.size() - 1;

bool IsSlot(int slot) { return slot >= 0 && slot < Model::towersMax; }

// Leaves the field as it was when the value is missing or was refused, so the defaults must be in
// place before loading.
template <class Field, class Value>
void TakeIfPresent(Field& field, const std::optional<Value>& value) {
    if (value) field = *value;
}

}  // namespace

// Pairs each key in the global store with its field. Load and SetSetting both go through this
// table, so a setting that is not listed here is neither read nor stored.
const std::array<Model::Setting, 11> Model::kSettings = {{
    {"music", &Model::m_musicEnabled},
    {"sfx", &Model::m_sfxEnabled},
    {"farmEnabled", &Model::m_farmEnabled},
    {"damageEnabled", &Model::m_damageEnabled},
    {"goldEnabled", &Model::m_goldEnabled},
    {"healthbarsEnabled", &Model::m_healthbarsEnabled},
    {"bossCinematicsEnabled", &Model::m_bossCinematicsEnabled},
    {"inactiveEnemiesEnabled", &Model::m_inactiveEnemiesEnabled},
    {"inactiveTowerFXEnabled", &Model::m_inactiveTowerFXEnabled},
    {"screenShakeEnabled", &Model::m_screenShakeEnabled},
    {"hardcoreEnabled", &Model::m_hardcoreEnabled},
}};

void Model::Load() {
    m_global = &m_stores.Open(kGlobalStore);
    Store& store = *m_global;
    for (const Setting& setting : kSettings) TakeIfPresent(this->*setting.field, store.Get(setting.key).AsFlag());
    TakeIfPresent(m_burstModeStaminaTimestamp, store.Get(keys::kBurstStamp).AsDate());
    // A value outside the range counts as missing, here and in the reads below.
    TakeIfPresent(m_dailyReward, store.Get(keys::kDailyReward).AsInteger(-1, maxDailyReward - 1));
    TakeIfPresent(m_dailyRewardTimestamp, store.Get(keys::kDailyStamp).AsDate());
    m_dayOnDisk = m_dailyRewardTimestamp.has_value();

    store[keys::kAchievements].MakeDictionary();
    store[keys::kCounts].MakeDictionary();
    // Without a valid stamp the wait is counted from this start.
    if (!store.Get(keys::kSpecialBuffStamp).AsDate()) store[keys::kSpecialBuffStamp] = CurrentHost().clock.Now();
    // Comes after the settings, since the hardcore flag read there decides which city is opened.
    LoadGame(SaveFile(m_hardcoreEnabled));
}

// Opens one of the two cities and reads it over the current fields. Missing values keep what the
// fields held, so a change of city has to call SetDefaultValues first.
void Model::LoadGame(std::string_view storeName) {
    m_slot = &m_stores.Open(storeName);
    Store& store = *m_slot;
    TakeIfPresent(m_coin, store.Get(keys::kCoins).AsNumber(0));
    TakeIfPresent(m_levelUnlocked, store.Get(keys::kLevel).AsInteger(0, kLastLevel));
    TakeIfPresent(m_currentLevel, store.Get(keys::kCurrentLevel).AsInteger(0, kLastLevel));
    TakeIfPresent(m_palaceKillCount, store.Get(keys::kPalaceKills).AsNumber(0));
    TakeIfPresent(m_palaceLevel, store.Get(keys::kPalaceLevel).AsInteger(1, maxTowerLevel));
    LoadTowers();

    store[keys::kPalaceTower] = kPalace;  // no other kind can stand there
    // Writes the accepted values back, so a level or general that was out of range does not stay
    // in the store.
    store[keys::kPalaceLevel] = m_palaceLevel;
    store[keys::kGeneral] = GetSelectedGeneral();
    store[keys::kSpellCooldowns].MakeDictionary();

    // The offer of a day is saved with the city, before the day itself reaches the global store: it may be the only
    // one of the two that did.
    const StoreValue& daily = store.Get(keys::kOffers).Get(keys::kDailyOffer);
    const std::optional<Date> offered = daily.Get("stamp").AsDate();
    // The offer wins only if it is newer: a global stamp of the same moment or later stands.
    if (const auto offer = GetDailyOffer();
        offer && offered && (!m_dailyRewardTimestamp || offered->milliseconds > m_dailyRewardTimestamp->milliseconds)) {
        m_dailyReward = offer->day;
        m_dailyRewardTimestamp = offered;
        // The day was just read from the city's store, so it already counts as being on disk.
        m_dayOnDisk = true;
        (*m_global)[keys::kDailyReward] = m_dailyReward;
        (*m_global)[keys::kDailyStamp] = *offered;
    }
}

// Rebuilds every slot from four parallel lists. An entry that is missing or invalid falls back by
// itself, without spoiling the other slots.
void Model::LoadTowers() {
    for (int slot = 0; slot < towersMax; ++slot) {
        const auto stored = [&](std::string_view key) -> const StoreValue& { return m_slot->Get(key).At(slot); };
        const std::string_view kind = stored(keys::kTowers).AsText().value_or("");
        const bool known = std::find(kSlotTowers.begin(), kSlotTowers.end(), kind) != kSlotTowers.end();
        m_towers[slot] = known ? kind : kEmptySlot;
        // The level of a tower that is missing would pass to the next one built there.
        m_towerLevels[slot] = known ? stored(keys::kTowerLevels).AsInteger(1, maxTowerLevel).value_or(1) : 1;
        m_towerCount[slot] = stored(keys::kTowerCounts).AsInteger(0, towersMax).value_or(0);
        m_towerKillCount[slot] = stored(keys::kTowerKills).AsNumber(0).value_or(0);
    }
}

std::string_view Model::SaveFile(bool hardcore) { return hardcore ? "marrowick-hardcore" : "marrowick-standard"; }

void Model::Save(bool force) {
    // While saving is blocked, the fields and stores still change in memory, and the next save
    // that is let through writes them. Force passes the block.
    if (blockSaving && !force) return;
    Store& store = *m_slot;
    // Only values that live in fields are copied here. The level indices and the general are put
    // into the store by their own setters.
    store[keys::kPalaceLevel] = m_palaceLevel;
    store[keys::kCoins] = m_coin;
    store[keys::kPalaceKills] = m_palaceKillCount;
    store[keys::kTowers] = StoreValue::ListOf(m_towers);
    store[keys::kTowerLevels] = StoreValue::ListOf(m_towerLevels);
    store[keys::kTowerCounts] = StoreValue::ListOf(m_towerCount);
    store[keys::kTowerKills] = StoreValue::ListOf(m_towerKillCount);
    // The city first: a kill between the two writes may offer a reward again, but never marks as taken a reward whose
    // coins were not stored.
    m_stores.Flush(store);
    m_stores.Flush(*m_global);
    // Set after both writes, when the day of the reward has been handed to the disk.
    m_dayOnDisk = m_dailyRewardTimestamp.has_value();
}

// The value enters the store even when saving is blocked, and then goes out with a later save.
void Model::SaveKey(Store& store, std::string_view key, StoreValue value) {
    store[key] = std::move(value);
    Save();
}

// Resets fields and leaves the stores alone. Loading afterwards replaces whichever of these the
// chosen city has.
void Model::SetDefaultValues() {
    m_coin = m_defaultCoins;
    m_levelUnlocked = 0;
    m_currentLevel = 0;
    m_palaceKillCount = 0;
    m_palaceLevel = 1;
    m_burstModeStaminaTimestamp.reset();
    m_dailyReward = -1;
    m_dailyRewardTimestamp.reset();
    m_dayOnDisk = false;
    m_towers.fill(std::string(kEmptySlot));
    m_towerLevels.fill(1);
    m_towerCount.fill(0);
    m_towerKillCount.fill(0);
    m_farmEnabled = true;
}

// Empties both cities and the global store, then starts again as on a first run in the standard
// city. The flag must be off before Load, which opens the city that it names.
void Model::ClearSave() {
    for (const bool hardcore : {false, true}) Erase(m_stores.Open(SaveFile(hardcore)));
    Erase(*m_global);
    SetDefaultValues();
    m_hardcoreEnabled = false;
    Load();
    LeaveGame();
    // Must precede the clearing of the counters, which passes over achievements that are still
    // complete.
    AchievementManager::Instance().Reset();
    CountsManager::Instance().Clear();
}

void Model::ResetCurrentGame() {
    // Only the current city goes. Counters, achievements and settings are in the global store and
    // stay.
    Erase(*m_slot);
    SetDefaultValues();
    LoadGame(SaveFile(m_hardcoreEnabled));
    LeaveGame();
}

void Model::ToggleHardcoreMode() {
    // Also saves, and m_slot still points to the city being left. Its progress is therefore
    // written before the next line wipes the fields, unless saving is blocked.
    Toggle(&Model::m_hardcoreEnabled);
    SetDefaultValues();
    LoadGame(SaveFile(m_hardcoreEnabled));
    LeaveGame();
}

void Model::Erase(Store& store) {
    // Flushed directly and not through Save, so a block on saving does not keep the old contents
    // on disk.
    store.Clear();
    m_stores.Flush(store);
}

// Ends what the last game left in force outside its stores. The next one must be loaded by now.
void Model::LeaveGame() {
    BurstModeFinished();
    SavedSpellData::Instance().Reset();
    GeneralManager::ClearSideEffects();
    UnlockManager::Instance().Reset();
}

// Finds the key by comparing member pointers. The value goes to the field and the store but not to
// disk: Toggle saves it at once, while SetMusicEnabled leaves it to the next save.
void Model::SetSetting(bool Model::*field, bool value) {
    this->*field = value;
    for (const Setting& setting : kSettings) {
        if (setting.field == field) (*m_global)[setting.key] = value;
    }
}

void Model::Toggle(bool Model::*field) {
    SetSetting(field, !(this->*field));
    Save();
}

void Model::ToggleMusic() {
    Toggle(&Model::m_musicEnabled);
    UpdateMusic();
}

void Model::SetMusicEnabled(bool enabled) {
    SetSetting(&Model::m_musicEnabled, enabled);
    UpdateMusic();
}

void Model::SetMuted(bool muted) {
    // The exchange hands back the old state, so repeating the same state does not touch the music.
    if (std::exchange(m_muted, muted) != muted) UpdateMusic();
}

void Model::UpdateMusic() const {
    if (MusicEnabled()) {
        SoundManager::Instance().MusicEnabled();
    } else {
        SoundManager::Instance().StopMusic();
    }
}

bool Model::HasCinematicPlayed(std::string_view name) const {
    const StoreValue::List* played = m_slot->Get(keys::kCinematics).AsList();
    // No list means that nothing has played. An entry that is not a text equals no name.
    return played &&
           std::any_of(played->begin(), played->end(), [name](const StoreValue& key) { return key.AsText() == name; });
}

void Model::CinematicComplete(std::string_view name) {
    if (HasCinematicPlayed(name)) return;
    (*m_slot)[keys::kCinematics].MakeList().emplace_back(std::string(name));
    // Forced, so that a cinematic which ends while saving is blocked is still recorded.
    Save(true);
}

// The claims are kept with the city, so each mode has its own, and a reset of the city clears
// them.
void Model::ClaimOrvaneFacebookReward() { SaveKey(*m_slot, keys::kFacebookClaimed, true); }
void Model::ClaimOrvaneTwitterReward() { SaveKey(*m_slot, keys::kTwitterClaimed, true); }
void Model::ClaimSponsorReward() { SaveKey(*m_slot, keys::kSponsorClaimed, true); }
// A missing flag compares unequal to true and so reads as not claimed.
bool Model::HasOrvaneFacebookRewardClaimed() const { return m_slot->Get(keys::kFacebookClaimed).AsFlag() == true; }
bool Model::HasOrvaneTwitterRewardClaimed() const { return m_slot->Get(keys::kTwitterClaimed).AsFlag() == true; }
bool Model::HasSponsorRewardClaimed() const { return m_slot->Get(keys::kSponsorClaimed).AsFlag() == true; }

std::string Model::GetTowerForIndex(int slot) const { return IsSlot(slot) ? m_towers[slot] : std::string(kEmptySlot); }

// The key is stored unchecked, but LoadTowers empties a slot whose key is not in kSlotTowers.
void Model::SetTowerForIndex(int slot, std::string_view key) {
    if (IsSlot(slot)) m_towers[slot] = key;
    Save();
}

// 0 marks a slot that does not exist, as real levels start at 1.
int Model::GetTowerLevelForIndex(int slot) const { return IsSlot(slot) ? m_towerLevels[slot] : 0; }

// Here and for the palace and the level indices: a value past the limit would count as missing at the next start.
void Model::UpgradeTowerAtIndex(int slot) {
    if (!IsSlot(slot)) return;
    m_towerLevels[slot] = std::min(m_towerLevels[slot] + 1, maxTowerLevel);
    Save();
}

void Model::ResetTowerLevelAtIndex(int slot) {
    if (!IsSlot(slot)) return;
    m_towerLevels[slot] = 1;
    Save();
}

int Model::GetTowerCountForIndex(int slot) const { return IsSlot(slot) ? m_towerCount[slot] : 0; }

void Model::SetTowerCountForIndex(int slot, int count) {
    if (!IsSlot(slot)) return;
    // Not clamped: a count outside 0 to towersMax would read as 0 at the next start.
    m_towerCount[slot] = count;
    Save();
}

// Goes back to 1, whereas a slot in a new city holds 0.
void Model::ResetTowerCountAtIndex(int slot) { SetTowerCountForIndex(slot, 1); }

int Model::GetNumberOfTowerType(std::string_view key) const {
    // Slots without a tower hold kEmptySlot, so asking for that key counts the free ones.
    return static_cast<int>(std::count(m_towers.begin(), m_towers.end(), key));
}

double Model::GetKillCount(int slot) const { return IsSlot(slot) ? m_towerKillCount[slot] : 0; }

void Model::IncreaseKillCount(int slot) {
    // Does not save. The kills reach the store and the disk with the next Save.
    if (IsSlot(slot)) ++m_towerKillCount[slot];
}

void Model::ResetKillCount(int slot) {
    if (IsSlot(slot)) m_towerKillCount[slot] = 0;
}

std::string_view Model::GetPalaceTower() const { return m_slot->Get(keys::kPalaceTower).AsText().value_or(kPalace); }

// An index that names no general reads as -1, which stands for none.
int Model::GetSelectedGeneral() const { return m_slot->Get(keys::kGeneral).AsInteger(-1, kLastGeneral).value_or(-1); }
void Model::SetSelectedGeneral(int index) { SaveKey(*m_slot, keys::kGeneral, index); }

std::optional<Date> Model::GetSpellCooldown(std::string_view spell) const {
    return m_slot->Get(keys::kSpellCooldowns).Get(spell).AsDate();
}

void Model::SetSpellCooldown(std::string_view spell, std::optional<Date> stamp) {
    (*m_slot)[keys::kSpellCooldowns][spell] = stamp;
}

void Model::SetLevel(int index) {
    // An index beyond either end is moved to it, so -5 is stored as 0.
    m_levelUnlocked = std::clamp(index, 0, kLastLevel);
    SaveKey(*m_slot, keys::kLevel, m_levelUnlocked);
}

void Model::SetCurrentLevel(int index) {
    m_currentLevel = std::clamp(index, 0, kLastLevel);
    SaveKey(*m_slot, keys::kCurrentLevel, m_currentLevel);
}

int Model::GetAchievementProgress(std::string_view key) const {
    // Missing or negative progress reads as 0. The upper limit is checked by AchievementManager,
    // which knows the goal.
    return m_global->Get(keys::kAchievements).Get(key).AsInteger(0).value_or(0);
}

void Model::SetAchievementProgress(std::string_view key, int value) { (*m_global)[keys::kAchievements][key] = value; }

int Model::GetCountValue(int index) const {
    return m_global->Get(keys::kCounts).Get(std::to_string(index)).AsInteger(0).value_or(0);
}

// Counters are keyed by their number as text, so counter 6 is under "6". This changes the store in
// memory and leaves the writing to Save.
void Model::SetCountValue(int index, int value) { (*m_global)[keys::kCounts][std::to_string(index)] = value; }

}  // namespace marrowick
