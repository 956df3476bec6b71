// The floor streamer of the run: builds the floor of the current level, streams its
// chunks as the camera rig moves and empties it for a return to the menu. Its chunks
// come with the level floors; here are the operations the run controller drives, kept
// overridable so that the run's order can be observed.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "framework/SingletonMono.h"

class MapCtrl : public SingletonMono<MapCtrl> {
public:
    // Builds the floor of the current level; the run controller calls it at the first
    // run start after start-up or after a return to the menu.
    virtual void Init() {}
    // The per-frame streaming step, third in the run controller's order.
    virtual void OnUpdate() {}
    // Empties the floor for a return to the menu.
    virtual void Reset() {}
};

ENGINE_COMPONENT(MapCtrl, engine::Behaviour);
