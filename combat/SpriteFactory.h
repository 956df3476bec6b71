// Monsters by role id, taken from the object pool by the role's template path. Its own
// Create makes nothing: every monster comes from the pool, not from the factory's stacks.
#pragma once

#include <memory>
#include <string>

#include "combat/BaseAbillityContainer.h"
#include "framework/BaseFactory.h"

class SpriteFactory : public BaseFactory<SpriteFactory> {
public:
    // A monster of that role at the world origin, its role built and reset; none after a
    // log line when the role has no row or its template cannot be made.
    [[nodiscard]] BaseAbillityContainer* GetSprite(const std::string& roleId);

protected:
    std::unique_ptr<IDispose> Create(int type) override {
        (void)type;
        return nullptr;
    }
};
