// Everything the engine keeps for one run: the object table, the lifecycle machinery
// (activation, wake batches, Start queue, frame phases, destruction), scenes and systems.
// Engine owns the one World; the public types reach it through World::Current().
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/core/StayHooks.h"
#include "engine/core/detail/DelayedCalls.h"
#include "engine/core/detail/PhaseList.h"
#include "engine/core/detail/RoutineScheduler.h"

namespace engine::detail {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    [[nodiscard]] static World& Current();
    // Time back to frame 0 with default settings (Engine::Reset).
    static void ResetTime();

    // --- objects ---
    GameObject* CreateObject(std::string name, std::unique_ptr<Transform> transform);
    // stayHooks: the StayHook bits the component's class overrides (StayHooksOfType).
    void AttachComponent(GameObject& owner, std::unique_ptr<Component> component, uint8_t stayHooks);
    // Every live object in creation order. `visit` may create objects (they are visited
    // too) but must not destroy immediately.
    template <typename Visit>
    void ForEachObject(Visit&& visit) const {
        for (size_t i = 0; i < m_objects.size(); ++i) {
            if (GameObject* object = m_objects[i].get()) visit(*object);
        }
    }
    [[nodiscard]] size_t ObjectCount() const { return m_objects.size() - m_objectHoles; }

    // --- lifecycle ---
    void SetActive(GameObject& object, bool active);
    // Recomputes active-in-hierarchy below `root` (after an activation or a reparent) and
    // runs Awake / OnEnable / OnDisable for every behaviour whose state changed.
    void UpdateActiveInHierarchy(GameObject& root);
    void SetEnabled(Behaviour& behaviour, bool enabled);
    // While a batch is open, new components are not woken; closing the outermost batch
    // wakes them all in the order they were added.
    void BeginWakeBatch() { ++m_batchDepth; }
    void EndWakeBatch();
    void HookNotOverridden(Behaviour& behaviour, Phase phase);
    // Whether some attached behaviour, enabled or not, overrides the stay hook: trigger
    // callbacks reach disabled behaviours too.
    [[nodiscard]] bool AnyoneHears(StayHook hook) const {
        return m_stayListeners[static_cast<size_t>(std::countr_zero(static_cast<unsigned>(hook)))] > 0;
    }

    // --- destruction ---
    void RequestDestroy(Object& object, float delaySeconds);
    void DestroyNow(Object& object);
    void DontDestroyOnLoad(GameObject& object);

    // --- scenes ---
    [[nodiscard]] Scene& ActiveScene() { return *m_activeScene; }
    [[nodiscard]] Scene& PersistentScene() { return *m_persistentScene; }
    // Scenes in search order: the loaded ones, then the kept-across-loads set.
    [[nodiscard]] std::vector<Scene*> SearchOrder() const;
    Scene& CreateScene(std::string name, int buildIndex);
    // Objects created meanwhile land in `scene` (null: the active scene).
    void SetTargetScene(Scene* scene) { m_targetScene = scene; }
    void SetActiveScene(Scene& scene) { m_activeScene = &scene; }
    // Destroys every object of the scene now (with callbacks) and forgets the scene.
    void UnloadScene(Scene& scene);
    void MoveToScene(GameObject& root, Scene& scene);

    // --- frame ---
    void Tick();
    [[nodiscard]] bool IsInFrame() const { return m_inFrame; }
    [[nodiscard]] std::optional<FramePhase> CurrentPhase() const { return m_phase; }
    void SetClock(std::unique_ptr<Clock> clock);
    [[nodiscard]] Clock& GetClock() { return *m_clock; }
    void AddSystem(std::shared_ptr<EngineSystem> system, int order);
    void RemoveSystem(const EngineSystem* system);
    [[nodiscard]] const std::vector<std::shared_ptr<EngineSystem>>& Systems() const { return m_systemList; }
    // Runs `task` after deferred destruction at the end of this frame (at once outside a
    // frame): scene loads and quitting happen there, where no phase is running.
    void AtFrameEnd(std::function<void()> task);
    // The same, but always queued: outside a frame it waits for the next frame's end.
    void AtNextFrameEnd(std::function<void()> task) { m_frameEndTasks.push_back(std::move(task)); }
    // --- application events ---
    void RequestQuit();
    [[nodiscard]] bool IsQuitRequested() const { return m_quitRequested; }
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    [[nodiscard]] bool IsPaused() const { return m_paused; }
    [[nodiscard]] bool IsFocused() const { return m_focused; }

    // Drops every object, routine, delayed call and system without callbacks (Engine::Reset).
    void DropEverything();
    // Destroys everything with callbacks (Engine::Shutdown).
    void DestroyAll();

    [[nodiscard]] RoutineScheduler& Routines() { return m_routines; }
    [[nodiscard]] DelayedCalls& Calls() { return m_calls; }

    // --- exception boundary ---
    // Runs `call`; an exception is logged with the object's name and the hook, then dropped.
    template <typename Call>
    void Guard(const Object& context, std::string_view hook, Call&& call) {
        const Handle<Object> handle(&context);  // the call may destroy the object
        try {
            call();
        } catch (...) {
            ReportException(handle, hook);
        }
    }
    static void ReportException(const Handle<Object>& context, std::string_view hook);
    static void ReportSystemException(const EngineSystem& system, std::string_view hook);

private:
    struct DelayedDestroy {
        Handle<Object> object;
        double dueTime = 0.0;
    };
    struct SystemEntry {
        std::shared_ptr<EngineSystem> system;
        int order = 0;
        uint64_t sequence = 0;
    };

    void Wake(Behaviour& behaviour);
    void Refresh(Behaviour& behaviour);
    void QueueStart(Behaviour& behaviour);
    void UnqueueStart(Behaviour& behaviour);
    void AddToPhases(Behaviour& behaviour);
    void RemoveFromPhases(Behaviour& behaviour);
    void RunStarts();
    void RunPhase(Phase phase);
    void RunFixedSteps();
    template <typename Call>
    void RunSystems(std::string_view hook, Call&& call);
    void AdvanceTime();
    void ProcessDestroys();
    void DestroyObjectTree(GameObject& root);
    void DestroyComponent(Component& component);
    void FreeObject(GameObject& object);
    void ForgetComponent(Component& component);
    void CompactObjects();
    void ApplyPendingSystems();
    void RunFrameEndTasks();
    enum class AppEvent { Pause, Focus, Quit };
    void SendApplicationEvent(AppEvent event, bool value);
    void CollectSubtree(GameObject& root, std::vector<Handle<GameObject>>& out) const;
    void SetHierarchyFlags(GameObject& object, bool active, std::vector<Handle<GameObject>>& changed);

    std::vector<std::unique_ptr<GameObject>> m_objects;  // creation order, with holes
    size_t m_objectHoles = 0;

    // Attached behaviours whose class overrides each stay hook, by bit position.
    std::array<int, kStayHookCount> m_stayListeners{};

    int m_batchDepth = 0;
    std::vector<Handle<Behaviour>> m_batchQueue;
    std::vector<Behaviour*> m_startQueue;
    PhaseList m_phases[kPhaseCount] = {PhaseList(kPhaseFixedUpdate), PhaseList(kPhaseUpdate),
                                       PhaseList(kPhaseLateUpdate)};

    std::vector<Handle<Object>> m_destroyQueue;
    std::vector<DelayedDestroy> m_delayedDestroys;
    std::vector<std::function<void()>> m_frameEndTasks;

    std::vector<std::unique_ptr<Scene>> m_scenes;
    Scene* m_persistentScene = nullptr;
    Scene* m_activeScene = nullptr;
    Scene* m_targetScene = nullptr;
    int m_nextSceneHandle = 1;

    RoutineScheduler m_routines;
    DelayedCalls m_calls;

    std::unique_ptr<Clock> m_clock;
    double m_lastClock = 0.0;
    double m_clockOrigin = 0.0;

    std::vector<SystemEntry> m_systems;
    std::vector<SystemEntry> m_pendingSystems;
    std::vector<std::shared_ptr<EngineSystem>> m_systemList;
    uint64_t m_systemSequence = 0;
    bool m_systemsChanged = false;

    bool m_inFrame = false;
    std::optional<FramePhase> m_phase;
    bool m_quitRequested = false;
    bool m_quitSent = false;
    bool m_paused = false;
    bool m_focused = true;
};

}  // namespace engine::detail
