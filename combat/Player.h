// The hero, reached through Player::Instance(). The run controller drives it each frame
// and at the start and end of runs; its movement, aim, fire, hits, death and revive come
// with the combat. Its steps are overridable so that the run's order can be observed.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "model/RoleInfo.h"

class Player : public engine::Behaviour {
public:
    // The hero, set at its wake-up; null before.
    [[nodiscard]] static Player* Instance() { return s_instance.Get(); }

    std::shared_ptr<::RoleInfo> RoleInfo;  // the run's battle copy of the player role
    bool isNewJoy = false;                 // scene setting: the touch mover moves the hero, not the stick

    // The per-frame step of a run, first in the controller's order.
    virtual void PlayerUpdate() {}
    // Called later in the same frame step; does nothing.
    virtual void PlayerFixedUpdate() {}
    // Activates or deactivates the hero's object when that differs.
    virtual void ShowSelf(bool isShow);
    // A fresh battle copy of the persistent player role; the hero is hidden.
    virtual void Reset();
    // Brings the hero back after a paid-out revive.
    virtual void RevivePlayer() {}
    // Releases the wall lock; the touch mover calls it while a finger drags the hero.
    virtual void SetFreeType() {}
    // Hit points of the battle copy; 0 without one.
    [[nodiscard]] int32_t BattleHp() const;

protected:
    void Awake() override;

private:
    static inline engine::Handle<Player> s_instance;
};

ENGINE_COMPONENT(Player, engine::Behaviour, isNewJoy);
