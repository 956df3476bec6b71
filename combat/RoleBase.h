// Base of the hero's model component: the shoot points of an earlier control scheme and
// the protection effect.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

class RoleBase : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> shootPoint;  // only the earlier control scheme fires from these
    engine::Handle<engine::GameObject> shootPointRight;
    engine::Handle<engine::GameObject> ProtectObject;  // the protection effect

    virtual void Move(engine::Vector3 dir) { (void)dir; }
    void PlayTween() {}
};

ENGINE_COMPONENT(RoleBase, engine::Behaviour, shootPoint, shootPointRight, ProtectObject);
