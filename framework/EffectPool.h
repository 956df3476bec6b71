// The effect spawner: takes an effect object "Prefabs/Effect/" + name from the object
// pool at a world position, optionally hands it back after a life time, and returns its
// component T. DoSpawn spawns nothing while the effects debug switch is off.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "framework/DebugToggle.h"
#include "framework/PoolManager.h"

template <class T>
class EffectPool {
public:
    static constexpr std::string_view kFolder = "Prefabs/Effect/";

    // The spawner; it has no state, so every request may share the one object.
    static EffectPool& Instance() {
        static EffectPool instance;
        return instance;
    }

    // Null while DebugToggle::IsUseEffect is off; otherwise DoSpawnNew.
    T* DoSpawn(std::string_view name, const engine::Vector3& position, float time) {
        if (!DebugToggle::IsUseEffect) return nullptr;
        return DoSpawnTemp(name, position, time);
    }
    // Spawns regardless of the switch. With time > 0 the effect goes back to the pool
    // after that many seconds of game time. Null when nothing was spawned or the object
    // has no T.
    T* DoSpawnNew(std::string_view name, const engine::Vector3& position, float time) {
        return DoSpawnTemp(name, position, time);
    }
    T* DoSpawnTemp(std::string_view name, const engine::Vector3& position, float time) {
        PoolManager* pool = PoolManager::Instance();
        engine::GameObject* effect = pool->GetPool(kFolder, name, position, nullptr);
        if (effect == nullptr) return nullptr;
        if (time > 0.0f) pool->ReturnAfter(effect, time);
        return effect->GetComponent<T>();
    }
};
