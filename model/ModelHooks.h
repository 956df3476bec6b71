// The model layer's doors to subsystems built above it, which it must not include: each
// hook is set once at start-up by the layer that answers it. An unset hook falls back
// as its line says (with a log line where the game would misbehave).
//
//   game/   ModelHooks::MonsterBloodRation() = [] { return MapManager::Instance().MonsterBloodRation; };
//   combat/ ModelHooks::HeroObject()         = [] { return Player::Instance()->GetGameObject(); };
//           ModelHooks::CreatePlayerSkill()  = [](auto& id, auto& role) { return SkillInfo::Create(id, role);
//           }; ModelHooks::CreateEnemySkill()   = [](auto& id, auto& role, auto* self, auto* target) { ... };
//   services/ ModelHooks::LogClick()         = [](auto name, auto key, auto& value) {
//   SDKManager::LogClick(...); };
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "model/IRoleSkill.h"

namespace engine {
class GameObject;
}
class RoleInfo;
class BaseAbillityContainer;

struct ModelHooks {
    // The current level's monster hit-point ratio, read when a monster's role is built.
    // Unset: 1 (the table's hit points as they are).
    using MonsterBloodRationHook = std::function<float()>;
    // The hero's scene object: where a weapon that was never bound fires from. Unset or
    // null: no start point.
    using HeroObjectHook = std::function<engine::GameObject*()>;
    // A new SkillInfo of that skill id for the role (the hero's skills and the skills a
    // role applies in full). Unset: no skill is made, after an error log line.
    using PlayerSkillFactory = std::function<std::shared_ptr<IRoleSkill>(
        const std::string& skillId, const std::shared_ptr<RoleInfo>& role)>;
    // A new EnemySkillInfo of that skill id for a monster's role, with its own actor and the
    // actor it fights (valid for the call only). Unset: no skill is made, after an error log line.
    using EnemySkillFactory = std::function<std::shared_ptr<IRoleSkill>(
        const std::string& skillId, const std::shared_ptr<RoleInfo>& role,
        BaseAbillityContainer* selfAbillityContainer, BaseAbillityContainer* targetAbillityContainer)>;
    // The maker SDK's click log (name, parameter key, boxed value); fire and forget. Unset: nothing.
    using LogClickHook =
        std::function<void(std::string_view clickName, std::string_view key, const std::any& value)>;

    static MonsterBloodRationHook& MonsterBloodRation();
    static HeroObjectHook& HeroObject();
    static PlayerSkillFactory& CreatePlayerSkill();
    static EnemySkillFactory& CreateEnemySkill();
    static LogClickHook& LogClick();

    // Every hook back to unset (tests).
    static void Clear();
};
