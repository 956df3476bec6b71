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
#include "model/WeaponInfo.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine
class BaseAbillityContainer;

// The world rectangle the main camera shows on the ground plane (x across, z up the screen).
struct ViewEdges {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;     // largest z shown
    float bottom = 0.0f;  // smallest z shown
};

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

    // Sets the bar to hp of max; resizes it for a new maximum (afresh with init).
    Door<void(engine::Component* bar, float hp, float max)> SetItemBloodValue{
        "CombatHooks.SetItemBloodValue"};
    Door<void(engine::Component* bar, float max, bool init)> SetItemBloodMaxValue{
        "CombatHooks.SetItemBloodMaxValue"};

    // --- what the hero asks of the parts around it ---
    // The nearest living monster on screen to the hero, or none (the live-monster
    // registry's SpriteManager.FindNearestEnemy). InstallCombat answers none until the
    // registry installs its own: no monster is on the field without it.
    Door<BaseAbillityContainer*()> FindNearestEnemy{"CombatHooks.FindNearestEnemy"};
    // The live monsters' weapons, the opponents' weapons of the hero's initial skills
    // (the registry's monsterWeaponInfos). InstallCombat answers an empty list until then.
    Door<std::shared_ptr<WeaponInfoList>()> GetMonsterWeaponInfos{"CombatHooks.GetMonsterWeaponInfos"};
    // A pickup of the drop manager's list (its DropGoods): whether it lies live on the
    // floor; sending it to the hero over `seconds` (credited when it arrives); handing it
    // back to its pool uncredited. Installed with the pickups.
    Door<bool(engine::GameObject* pickup)> IsPickupLive{"CombatHooks.IsPickupLive"};
    Door<void(engine::GameObject* pickup, float seconds)> GetDropGoods{"CombatHooks.GetDropGoods"};
    Door<void(engine::GameObject* pickup)> DisposeDropGoods{"CombatHooks.DisposeDropGoods"};
    // The revive offer after the run's first death. True when an offer opened: its screen
    // then raises ReviveGame or End. False when none can be made: the hero ends the run as
    // a declined offer would. InstallCombat installs "no offer" until the revive screen
    // installs its own.
    Door<bool()> OfferRevive{"CombatHooks.OfferRevive"};
    // The bartender reached: the quest completion log of the level's row id with the
    // quest id "1", "2" or "3" (installed by the services layer).
    Door<void(int32_t levelId, const std::string& questName, const std::string& questId)> LogQuestCompleted{
        "CombatHooks.LogQuestCompleted"};

    static CombatHooks& Current();
    // Every door back to uninstalled (tests).
    static void Clear();
};
