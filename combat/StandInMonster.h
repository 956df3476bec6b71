// A plain monster for the waves until the monsters' own behaviours are built: it walks
// straight at the hero, takes the hero's bullets, dies, reports its death to the drops
// and goes back to the pool 1.3 seconds later. Kept apart so it is replaced whole.
#pragma once

#include <memory>
#include <string>

#include "combat/BaseAbillityContainer.h"
#include "engine/core/TypeRegistry.h"

class StandInMonster : public BaseAbillityContainer {
public:
    static constexpr float kDisposeDelay = 1.3f;  // the death stays on the floor this long
    static constexpr float kStopDistance = 1.2f;  // walks no closer to the hero than this

    // Fresh role data, alive and walking.
    void Reset() override;
    // Off the registry, cleaned up and back to the pool.
    void Dispose() override;
    // Takes a hit of `harm`; at 0 hit points it dies.
    void TakeHit(int32_t harm);
    void DisposeAfterDeath() { Dispose(); }

protected:
    std::shared_ptr<::RoleInfo> CreateRoleInfo(const std::string& roleId) override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Die();
};

ENGINE_COMPONENT(StandInMonster, BaseAbillityContainer);
ENGINE_METHODS(StandInMonster, DisposeAfterDeath);
