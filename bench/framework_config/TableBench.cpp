// Cost of the configuration tables: reading every packed table of the game from disk,
// and a row lookup by key in an int-keyed and a text-keyed table.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/ContentPaths.h"
#include "framework/config/Language_ComparisonTableModel.h"
#include "framework/config/LocalModelManager.h"

namespace {

// Takes the address of each getter's result, so the getters must return references. Passing that
// address to DoNotOptimize keeps the compiler from dropping a call whose result is otherwise
// unused.
void RequestEveryTable(LocalModelManager& manager) {
    benchmark::DoNotOptimize(&manager.GetAttribute_AttributeDataModelInstance());
    benchmark::DoNotOptimize(&manager.GetAttribute_AttributeNameModelInstance());
    benchmark::DoNotOptimize(&manager.GetRole_RoleDataModelInstance());
    benchmark::DoNotOptimize(&manager.GetWeapon_WeaponDataModelInstance());
    benchmark::DoNotOptimize(&manager.GetSkill_SkillDataModelInstance());
    benchmark::DoNotOptimize(&manager.GetSkillBehavior_SkillBehaviorDataModelInstance());
    benchmark::DoNotOptimize(&manager.GetEquipment_EquipBasicModelInstance());
    benchmark::DoNotOptimize(&manager.GetEquipment_EquipConfigModelInstance());
    benchmark::DoNotOptimize(&manager.GetEquipment_EquipUpgradeCostModelInstance());
    benchmark::DoNotOptimize(&manager.GetDrop_DropBossModelInstance());
    benchmark::DoNotOptimize(&manager.GetDrop_DropEquipmentModelInstance());
    benchmark::DoNotOptimize(&manager.GetZ_Map_mapDataModelInstance());
    benchmark::DoNotOptimize(&manager.GetShoppingMall_BoxDataModelInstance());
    benchmark::DoNotOptimize(&manager.GetResult_Reward_DataModelInstance());
    benchmark::DoNotOptimize(&manager.GetZ_Language_ComparisonTableModelInstance());
    benchmark::DoNotOptimize(&manager.GetZ_Audio_audioDataModelInstance());
    benchmark::DoNotOptimize(&manager.GetEffect_EffectDataModelInstance());
}

// Budget: reading all tables from disk takes at most 2 ms in total.
void BM_LoadAllTablesFromDisk(benchmark::State& state) {
    // Content roots are process-wide, so roots set earlier in the same process would otherwise
    // still decide where the tables are read from.
    engine::ContentPaths::ResetRoots();
    for (auto _ : state) {
        // Built inside the loop so that no iteration can reuse tables held by an earlier manager;
        // its construction and destruction are therefore part of the measured time.
        LocalModelManager manager;
        RequestEveryTable(manager);
        // Constructed directly instead of through the manager, so its cost is added to that of the
        // tables requested above.
        LocalModels::Model::Language_ComparisonTableModel language;
        benchmark::DoNotOptimize(&language);
    }
}
// Reported in microseconds, so the 2 ms budget reads as 2000.
BENCHMARK(BM_LoadAllTablesFromDisk)->Unit(benchmark::kMicrosecond);

// Budget: GetElementById takes at most 50 ns.
void BM_GetElementByIdIntKey(benchmark::State& state) {
    engine::ContentPaths::ResetRoots();
    LocalModelManager manager;
    // Fetched before the loop so that only lookups are timed.
    const auto& levels = manager.GetZ_Map_mapDataModelInstance();
    int32_t id = 0;
    for (auto _ : state) {
        // Cycles through 1 to 40: 0 gives 1, 39 gives 40, and 40 wraps back to 1.
        id = id % 40 + 1;
        benchmark::DoNotOptimize(levels.GetElementById(id));
    }
}
BENCHMARK(BM_GetElementByIdIntKey);

// Budget: GetElementById takes at most 50 ns.
void BM_GetElementByIdTextKey(benchmark::State& state) {
    engine::ContentPaths::ResetRoots();
    LocalModelManager manager;
    const auto& roles = manager.GetRole_RoleDataModelInstance();
    std::vector<std::string> keys;
    // Copies the keys out up front, so the timed loop builds no strings.
    for (const auto& row : roles.GetAllElements()) keys.push_back(row->ID);
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(roles.GetElementById(keys[next]));
        // Wraps by comparison instead of a division: with three keys, next runs 0, 1, 2, 0.
        next = next + 1 == keys.size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_GetElementByIdTextKey);

}  // namespace
