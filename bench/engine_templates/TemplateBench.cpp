// Template instantiation and whole-process start-up of the headless runner.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/SpawnProcess.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class BenchPart : public Behaviour {
public:
    float speed = 1.0f;
    int hits = 0;
    Handle<GameObject> target;
};

}  // namespace

ENGINE_COMPONENT(BenchPart, Behaviour, speed, hits, target);

namespace {

// A root with 19 descendants (20 objects), each with a behaviour whose reference points
// back at the root.
std::string TwentyObjectTemplate() {
    std::string node = R"({"name": "Root", "components": [{"type": "BenchPart"}], "children": [)";
    for (int arm = 0; arm < 19; ++arm) {
        if (arm > 0) node += ",";
        node += R"({"name": "Part)" + std::to_string(arm) +
                R"(", "transform": {"position": [1, 2, 3]}, "components": [{"type": "BenchPart",
                 "fields": {"speed": 2.5, "hits": 3, "target": {"object": ""}}}]})";
    }
    return node + "]}";
}

// Budget: instantiating an already loaded 20-object template costs at most 20 microseconds.
void BM_InstantiateLoadedTemplate20Objects(benchmark::State& state) {
    const fs::path root = fs::temp_directory_path() / ("vk-bench-templates-" + std::to_string(::getpid()));
    fs::create_directories(root / "Prefabs");
    std::ofstream(root / "Prefabs" / "Twenty.json") << TwentyObjectTemplate();
    ContentPaths::SetRoots({root});
    Log::SetStderrEnabled(false);
    Engine::Get().Reset();
    GameObject* prototype = Resources::LoadTemplate("Prefabs/Twenty");
    if (prototype == nullptr) {
        state.SkipWithError("template did not load");
        return;
    }
    int made = 0;
    for (auto _ : state) {
        GameObject* clone = Object::Instantiate(prototype);
        benchmark::DoNotOptimize(clone);
        state.PauseTiming();
        Object::DestroyImmediate(clone);
        if (++made % 1000 == 0) Engine::Get().Tick();  // let the world compact its tables
        state.ResumeTiming();
    }
    Resources::UnloadAll();
    ContentPaths::ResetRoots();
    fs::remove_all(root);
}
BENCHMARK(BM_InstantiateLoadedTemplate20Objects)->Unit(benchmark::kMicrosecond);

// Budget: from process start to the end of the first frame of an empty scene at most 50 ms.
void BM_HeadlessProcessToFirstFrameOfEmptyScene(benchmark::State& state) {
    const fs::path prefs = fs::temp_directory_path() / ("vk-bench-prefs-" + std::to_string(::getpid()));
    fs::create_directories(prefs);
    const std::string prefsArg = prefs.string();
    for (auto _ : state) {
        if (!bench::RunToCompletion({HEADLESS_RUNNER_PATH, "--frames", "1", "--scene", "Boot", "--quiet",
                                     "--prefs", prefsArg.c_str()})) {
            state.SkipWithError("the headless runner did not start or failed");
            break;
        }
    }
    fs::remove_all(prefs);
}
BENCHMARK(BM_HeadlessProcessToFirstFrameOfEmptyScene)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
