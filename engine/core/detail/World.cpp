// The lifecycle machinery. Every callback into a behaviour may create, destroy, enable or
// move objects; the code below therefore holds handles across callbacks, re-checks state
// after each one, and reconciles "should this behaviour be enabled?" instead of assuming.
#include "engine/core/detail/World.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/Scratch.h"

namespace engine::detail {

namespace {

// Due dates compare with a little slack, so that 60 frames of 1/60 s make one second.
constexpr double kTimeSlack = 1e-6;

// Phases a behaviour class turned out not to override, learnt once per class.
std::unordered_map<std::type_index, uint8_t>& HookCache() {
    // Each entry is a mask of the phases still presumed overridden. It starts at 0xFF in
    // AttachComponent, and HookNotOverridden clears bits from it.
    static std::unordered_map<std::type_index, uint8_t> cache;
    return cache;
}

constexpr const char* kPhaseHookNames[kPhaseCount] = {"FixedUpdate", "Update", "LateUpdate"};

// Whether a component is a behaviour is known from its construction: no cast, which would
// compare type names, for each component of the hundreds of pooled objects switched on and
// off in a frame.
Behaviour* AsBehaviour(Component* component) {
    return component->IsBehaviour() ? static_cast<Behaviour*>(component) : nullptr;
}

std::string DescribeException() {
    try {
        // Rethrows the exception being handled to learn its type. This works only while a catch
        // block is active; without one, a bare throw ends the program through std::terminate.
        throw;
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

World::World() {
    // The persistent scene is made first and kept apart by pointer. The second scene becomes
    // active, so ordinary objects have somewhere to go before any scene is created explicitly.
    m_scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad", -1, m_nextSceneHandle++));
    m_persistentScene = m_scenes.back().get();
    m_scenes.push_back(std::make_unique<Scene>("Untitled", -1, m_nextSceneHandle++));
    m_activeScene = m_scenes.back().get();
    SetClock(std::make_unique<SteppedClock>());
}

World::~World() {
    DropEverything();
}

void World::DropEverything() {
    // Silent teardown: no callbacks, destructors only. Routine frames go first: their
    // locals may still look at objects. Children lists are cut so that no destructor sees
    // a half-destroyed hierarchy.
    m_routines.Clear();
    m_calls.Clear();
    // The start queue and the phase lists hold raw behaviour pointers, and PhaseList::Clear writes
    // to each member it lists. Both must therefore be emptied while the behaviours still exist.
    m_startQueue.clear();
    m_batchQueue.clear();
    for (auto& list : m_phases) list.Clear();
    // The objects leave the table before any of them goes, so that a destructor which looks
    // the world up (a pooled part handing itself back) sees no half-destroyed entries; what
    // such a destructor creates is dropped in the next round.
    while (!m_objects.empty()) {
        std::vector<std::unique_ptr<GameObject>> doomed;
        doomed.swap(m_objects);
        m_objectHoles = 0;
        for (auto& object : doomed) {
            if (object) object->m_transform->m_children.clear();
        }
        doomed.clear();
    }
    m_objectHoles = 0;
    // Reset as a whole, because this teardown skips ForgetComponent, which otherwise takes each
    // behaviour's share off the counts.
    m_stayListeners = {};
    m_destroyQueue.clear();
    m_delayedDestroys.clear();
    m_frameEndTasks.clear();
    // The roots are raw Transform pointers whose objects were freed by the loop above.
    for (auto& scene : m_scenes) scene->m_roots.clear();
    m_systems.clear();
    m_pendingSystems.clear();
    m_systemList.clear();
}

World& World::Current() {
    return Engine::Get().GetWorld();
}

void World::ResetTime() {
    Time::s_state = TimeState{};
}

// --- objects ---------------------------------------------------------------

GameObject* World::CreateObject(std::string name, std::unique_ptr<Transform> transform) {
    // Builds an object with its Transform and lists it as a root. New objects go to the target
    // scene when one is set, otherwise to the active scene.
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    object->m_scene = m_targetScene ? m_targetScene : m_activeScene;
    // The object remembers its position in m_objects so that FreeObject can find the owning entry
    // without a search. CompactObjects rewrites this index whenever it moves entries.
    object->m_tableIndex = m_objects.size();
    m_objects.push_back(std::move(owned));

    transform->m_gameObject = object;
    object->m_transform = transform.get();
    // The Transform has to be component 0: FreeObject removes components from the back and relies
    // on it being the last one left.
    object->m_components.push_back(std::move(transform));
    object->m_scene->m_roots.push_back(object->m_transform);
    return object;
}

// Hands the component to its owner. Plain components are finished there; a behaviour is also
// counted, given its phase mask and woken, either at once or when the wake batch ends.
void World::AttachComponent(GameObject& owner, std::unique_ptr<Component> component, uint8_t stayHooks) {
    component->m_gameObject = &owner;
    Component* raw = component.get();
    owner.m_components.push_back(std::move(component));
    auto* behaviour = AsBehaviour(raw);
    if (behaviour == nullptr) return;
    behaviour->m_stayHooks = stayHooks;
    // m_stayListeners counts the attached behaviours that have each stay hook. A mask of 0b10 adds
    // 0 to the first count and 1 to the second; ForgetComponent subtracts the same bits.
    for (int hook = 0; hook < kStayHookCount; ++hook) m_stayListeners[hook] += (stayHooks >> hook) & 1;
    // The first instance of a class gets 0xFF and so joins every phase list. Later instances copy
    // whatever the mask has been narrowed to by then.
    auto [entry, inserted] = HookCache().try_emplace(std::type_index(typeid(*behaviour)), uint8_t{0xFF});
    behaviour->m_hooks = entry->second;
    // Inside a batch, Awake is held back until EndWakeBatch, and m_wakePending makes Wake return
    // early if something else tries to wake the behaviour before that.
    if (m_batchDepth > 0) {
        behaviour->m_wakePending = true;
        m_batchQueue.emplace_back(behaviour);
    } else {
        Wake(*behaviour);
    }
}

// --- lifecycle -------------------------------------------------------------

void World::SetActive(GameObject& object, bool active) {
    if (object.m_activeSelf == active) return;
    object.m_activeSelf = active;
    UpdateActiveInHierarchy(object);
}

// Recursion stops at a child whose effective state stays the same, since nothing below it can
// change either. A child switched off by its own flag, for instance, keeps its whole subtree
// inactive when the parent is turned on.
void World::SetHierarchyFlags(GameObject& object, bool active, std::vector<Handle<GameObject>>& changed) {
    object.m_activeInHierarchy = active;
    changed.emplace_back(&object);
    for (Transform* child : object.m_transform->m_children) {
        GameObject& childObject = *child->m_gameObject;
        const bool childActive = active && childObject.m_activeSelf;
        if (childActive != childObject.m_activeInHierarchy)
            SetHierarchyFlags(childObject, childActive, changed);
    }
}

void World::UpdateActiveInHierarchy(GameObject& root) {
    const Transform* parent = root.m_transform->m_parent;
    const bool active = root.m_activeSelf && (parent == nullptr || parent->m_gameObject->m_activeInHierarchy);
    if (active == root.m_activeInHierarchy) return;

    // Works in three passes: set every flag, collect the behaviours, then run callbacks. The first
    // callback thus sees the whole subtree in its new state, and the handles let later entries be
    // skipped if an earlier callback destroyed them.
    Scratch<Handle<GameObject>> changed;
    SetHierarchyFlags(root, active, *changed);

    Scratch<Handle<Behaviour>> behaviours;
    for (const auto& handle : *changed) {
        for (const auto& component : handle->m_components) {
            if (auto* behaviour = AsBehaviour(component.get())) behaviours->emplace_back(behaviour);
        }
    }
    for (const auto& handle : *behaviours) {
        if (Behaviour* behaviour = handle.Get()) Wake(*behaviour);
    }
}

void World::SetEnabled(Behaviour& behaviour, bool enabled) {
    if (behaviour.m_enabled == enabled) return;
    behaviour.m_enabled = enabled;
    Refresh(behaviour);
}

void World::EndWakeBatch() {
    // Batches nest, and only the end of the outermost one wakes anything: a depth of 2 drops to 1
    // and returns. A call without an open batch does nothing.
    if (m_batchDepth == 0 || --m_batchDepth > 0) return;
    Scratch<Handle<Behaviour>> queue;
    // Taking the queue away first lets a callback open a new batch, whose entries collect in
    // m_batchQueue without disturbing this loop.
    queue->swap(m_batchQueue);
    // All pending marks are cleared before the first Wake, because one behaviour's Awake may
    // activate another from the same batch, and Wake ignores a behaviour that is still marked.
    for (const auto& handle : *queue) {
        if (Behaviour* behaviour = handle.Get()) behaviour->m_wakePending = false;
    }
    for (const auto& handle : *queue) {
        if (Behaviour* behaviour = handle.Get()) Wake(*behaviour);
    }
}

// Brings a behaviour in line with its object's active state, running Awake the first time the
// object is active. An inactive object goes straight to Refresh, which can only disable here, so
// Awake waits for the first activation.
void World::Wake(Behaviour& behaviour) {
    if (behaviour.m_wakePending || behaviour.m_dying) return;
    if (!behaviour.m_gameObject->m_activeInHierarchy) {
        Refresh(behaviour);
        return;
    }
    if (!behaviour.m_awoken) {
        // Set before the call, so that an Awake which toggles its own object does not enter Awake
        // a second time.
        behaviour.m_awoken = true;
        const Handle<Behaviour> handle(&behaviour);
        Guard(behaviour, "Awake", [&] { behaviour.Awake(); });
        // Awake may have destroyed the behaviour, after which the reference must not be touched.
        if (!handle.IsValid()) return;
    }
    Refresh(behaviour);
}

// The one place that moves a behaviour between enabled and disabled. It works out the wanted state
// from all the flags and acts only on a difference, so callers may call it freely after any
// change. If Awake switches its own object off, for example, both states are false and OnEnable is
// never called.
void World::Refresh(Behaviour& behaviour) {
    const GameObject& owner = *behaviour.m_gameObject;
    const bool should = behaviour.m_awoken && !behaviour.m_wakePending && behaviour.m_enabled &&
                        owner.m_activeInHierarchy && !behaviour.m_dying && !owner.m_dying;
    if (should == behaviour.m_enabledState) return;
    // Stored before the callback, so that an OnEnable which disables its own behaviour gets a
    // complete nested disable, with OnDisable, instead of being ignored.
    behaviour.m_enabledState = should;
    if (should) {
        // Registration comes before OnEnable for the same reason: if the callback disables the
        // behaviour, the nested Refresh finds the queue or list entry and takes it out. Adding it
        // afterwards would leave a disabled behaviour registered.
        if (behaviour.m_started) {
            AddToPhases(behaviour);
        } else {
            QueueStart(behaviour);
        }
        Guard(behaviour, "OnEnable", [&] { behaviour.OnEnable(); });
    } else {
        RemoveFromPhases(behaviour);
        UnqueueStart(behaviour);
        m_routines.StopAll(behaviour);
        Guard(behaviour, "OnDisable", [&] { behaviour.OnDisable(); });
    }
}

// m_startSlot is the behaviour's index in the queue, or -1 when it is not queued, which keeps it
// from being queued twice.
void World::QueueStart(Behaviour& behaviour) {
    if (behaviour.m_startSlot != -1) return;
    behaviour.m_startSlot = static_cast<int32_t>(m_startQueue.size());
    m_startQueue.push_back(&behaviour);
}

void World::UnqueueStart(Behaviour& behaviour) {
    if (behaviour.m_startSlot == -1) return;
    // The entry is nulled rather than erased, because erasing would shift the slots remembered by
    // the behaviours behind it.
    m_startQueue[static_cast<size_t>(behaviour.m_startSlot)] = nullptr;
    behaviour.m_startSlot = -1;
}

void World::AddToPhases(Behaviour& behaviour) {
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        if (behaviour.m_hooks & (1u << phase)) m_phases[phase].Add(behaviour);
    }
}

void World::RemoveFromPhases(Behaviour& behaviour) {
    // Tries every list without looking at m_hooks, since PhaseList::Remove returns at once for a
    // behaviour it does not hold.
    for (auto& list : m_phases) list.Remove(behaviour);
}

// Narrows both this behaviour's mask and the one cached for its class. For Update the bit is
// 0b010, so 0xFF becomes 0xFD, and later instances never join the Update list. Instances that
// already exist keep their own mask until they are reported here themselves.
void World::HookNotOverridden(Behaviour& behaviour, Phase phase) {
    const auto bit = static_cast<uint8_t>(1u << phase);
    behaviour.m_hooks = static_cast<uint8_t>(behaviour.m_hooks & ~bit);
    auto& cached = HookCache()[std::type_index(typeid(behaviour))];
    cached = static_cast<uint8_t>(cached & ~bit);
    m_phases[phase].Remove(behaviour);
}

void World::RunStarts() {
    // Starts queued by a Start run in this same pass: they are before the next Update too.
    for (size_t i = 0; i < m_startQueue.size(); ++i) {
        Behaviour* behaviour = m_startQueue[i];
        if (behaviour == nullptr) continue;
        // Slot and index are released together before Start runs, so a later UnqueueStart cannot
        // write into a queue entry that no longer belongs to this behaviour.
        m_startQueue[i] = nullptr;
        behaviour->m_startSlot = -1;
        if (behaviour->m_started || !behaviour->m_enabledState) continue;
        // Marked started and added to its phases before the call. If Start disables the behaviour,
        // Refresh can then remove it from those lists, and a later enable goes to the phases
        // rather than back to the start queue.
        behaviour->m_started = true;
        AddToPhases(*behaviour);
        Guard(*behaviour, "Start", [&] { behaviour->Start(); });
    }
    // Every entry is null by now, so no behaviour is left with a slot number pointing into the
    // emptied queue.
    m_startQueue.clear();
}

void World::RunPhase(Phase phase) {
    PhaseList& list = m_phases[phase];
    list.Run([&](Behaviour* behaviour, size_t index) {
        try {
            switch (phase) {
                case kPhaseFixedUpdate:
                    behaviour->FixedUpdate();
                    break;
                case kPhaseUpdate:
                    behaviour->Update();
                    break;
                case kPhaseLateUpdate:
                    behaviour->LateUpdate();
                    break;
                case kPhaseCount:
                    break;
            }
        } catch (...) {
            // A behaviour that destroyed itself before throwing has left its slot.
            ReportException(list.StillAt(behaviour, index) || behaviour->m_phaseState[phase] == kNotInPhase
                                ? Handle<Object>(behaviour)
                                : Handle<Object>(),
                            kPhaseHookNames[phase]);
        }
    });
}

void World::ReportException(const Handle<Object>& context, std::string_view hook) {
    // Must be reached from inside a catch block, because DescribeException rethrows the current
    // exception. The context is resolved through its handle, as the object may have been destroyed
    // by the very callback that threw.
    const std::string what = DescribeException();
    if (const Object* object = context.Get()) {
        std::string type;
        if (const auto* component = dynamic_cast<const Component*>(object)) type = component->GetTypeName();
        Log::Exception("{} of '{}' ({}) threw: {}", hook, object->GetName(), type, what);
    } else {
        Log::Exception("{} of a destroyed object threw: {}", hook, what);
    }
}

void World::ReportSystemException(const EngineSystem& system, std::string_view hook) {
    Log::Exception("{} of system '{}' threw: {}", hook, system.Name(), DescribeException());
}

// --- destruction -----------------------------------------------------------

void World::RequestDestroy(Object& object, float delaySeconds) {
    if (object.m_dying) return;
    if (delaySeconds > 0.0f) {
        m_delayedDestroys.push_back({Handle<Object>(&object), Time::PreciseTime() + delaySeconds});
        return;
    }
    if (object.m_destroyPending) return;
    object.m_destroyPending = true;
    m_destroyQueue.emplace_back(&object);
}

void World::DestroyNow(Object& object) {
    if (object.m_dying) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        DestroyObjectTree(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        DestroyComponent(*component);
    }
}

void World::CollectSubtree(GameObject& root, std::vector<Handle<GameObject>>& out) const {
    out.emplace_back(&root);
    for (Transform* child : root.m_transform->m_children) CollectSubtree(*child->m_gameObject, out);
}

// Destroys a subtree in stages: mark every object dying, disable all its behaviours, call
// OnDestroy on those that were awoken, and finally free the memory. Every OnDisable of a pass
// therefore comes before its first OnDestroy, and the objects still exist during both.
void World::DestroyObjectTree(GameObject& root) {
    const Handle<GameObject> rootHandle(&root);
    // Callbacks may hang new children under a dying object; they go with it, so repeat
    // until a pass finds nobody new.
    for (bool found = true; found && rootHandle.IsValid();) {
        found = false;
        Scratch<Handle<GameObject>> subtree;
        CollectSubtree(*rootHandle, *subtree);
        Scratch<Handle<Behaviour>> behaviours;
        for (const auto& handle : *subtree) {
            GameObject* object = handle.Get();
            // Objects handled by an earlier pass are skipped, so `found` stays false and the loop
            // ends once no newcomer turns up.
            if (object == nullptr || object->m_destroyHooksDone) continue;
            found = true;
            object->m_dying = true;
            object->m_destroyHooksDone = true;
            for (const auto& component : object->m_components) {
                if (auto* behaviour = AsBehaviour(component.get())) behaviours->emplace_back(behaviour);
            }
        }
        for (const auto& handle : *behaviours) {
            // With the owner marked dying, Refresh can only arrive at disabled, so this runs
            // OnDisable for the behaviours that were enabled.
            if (Behaviour* behaviour = handle.Get()) Refresh(*behaviour);
        }
        for (const auto& handle : *behaviours) {
            Behaviour* behaviour = handle.Get();
            // A behaviour that never had Awake gets no OnDestroy. One already dying was destroyed
            // on its own by a callback and must not hear it twice.
            if (behaviour == nullptr || !behaviour->m_awoken || behaviour->m_dying) continue;
            behaviour->m_dying = true;
            Guard(*behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
        }
    }
    if (GameObject* object = rootHandle.Get()) {
        // FreeObject cuts the links downwards only, so the link to the parent is dropped here
        // first.
        object->m_transform->DetachFromParent();
        FreeObject(*object);
    }
}

void World::DestroyComponent(Component& component) {
    if (component.m_dying) return;
    const Handle<Component> handle(&component);
    if (auto* behaviour = AsBehaviour(&component)) {
        // Set before Refresh, which then disables the behaviour, and before OnDestroy, so that a
        // callback destroying the same component again returns at the top.
        behaviour->m_dying = true;
        Refresh(*behaviour);
        if (handle.IsValid() && behaviour->m_awoken) {
            Guard(*behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
        }
    }
    // Looked up again, since either callback may have led to the component being freed, for
    // example along with its whole object.
    Component* alive = handle.Get();
    if (alive == nullptr) return;
    alive->m_dying = true;
    GameObject& owner = *alive->m_gameObject;
    auto it = std::find_if(owner.m_components.begin(), owner.m_components.end(),
                           [&](const auto& owned) { return owned.get() == alive; });
    if (it == owner.m_components.end()) return;
    ForgetComponent(*alive);
    // Moved out before the erase, so the destructor runs at the end of the function, when the
    // owner's component list no longer contains the entry.
    std::unique_ptr<Component> doomed = std::move(*it);
    owner.m_components.erase(it);
}

// Removes what the world keeps about a behaviour. It has to run before the behaviour is freed,
// because the phase lists and the start queue hold raw pointers to it.
void World::ForgetComponent(Component& component) {
    auto* behaviour = AsBehaviour(&component);
    if (behaviour == nullptr) return;
    for (int hook = 0; hook < kStayHookCount; ++hook)
        m_stayListeners[hook] -= (behaviour->m_stayHooks >> hook) & 1;
    behaviour->m_stayHooks = 0;  // counted once, however often it is forgotten
    RemoveFromPhases(*behaviour);
    UnqueueStart(*behaviour);
    m_routines.StopAll(*behaviour);
    m_calls.Cancel(*behaviour, std::nullopt);
}

void World::FreeObject(GameObject& object) {
    // Frees children before their parent and runs no lifecycle callbacks; DestroyObjectTree has
    // finished with those by the time it calls this.
    for (Transform* child : object.m_transform->m_children) FreeObject(*child->m_gameObject);
    object.m_transform->m_children.clear();
    for (const auto& component : object.m_components) ForgetComponent(*component);
    // Components go last-added first; the Transform, added first, goes last.
    while (object.m_components.size() > 1) object.m_components.pop_back();
    // The entry is left null instead of being erased, so the other objects' m_tableIndex values
    // and any index loop over m_objects stay valid. CompactObjects removes the holes later.
    const size_t index = object.m_tableIndex;
    std::unique_ptr<GameObject> doomed = std::move(m_objects[index]);
    ++m_objectHoles;
}

// Moves delayed requests that have come due into the queue, then empties it. Entries whose object
// has gone meanwhile are dropped.
void World::ProcessDestroys() {
    const double now = Time::PreciseTime();
    for (size_t i = 0; i < m_delayedDestroys.size();) {
        DelayedDestroy& entry = m_delayedDestroys[i];
        if (!entry.object.IsValid()) {
            m_delayedDestroys.erase(m_delayedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (entry.dueTime <= now + kTimeSlack) {
            Object* object = entry.object.Get();
            m_delayedDestroys.erase(m_delayedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
            // An object may have several delayed entries, or an immediate request as well; the
            // flag lets only the first one queue it.
            if (!object->m_destroyPending) {
                object->m_destroyPending = true;
                m_destroyQueue.emplace_back(object);
            }
        } else {
            ++i;
        }
    }
    // Repeats because an OnDestroy may request further destructions, which are then carried out in
    // this same call. Each batch is swapped out first, so new requests never grow the list being
    // walked.
    while (!m_destroyQueue.empty()) {
        Scratch<Handle<Object>> batch;
        batch->swap(m_destroyQueue);
        for (const auto& handle : *batch) {
            if (Object* object = handle.Get()) DestroyNow(*object);
        }
    }
}

void World::CompactObjects() {
    // Compacts only when more than half the entries are holes. Of 10 entries, 5 holes are left
    // alone, while 6 trigger it and leave 4 objects. This spreads the cost of renumbering over
    // many destructions.
    if (m_objectHoles * 2 <= m_objects.size()) return;
    std::erase_if(m_objects, [](const auto& object) { return object == nullptr; });
    for (size_t i = 0; i < m_objects.size(); ++i) m_objects[i]->m_tableIndex = i;
    m_objectHoles = 0;
}

void World::DontDestroyOnLoad(GameObject& object) {
    if (object.m_transform->m_parent != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root objects; '{}' has a parent", object.m_name);
        return;
    }
    MoveToScene(object, *m_persistentScene);
}

// Unlike DropEverything, this goes through DestroyNow, so the lifecycle callbacks run. Both loops
// read the size afresh each time, because callbacks may create objects.
void World::DestroyAll() {
    m_routines.Clear();
    for (size_t i = 0; i < m_objects.size(); ++i) {
        GameObject* object = m_objects[i].get();
        if (object != nullptr && object->m_transform->m_parent == nullptr) DestroyNow(*object);
    }
    // Picks up what the root pass missed, such as a child that a callback detached after its index
    // had gone by.
    for (size_t i = 0; i < m_objects.size(); ++i) {
        if (GameObject* object = m_objects[i].get()) DestroyNow(*object);
    }
    CompactObjects();
}

// --- scenes ----------------------------------------------------------------

std::vector<Scene*> World::SearchOrder() const {
    // The persistent scene sits first in m_scenes but is searched last, so objects of the ordinary
    // scenes are found before persistent ones.
    std::vector<Scene*> order;
    for (const auto& scene : m_scenes) {
        if (scene.get() != m_persistentScene) order.push_back(scene.get());
    }
    order.push_back(m_persistentScene);
    return order;
}

Scene& World::CreateScene(std::string name, int buildIndex) {
    m_scenes.push_back(std::make_unique<Scene>(std::move(name), buildIndex, m_nextSceneHandle++));
    return *m_scenes.back();
}

void World::UnloadScene(Scene& scene) {
    if (&scene == m_persistentScene) return;
    // Takes the front root each time instead of iterating, since callbacks may add or remove
    // roots. Roots created while the scene unloads are destroyed too.
    while (!scene.m_roots.empty()) {
        GameObject* root = scene.m_roots.front()->m_gameObject;
        DestroyNow(*root);
        // A root whose destruction was refused would loop forever; move it along.
        if (!scene.m_roots.empty() && scene.m_roots.front()->m_gameObject == root) {
            scene.m_roots.erase(scene.m_roots.begin());
        }
    }
    scene.m_loaded = false;
    // Without this, CreateObject would go on placing new objects in a scene that is about to be
    // freed.
    if (m_targetScene == &scene) m_targetScene = nullptr;
    // Worked out before the erase below, which frees the scene that `scene` refers to.
    const bool wasActive = m_activeScene == &scene;
    std::erase_if(m_scenes, [&](const auto& owned) { return owned.get() == &scene; });
    if (wasActive) {
        m_activeScene = nullptr;
        // There is no early exit, so the most recently created of the remaining ordinary scenes
        // becomes active. If only the persistent scene is left, a new empty one is made, which
        // keeps m_activeScene from being null.
        for (const auto& owned : m_scenes) {
            if (owned.get() != m_persistentScene) m_activeScene = owned.get();
        }
        if (m_activeScene == nullptr) m_activeScene = &CreateScene("Untitled", -1);
    }
}

// Expects an object without a parent, because its Transform is listed among the new scene's roots.
// The whole subtree is then relabelled, as each object stores its own scene pointer.
void World::MoveToScene(GameObject& root, Scene& scene) {
    if (root.m_scene == &scene) return;
    std::vector<Transform*>& from = root.m_scene->m_roots;
    std::erase(from, root.m_transform);
    scene.m_roots.push_back(root.m_transform);
    std::vector<Handle<GameObject>> subtree;
    CollectSubtree(root, subtree);
    for (const auto& handle : subtree) handle->m_scene = &scene;
}

// --- application events ----------------------------------------------------

void World::SendApplicationEvent(AppEvent event, bool value) {
    // Receivers are gathered before the first callback, so objects created or destroyed by one
    // cannot disturb the walk. Those destroyed meanwhile fail to resolve and are skipped.
    std::vector<Handle<Behaviour>> receivers;
    ForEachObject([&](GameObject& object) {
        if (!object.m_activeInHierarchy) return;
        for (const auto& component : object.m_components) {
            auto* behaviour = AsBehaviour(component.get());
            if (behaviour != nullptr && behaviour->m_enabledState) receivers.emplace_back(behaviour);
        }
    });
    for (const auto& handle : receivers) {
        Behaviour* behaviour = handle.Get();
        if (behaviour == nullptr) continue;
        switch (event) {
            case AppEvent::Pause:
                Guard(*behaviour, "OnApplicationPause", [&] { behaviour->OnApplicationPause(value); });
                break;
            case AppEvent::Focus:
                Guard(*behaviour, "OnApplicationFocus", [&] { behaviour->OnApplicationFocus(value); });
                break;
            case AppEvent::Quit:
                Guard(*behaviour, "OnApplicationQuit", [&] { behaviour->OnApplicationQuit(); });
                break;
        }
    }
}

void World::RequestQuit() {
    if (m_quitSent) return;
    // Set at once, so repeated requests send a single Quit event. m_quitRequested follows only
    // after the event has gone out, which lets behaviours react before the quit becomes visible.
    m_quitSent = true;
    AtFrameEnd([this] {
        SendApplicationEvent(AppEvent::Quit, true);
        m_quitRequested = true;
    });
}

void World::NotifyPause(bool paused) {
    if (paused == m_paused) return;
    m_paused = paused;
    SendApplicationEvent(AppEvent::Pause, paused);
}

void World::NotifyFocus(bool focused) {
    if (focused == m_focused) return;
    m_focused = focused;
    SendApplicationEvent(AppEvent::Focus, focused);
}

// --- frame -----------------------------------------------------------------

void World::AtFrameEnd(std::function<void()> task) {
    // Outside a frame there is no frame end to wait for, so the task runs immediately and anything
    // it throws reaches the caller. Queued tasks have their exceptions caught and logged instead.
    if (!m_inFrame) {
        task();
        return;
    }
    m_frameEndTasks.push_back(std::move(task));
}

void World::RunFrameEndTasks() {
    // Tasks may queue more (a load step that must wait another frame); those run next frame.
    std::vector<std::function<void()>> tasks;
    tasks.swap(m_frameEndTasks);
    for (auto& task : tasks) {
        try {
            task();
        } catch (...) {
            Log::Exception("A frame-end task threw: {}", DescribeException());
        }
    }
}

// Needs a non-null clock, as it is read straight away. Restarting both marks from the new clock
// keeps the next frame from measuring a jump between two unrelated time sources, and realtime
// counts from here.
void World::SetClock(std::unique_ptr<Clock> clock) {
    m_clock = std::move(clock);
    m_clockOrigin = m_clock->Now();
    m_lastClock = m_clockOrigin;
}

void World::AddSystem(std::shared_ptr<EngineSystem> system, int order) {
    if (!system) return;
    // Waits in the pending list during a frame, so that the sort cannot move entries while
    // RunSystems walks them. The sequence number keeps systems of equal order in the order they
    // were added.
    m_pendingSystems.push_back({std::move(system), order, m_systemSequence++});
    if (!m_inFrame) ApplyPendingSystems();
}

void World::RemoveSystem(const EngineSystem* system) {
    for (auto& entry : m_systems) {
        if (entry.system.get() == system) {
            // The entry is emptied but kept, so indices hold while RunSystems is looping; it skips
            // empty entries. ApplyPendingSystems erases them once the frame is over.
            entry.system.reset();
            m_systemsChanged = true;
        }
    }
    std::erase_if(m_pendingSystems, [&](const SystemEntry& entry) { return entry.system.get() == system; });
    if (!m_inFrame) ApplyPendingSystems();
}

void World::ApplyPendingSystems() {
    if (m_pendingSystems.empty() && !m_systemsChanged) return;
    std::erase_if(m_systems, [](const SystemEntry& entry) { return entry.system == nullptr; });
    for (auto& entry : m_pendingSystems) m_systems.push_back(std::move(entry));
    m_pendingSystems.clear();
    std::stable_sort(m_systems.begin(), m_systems.end(), [](const SystemEntry& a, const SystemEntry& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    m_systemList.clear();
    for (const auto& entry : m_systems) m_systemList.push_back(entry.system);
    m_systemsChanged = false;
}

template <typename Call>
void World::RunSystems(std::string_view hook, Call&& call) {
    // An exception from one system is logged and the next system still gets its turn.
    for (size_t i = 0; i < m_systems.size(); ++i) {
        EngineSystem* system = m_systems[i].system.get();
        if (system == nullptr) continue;
        try {
            call(*system);
        } catch (...) {
            ReportSystemException(*system, hook);
        }
    }
}

void World::AdvanceTime() {
    detail::TimeState& time = Time::s_state;
    m_clock->BeginFrame();
    const double now = m_clock->Now();
    // Limits one frame's step. With a maximum of 0.1 s, a stall of 2 s advances game time by 0.1 s
    // at normal scale, and the rest is never made up because m_lastClock moves on to `now`. A
    // clock that steps back counts as 0. Only realtime below shows the full 2 s.
    const double elapsed = std::clamp(now - m_lastClock, 0.0, static_cast<double>(time.maximumDeltaTime));
    m_lastClock = now;
    ++time.frameCount;
    const double scaled = elapsed * static_cast<double>(time.timeScale);
    time.unscaledDeltaTime = static_cast<float>(elapsed);
    time.deltaTime = static_cast<float>(scaled);
    time.unscaledTime += elapsed;
    time.time += scaled;
    time.realtime = now - m_clockOrigin;
    // Each frame moves the smoothed value a fifth of the way to the new delta: from 0.016 with a
    // delta of 0.026 it becomes 0.018. The first frame takes its delta directly, since there is
    // nothing to blend with.
    time.smoothDeltaTime = time.frameCount == 1
                               ? time.deltaTime
                               : time.smoothDeltaTime + (time.deltaTime - time.smoothDeltaTime) * 0.2f;
}

void World::RunFixedSteps() {
    detail::TimeState& time = Time::s_state;
    const double step = static_cast<double>(time.fixedDeltaTime);
    int steps = 0;
    // Runs as many whole steps as fit into game time. With a step of 0.02 and time at 0.05, it
    // runs at 0.02 and 0.04, and the remaining 0.01 carries over to the next frame.
    while (time.fixedTime + step <= time.time + kTimeSlack) {
        // With a step of 0.02, a cap of 3 and time at 0.15, three steps reach 0.06. The 0.09 still
        // owed holds 4 whole steps, so fixedTime jumps to 0.14 and only the 0.01 remainder is
        // kept.
        if (steps >= time.maximumFixedSteps) {
            // Drop what is owed beyond the cap rather than spiral further behind.
            time.fixedTime += std::floor((time.time + kTimeSlack - time.fixedTime) / step) * step;
            break;
        }
        time.fixedTime += step;
        time.inFixedStep = true;
        RunPhase(kPhaseFixedUpdate);
        RunSystems("OnFixedStep", [&](EngineSystem& system) { system.OnFixedStep(time.fixedDeltaTime); });
        time.inFixedStep = false;
        ++steps;
    }
}

// Runs one frame in a fixed order. Callbacks and systems work first, while destruction requests,
// frame-end tasks, compaction and system changes wait until the phases are over, so the lists
// being walked are not reshuffled under them.
void World::Tick() {
    if (m_inFrame) {
        Log::Error("Engine::Tick was called from inside a frame; ignored");
        return;
    }
    m_inFrame = true;
    AdvanceTime();
    // Behaviours queued since the last frame get Start before this frame's input and fixed steps.
    RunStarts();
    m_phase = FramePhase::Input;
    RunSystems("OnInput", [](EngineSystem& system) { system.OnInput(); });
    m_phase = FramePhase::FixedStep;
    RunFixedSteps();
    m_phase.reset();
    // Input handlers and fixed steps may have enabled new behaviours; a second pass gives them
    // Start before their first Update.
    RunStarts();
    m_phase = FramePhase::Update;
    RunPhase(kPhaseUpdate);
    RunSystems("OnUpdate", [](EngineSystem& system) { system.OnUpdate(); });
    m_calls.Step();
    // Called after Update, so a routine resumed here sees this frame's updated state and still
    // runs before LateUpdate.
    m_routines.Step(false);
    m_phase = FramePhase::LateUpdate;
    RunPhase(kPhaseLateUpdate);
    RunSystems("OnLateUpdate", [](EngineSystem& system) { system.OnLateUpdate(); });
    m_phase = FramePhase::Render;
    RunSystems("OnRender", [](EngineSystem& system) { system.OnRender(); });
    m_phase = FramePhase::EndOfFrame;
    m_routines.Step(true);
    RunSystems("OnEndOfFrame", [](EngineSystem& system) { system.OnEndOfFrame(); });
    m_phase.reset();
    // Destroys come before the frame-end tasks, so a task no longer finds objects whose
    // destruction was requested earlier in the frame.
    ProcessDestroys();
    RunFrameEndTasks();
    CompactObjects();
    // Cleared only after the frame-end tasks, so that a task calling AtFrameEnd queues for the
    // next frame instead of running its work at once.
    m_inFrame = false;
    ApplyPendingSystems();
}

}  // namespace engine::detail
