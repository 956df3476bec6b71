// The run controller's doors to the layers built above game/ (the hero and the player
// controller in combat/), which it must not include. The combat layer's installation
// (InstallCombat) fills them; a call through one nobody installed is reported by name
// (GameHooks.<door>) and does nothing (the hero's battle hit points then read 0).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Boundary.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}
class RoleInfo;

struct GameHooks {
    template <typename Signature>
    using Door = engine::BoundaryFunction<Signature>;

    // The hero.
    Door<void()> PlayerUpdate{
        "GameHooks.PlayerUpdate"};  // per-frame step: death sequence, or move, aim, fire, pickups
    Door<void()> PlayerFixedUpdate{"GameHooks.PlayerFixedUpdate"};  // called later in the same frame step
    Door<void(bool isShow)> PlayerShowSelf{"GameHooks.PlayerShowSelf"};
    Door<void()> PlayerReset{"GameHooks.PlayerReset"};  // fresh battle copy of the player role; hidden
    Door<void()> RevivePlayer{"GameHooks.RevivePlayer"};
    Door<int32_t()> PlayerBattleHp{"GameHooks.PlayerBattleHp"};  // hit points of the hero's battle copy
    Door<bool()> PlayerIsDeath{"GameHooks.PlayerIsDeath"};       // the hero is in the death state
    // The hero's battle copy (its attack and initial skills weigh the spawn rule); none before a run.
    Door<const RoleInfo*()> PlayerBattleRole{"GameHooks.PlayerBattleRole"};
    // The next level's steps on the hero: back to (0, 0, -15), the chosen skill applied,
    // the shield effect for the shield skill.
    Door<void()> PlayerResetPosition{"GameHooks.PlayerResetPosition"};
    Door<void(const std::string& skillId)> PlayerInitAddSkill{"GameHooks.PlayerInitAddSkill"};
    Door<void()> PlayerShowEffectDefenseGo{"GameHooks.PlayerShowEffectDefenseGo"};

    // The player controller.
    Door<void()> PlayerCtrlUpdate{"GameHooks.PlayerCtrlUpdate"};
    Door<void()> ObtainPlayerCtrl{
        "GameHooks.ObtainPlayerCtrl"};  // finds it, or creates it on a new unnamed object
    Door<void()> PlayerCtrlInit{"GameHooks.PlayerCtrlInit"};  // dresses and starts the hero
    Door<void(bool isClear)> PlayerCtrlEndGame{"GameHooks.PlayerCtrlEndGame"};
    Door<void()> PlayerCtrlClearAll{"GameHooks.PlayerCtrlClearAll"};

    // The entity template layer: prepares an entity a hand-made map created.
    Door<void(engine::GameObject* entity, bool elite, bool call, bool divide, int entityId)> InitEntityBase{
        "GameHooks.InitEntityBase"};

    // The live-monster registry (combat/SpriteManager), which holds combat actors.
    Door<void(engine::Vector3 position, const std::string& roleId)> EnemyGotoWar{"GameHooks.EnemyGotoWar"};
    Door<void()> RemoveAllEnemy{"GameHooks.RemoveAllEnemy"};
    // A level starts with `liveMonsters` at once of the roles `roleIds` (repeated as many
    // times as the level sends them): the battle's pools are filled up before its first frame.
    Door<void(const std::vector<std::string>& roleIds, int liveMonsters)> PrefillBattlePools{
        "GameHooks.PrefillBattlePools"};
    Door<int()> GetEnemyNum{"GameHooks.GetEnemyNum"};
    Door<int64_t()> GetAllEnemyHp{"GameHooks.GetAllEnemyHp"};

    // The skill choice that the bartender's keeper opens when the hero touches him (the
    // game is paused by then). The roll screen installs its own; until it does, the game
    // layer's installation answers with the level's first offered skill and the next level.
    Door<void()> OpenSkillChoice{"GameHooks.OpenSkillChoice"};

    // Bullets in flight at a run's end.
    Door<void()> ClearAllBullet{"GameHooks.ClearAllBullet"};

    static GameHooks& Current();
    // Every door back to uninstalled (tests).
    static void Clear();
};
