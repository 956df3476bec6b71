/*
 * Answers every count on demand from the engine's world and keeps no state: active objects by
 * walking them all, routines and delayed calls from the world's own stores.
 */
#include "engine/core/WorldCounts.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/detail/World.h"

namespace engine {

size_t ActiveObjectCount() {
    size_t count = 0;
    Engine::Get().GetWorld().ForEachObject([&count](const GameObject& object) {
        if (object.IsActiveInHierarchy()) ++count;
    });
    return count;
}

size_t RoutineCount() {
    return Engine::Get().GetWorld().Routines().LiveCount();
}

size_t DelayedCallCount() {
    return Engine::Get().GetWorld().Calls().PendingCount();
}

}  // namespace engine
