// The process-wide object pool, keyed by resource path: objects are instantiated from
// the template at that path once and then handed out and back instead of destroyed.
// Every object the pool makes is named by its path, so an object's name is its key.
// Main thread only; no lock.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "framework/SingletonMono.h"

class PoolManager : public SingletonMono<PoolManager> {
public:
    // The next object for `path` at the world `position`: the idle one handed back
    // earliest (it keeps the parent it was made under), else a new copy of the template
    // put under `parent` (null: PoolParent()). Null after an error line when the path
    // has no template.
    engine::GameObject* GetPool(std::string_view path, const engine::Vector3& position,
                                engine::Transform* parent = nullptr);
    // GetPool(folder + name, ...), joined without a separator.
    engine::GameObject* GetPool(std::string_view folder, std::string_view name,
                                const engine::Vector3& position, engine::Transform* parent = nullptr);

    // Makes idle objects for `path` until the key holds `count` (idle and handed out), and
    // room in its lists for that many however they turn over, so that play hands them out
    // and back without making anything. Returns how many it made; 0 after an error line
    // when the path has no template.
    int Prefill(std::string_view path, int count);

    // Hands an object back: deactivates it and makes it idle for reuse. An object the pool
    // did not make is only deactivated; one handed back twice is idle once.
    void AddPool(engine::GameObject* obj);
    // Hands back every object handed out under the key, in the order they were handed out.
    void ClearPool(std::string_view key);

    // Hands the object back after `seconds` of game time, unless it was handed back (or
    // handed out anew) meanwhile. Deactivated first when still active.
    void ReturnAfter(engine::GameObject* obj, float seconds);

    // The default parent of new pooled objects, a scene object "poolParent" made on first need.
    engine::Transform* PoolParent();

    // Idle and handed-out objects under the key (0 for an unknown key).
    [[nodiscard]] int IdleCount(std::string_view key) const;
    [[nodiscard]] int HandedOutCount(std::string_view key) const;

private:
    using ObjectList = std::vector<engine::Handle<engine::GameObject>>;

    // The idle objects of a key, oldest first from `head` (taken from the front without
    // moving the rest), and the handed-out ones in hand-out order, where a hand-back leaves
    // an empty handle so the others keep their places (squeezed out once they are many).
    struct KeyLists {
        ObjectList idle;
        size_t idleHead = 0;
        ObjectList handedOut;
        size_t handedOutCount = 0;  // entries that are not empty handles
    };
    // Where an object the pool met stands, so a hand-back finds it without a search.
    struct PooledState {
        uint32_t handOuts = 0;  // how often it was handed out: a late hand-back can tell it is stale
        KeyLists* idleIn = nullptr;
        KeyLists* handedOutIn = nullptr;
        size_t handedOutSlot = 0;
    };

    // The key's entry, made on first need; its key string outlives any view passed in.
    std::pair<const std::string, KeyLists>& ListsFor(std::string_view key);
    [[nodiscard]] bool IsHandedOut(const engine::Handle<engine::GameObject>& handle,
                                   const PooledState& state) const;
    static void SqueezeHandedOut(KeyLists& lists, std::unordered_map<int, PooledState>& states);
    static void SqueezeIdle(KeyLists& lists);
    engine::Coroutine ReturnLater(engine::Handle<engine::GameObject> handle, uint32_t handOut, float seconds);

    std::map<std::string, KeyLists, std::less<>> m_keys;
    std::unordered_map<int, PooledState> m_states;  // by instance id
    std::string m_joinedPath;                       // reused by the folder-and-name lookup
    engine::Handle<engine::GameObject> poolParent;
};

ENGINE_COMPONENT(PoolManager, ::engine::Behaviour);
