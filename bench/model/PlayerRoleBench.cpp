// Cost of the player role's full save on the real file system and of the battle copy,
// for a player who owns twenty items and wears one in every slot.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "framework/DataManager.h"
#include "model/EquipManager.h"
#include "model/RoleManager.h"

namespace {

// A store of its own in a fresh temporary folder, and a player started over it.
class PlayerWorld {
public:
    PlayerWorld() {
        std::string pattern = (std::filesystem::temp_directory_path() / "model-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) m_folder = pattern;
        engine::Prefs::Open(m_folder);
        engine::Log::SetEnabled(false);
        DataManager::Instance().EquipManager = std::make_shared<EquipManager>();
        RoleManager::InitPlayerRoleInfo();
        EquipManager& equip = *DataManager::Instance().EquipManager;
        for (const int configId : {114, 224, 334, 434}) equip.PutOnEquip(equip.AddEquip(configId)->Id);
        for (int i = 0; i < 16; ++i) equip.AddEquip(111 + (i % 4));
    }
    ~PlayerWorld() {
        RoleManager::PlayerRoleInfo = nullptr;
        DataManager::Instance().EquipManager = std::make_shared<EquipManager>();
        engine::Prefs::Close();
        engine::Log::SetEnabled(true);
        std::error_code error;
        if (!m_folder.empty()) std::filesystem::remove_all(m_folder, error);
    }
    PlayerWorld(const PlayerWorld&) = delete;
    PlayerWorld& operator=(const PlayerWorld&) = delete;

private:
    std::filesystem::path m_folder;
};

// Budget: at most 2 ms for the full save (21 encrypted keys, the two equipment lists
// included, in one commit): it runs after every equipment upgrade and at quit.
void BM_PlayerRoleFullSave(benchmark::State& state) {
    PlayerWorld world;
    for (auto _ : state) RoleManager::PlayerRoleInfo->SavePlayerInfo();
}
BENCHMARK(BM_PlayerRoleFullSave)->Unit(benchmark::kMicrosecond);

// Budget: at most 20 microseconds for Clone(): the hero takes a fresh battle copy at the
// start and at the end of every run.
void BM_PlayerRoleClone(benchmark::State& state) {
    PlayerWorld world;
    for (auto _ : state) benchmark::DoNotOptimize(RoleManager::PlayerRoleInfo->Clone());
}
BENCHMARK(BM_PlayerRoleClone)->Unit(benchmark::kMicrosecond);

}  // namespace
