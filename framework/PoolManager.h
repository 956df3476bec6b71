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
    engine::GameObject* GetPool(const std::string& path, const engine::Vector3& position,
                                engine::Transform* parent = nullptr);
    // GetPool(folder + name, ...), joined without a separator.
    engine::GameObject* GetPool(std::string_view folder, std::string_view name,
                                const engine::Vector3& position, engine::Transform* parent = nullptr);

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

    std::map<std::string, ObjectList, std::less<>> poolGameObjects;  // idle, oldest first
    std::map<std::string, ObjectList, std::less<>> activeObjects;    // handed out
    // How often each object was handed out, so a late hand-back can tell it is stale.
    std::unordered_map<int, uint32_t> m_handOuts;
    engine::Handle<engine::GameObject> poolParent;
};

ENGINE_COMPONENT(PoolManager, ::engine::Behaviour);
