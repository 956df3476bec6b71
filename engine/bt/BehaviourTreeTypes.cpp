/*
 * Registers the tree component's type; task types are not registered here.
 */
#include "engine/bt/BehaviourTreeTypes.h"

#include "engine/bt/BehaviourTreeComponent.h"

namespace engine {

void RegisterBehaviourTreeTypes() {
    RegisterTypes<BehaviourTreeComponent>();
}

}  // namespace engine
