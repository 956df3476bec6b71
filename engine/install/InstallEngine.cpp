/*
 * Registers the component types of the engine's packages by calling each package's own
 * registration function in turn: render, UI, audio, animation, physics, input, then behaviour
 * trees.
 */
#include "engine/install/InstallEngine.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/bt/BehaviourTreeTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UIComponents.h"

namespace engine {

void InstallEngine() {
    RegisterRenderTypes();
    RegisterUIComponents();
    RegisterAudioTypes();
    RegisterAnimTypes();
    RegisterPhysicsTypes();
    RegisterInputTypes();
    RegisterBehaviourTreeTypes();
}

}  // namespace engine
