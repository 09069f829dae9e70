// A run of the model alone, which a test can quit and start again on the same stores.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <vector>

#include "hosts/headless/devices/HeadlessHost.h"
#include "hosts/headless/devices/SavedCity.h"
#include "model/GeneralManager.h"
#include "model/Model.h"
#include "model/SavedSpellData.h"

namespace marrowick {

inline constexpr const char* kGlobal = "marrowick";
inline constexpr const char* kStandard = "marrowick-standard";
inline constexpr double kHour = 3600;

// A battle screen that only remembers what it was told.
struct RecordedBattle : Battlefield {
    RecordedBattle() {
        SavedSpellData::m_level = this;
        GeneralManager::m_level = this;
    }

    void ApplyBuffOnExistingTowers(const Buff& buff) override { buffs.push_back(&buff); }
    void RemoveBuffOnExistingTowers(const Buff& buff) override { std::erase(buffs, &buff); }
    void SetGeneralTowerBuff(const Buff* buff) override { general = buff; }
    const Buff* GetGeneralTowerBuff() const override { return general; }
    void EnableAutoClick(bool enabled) override { autoClick = enabled; }
    void FreezeEnemies(double seconds) override { frozenFor += seconds; }
    void EliminateAllEnemies() override { ++eliminations; }
    void RefreshBuffIcons() override { ++refreshes; }

    std::vector<const Buff*> buffs;
    const Buff* general = nullptr;
    bool autoClick = false;
    double frozenFor = 0;
    int eliminations = 0;
    int refreshes = 0;
};

class ModelFixture : public testing::Test {
protected:
    ModelFixture() { run.emplace(host.AsHost()); }

    static Model& model() { return Model::Instance(); }

    // Ends the event in progress, then the run, without saving.
    void Restart() {
        run->Settle();
        run.emplace(host.AsHost());
    }

    // Starts afresh from that save.
    void Start(const SavedCity& city) {
        run.emplace(host.AsHost());
        host.storage.texts.clear();
        city.WriteTo(host);
    }

    // What is on the disk once the event in progress is over.
    StoreValue Stored(const char* store) {
        run->Settle();
        return StoreValue::Parse(host.storage.Read(store).value_or("null")).value();
    }

    static GeneralSpellData& Cast(std::string_view key) {
        GeneralSpellData& spell = *SavedSpellData::Instance().GetSpellData(key);
        SavedSpellData::Instance().ActivateSpell(spell);
        return spell;
    }

    HeadlessHost host;
    std::optional<GameRun> run;
};

}  // namespace marrowick
