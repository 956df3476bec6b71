// The combat layer's doors to the layers built above it (the screens' health bars and
// floating numbers) and to camera rules that other parts of the game own. The layer that
// answers each installs it in its installation call (InstallScreens installs the bar and
// number doors; InstallCombat installs the camera doors with the main camera's view
// until the camera rig answers them). A call through one nobody installed is reported by
// name (CombatHooks.<door>) and gives none / false.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Boundary.h"
#include "engine/math/Vector3.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

// The world rectangle the main camera shows on the ground plane (x across, z up the screen).
struct ViewEdges {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;     // largest z shown
    float bottom = 0.0f;  // smallest z shown
};

// The two tweeners a boss entrance drives on its object.
enum class EntranceTween { Position, Rotation };

struct CombatHooks {
    template <typename Signature>
    using Door = engine::BoundaryFunction<Signature>;

    // A health bar spawned from the effect pool under `name`, following `target` at
    // `height`, put under the view root with unit scale. None when nothing was spawned.
    Door<engine::Component*(std::string_view name, engine::Transform* target, float height)> SpawnItemBlood{
        "CombatHooks.SpawnItemBlood"};
    // Puts the bar at the origin, activates it and shows hp of max.
    Door<void(engine::Component* bar, float hp, float max)> ShowItemBlood{"CombatHooks.ShowItemBlood"};
    // A floating number (or word) spawned under `name` over `target`, handed back after
    // `lifeTime` seconds.
    Door<void(std::string_view name, engine::Transform* target, const std::string& text, float lifeTime)>
        SpawnItemDamage{"CombatHooks.SpawnItemDamage"};

    // Whether a world point is inside the view (the monsters' shot rule).
    Door<bool(engine::Vector3 world)> IsOnScreen{"CombatHooks.IsOnScreen"};
    // The view's edges on the ground (the monsters' walking rule).
    Door<ViewEdges()> GetViewEdges{"CombatHooks.GetViewEdges"};

    // The boss entrance's tweeners (the screens' position and rotation tweens): the one of
    // that kind on `object`, or none; set to run from `from` to `to` over `duration`;
    // reset to their beginning; played forward.
    Door<engine::Component*(engine::GameObject* object, EntranceTween kind)> FindEntranceTween{
        "CombatHooks.FindEntranceTween"};
    Door<void(engine::Component* tween, engine::Vector3 from, engine::Vector3 to, float duration)>
        SetEntranceTween{"CombatHooks.SetEntranceTween"};
    Door<void(engine::Component* tween)> ResetEntranceTween{"CombatHooks.ResetEntranceTween"};
    Door<void(engine::Component* tween)> PlayEntranceTween{"CombatHooks.PlayEntranceTween"};

    static CombatHooks& Current();
    // Every door back to uninstalled (tests).
    static void Clear();
};
