// The bullet factory: bullets come from the object pool by the weapon's bullet path;
// the list it clears at a run's end is one that nothing fills, so bullets in flight end
// by themselves. Taking bullets comes with the volleys.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "framework/SingletonSelf.h"

class BulletFacory : public SingletonSelf<BulletFacory> {
public:
    std::vector<engine::Handle<engine::Component>> _list;

    // Called by the run controller when a run ends.
    void ClearAllBullet() { _list.clear(); }
};
