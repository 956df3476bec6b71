// A scene component of the bridge with empty start and per-frame steps; nothing uses it.
#pragma once

#include "engine/core/Behaviour.h"

class VostrandObject : public engine::Behaviour {
protected:
    void Start() override {}
    void Update() override {}
};
