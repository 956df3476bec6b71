// Scene loading: resolving a source, swapping the loaded scene at a frame end, and the
// asynchronous form that holds activation back.
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/WakeBatch.h"
#include "engine/core/detail/World.h"

namespace engine {

namespace {

// The tables behind each load: a name becomes a source through `sources` or `resolver`, and that
// source is then queued for a frame end. The build list is independent of both, so a scene missing
// from it still loads by name, with build index -1.
struct Registrations {
    std::vector<std::string> buildList;
    // The transparent comparator lets FindSource search with a string_view without building a
    // std::string.
    std::map<std::string, std::shared_ptr<SceneSource>, std::less<>> sources;
    std::function<std::shared_ptr<SceneSource>(std::string_view)> resolver;
};

// Built on first use, so registrations made from static initialisers in other files find it ready.
Registrations& Store() {
    static Registrations registrations;
    return registrations;
}

// A registered source wins over the resolver. What the resolver returns is not stored, so it is
// asked again on each load of that name.
std::shared_ptr<SceneSource> FindSource(std::string_view sceneName) {
    Registrations& store = Store();
    if (const auto it = store.sources.find(sceneName); it != store.sources.end()) return it->second;
    if (store.resolver) return store.resolver(sceneName);
    return nullptr;
}

// An empty result tells the callers that the index was refused, and the log line is already
// written. With 3 scenes listed, 0 to 2 are valid, while -1 and 3 are refused.
std::string NameOfIndex(int buildIndex) {
    const auto& list = Store().buildList;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
        Log::Error("Scene with build index {} couldn't be loaded: the build list has {} scenes", buildIndex,
                   list.size());
        return {};
    }
    return list[static_cast<size_t>(buildIndex)];
}

std::shared_ptr<SceneSource> SourceOrLog(std::string_view sceneName) {
    std::shared_ptr<SceneSource> source = sceneName.empty() ? nullptr : FindSource(sceneName);
    if (!source && !sceneName.empty()) {
        Log::Error("Scene '{}' couldn't be loaded: no scene of that name is registered", sceneName);
    }
    return source;
}

// Replaces the loaded scene with a new one filled by `source`.
void Activate(const std::string& sceneName, SceneSource& source) {
    detail::World& world = detail::World::Current();
    // Must be taken before SetActiveScene below, after which the active scene is the new one.
    Scene& previous = world.ActiveScene();
    Scene& scene = world.CreateScene(sceneName, SceneManager::BuildIndexOf(sceneName));
    world.SetActiveScene(scene);
    // Unloading comes after the switch, so there is an active scene throughout, and it is already
    // the new one while the old objects go.
    world.UnloadScene(previous);
    // Lives to the end of the function, so it spans all of Populate, also when that throws.
    WakeBatch batch;
    world.SetTargetScene(&scene);
    // Exceptions stop here so that the target scene is cleared on each path. The previous scene is
    // already unloaded by now, so a failed build keeps whatever was created instead of going back.
    try {
        if (!source.Populate(scene)) Log::Error("Scene '{}' was only partly built", sceneName);
    } catch (const std::exception& exception) {
        Log::Exception("Building scene '{}' threw: {}", sceneName, exception.what());
    } catch (...) {
        Log::Exception("Building scene '{}' threw", sceneName);
    }
    world.SetTargetScene(nullptr);
}

void LoadNow(const std::string& sceneName, const std::shared_ptr<SceneSource>& source) {
    // Runs while the old scene is still loaded, which is why a failure here can simply return.
    if (!source->Prepare()) {
        Log::Error("Scene '{}' couldn't be loaded: its source failed to prepare", sceneName);
        return;
    }
    Activate(sceneName, *source);
}

// One frame-end step of an asynchronous load; queues itself again while activation waits.
void StepAsync(const std::string& sceneName, const std::shared_ptr<SceneSource>& source,
               const std::shared_ptr<AsyncOperation>& operation, bool prepared) {
    // False only for the first step. The requeued step passes true, so a load prepares its source
    // once, however long it waits.
    if (!prepared) {
        if (!source->Prepare()) {
            Log::Error("Scene '{}' couldn't be loaded: its source failed to prepare", sceneName);
            operation->Fail();
            return;
        }
        operation->SetProgress(0.9f);
    }
    if (!operation->AllowSceneActivation()) {
        // The lambda holds both shared pointers, so the load goes on even if the caller drops its
        // handle. If activation is refused at two frame ends and allowed before the third, the
        // load is requeued twice and activates on the third.
        detail::World::Current().AtNextFrameEnd(
            [sceneName, source, operation] { StepAsync(sceneName, source, operation, true); });
        return;
    }
    // Activate logs its own failures and reports none, so the operation completes even for a
    // partly built scene.
    Activate(sceneName, *source);
    operation->Complete();
}

std::shared_ptr<AsyncOperation> StartAsync(const std::string& sceneName) {
    auto operation = std::make_shared<AsyncOperation>();
    // Resolved at the request, not at the frame end: registering another source for the name
    // afterwards does not affect this load.
    std::shared_ptr<SceneSource> source = SourceOrLog(sceneName);
    if (!source) {
        operation->Fail();
        return operation;
    }
    detail::World::Current().AtNextFrameEnd(
        [sceneName, source, operation] { StepAsync(sceneName, source, operation, false); });
    return operation;
}

}  // namespace

void SceneManager::SetBuildList(std::vector<std::string> sceneNames) {
    Store().buildList = std::move(sceneNames);
}

const std::vector<std::string>& SceneManager::BuildList() {
    return Store().buildList;
}

int SceneManager::SceneCountInBuildSettings() {
    return static_cast<int>(Store().buildList.size());
}

// A linear search; if a name is listed twice, its lowest index is returned.
int SceneManager::BuildIndexOf(std::string_view sceneName) {
    const auto& list = Store().buildList;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == sceneName) return static_cast<int>(i);
    }
    return -1;
}

void SceneManager::RegisterScene(std::string sceneName, std::function<void(Scene&)> builder) {
    RegisterSource(std::move(sceneName), std::make_shared<BuilderSceneSource>(std::move(builder)));
}

void SceneManager::RegisterSource(std::string sceneName, std::shared_ptr<SceneSource> source) {
    Store().sources[std::move(sceneName)] = std::move(source);
}

// There is one resolver at a time, and an empty function turns resolving off, since FindSource
// tests it before calling.
void SceneManager::SetSourceResolver(std::function<std::shared_ptr<SceneSource>(std::string_view)> resolver) {
    Store().resolver = std::move(resolver);
}

Scene& SceneManager::GetActiveScene() {
    return detail::World::Current().ActiveScene();
}

void SceneManager::LoadScene(std::string_view sceneName) {
    std::shared_ptr<SceneSource> source = SourceOrLog(sceneName);
    if (!source) return;
    // The name is copied because the load may run after the caller's characters are gone.
    detail::World::Current().AtFrameEnd([name = std::string(sceneName), source] { LoadNow(name, source); });
}

void SceneManager::LoadScene(int buildIndex) {
    const std::string name = NameOfIndex(buildIndex);
    if (!name.empty()) LoadScene(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view sceneName) {
    return StartAsync(std::string(sceneName));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    const std::string name = NameOfIndex(buildIndex);
    if (name.empty()) {
        auto operation = std::make_shared<AsyncOperation>();
        // Gives the caller the same failed operation as an unknown name does, so the result need
        // not be tested for null.
        operation->Fail();
        return operation;
    }
    return StartAsync(name);
}

}  // namespace engine
