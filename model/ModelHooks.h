// The model layer's doors to subsystems built above it, which it must not include: the
// layer that answers each installs it in its installation call (the combat layer installs
// HeroObject). A call through a door nobody installed is reported by name
// (ModelHooks.<door>) and falls back as its line says.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Boundary.h"
#include "model/IRoleSkill.h"

namespace engine {
class GameObject;
}
class RoleInfo;
class BaseAbillityContainer;

struct ModelHooks {
    // The current level's monster hit-point ratio, read when a monster's role is built.
    // Uninstalled: 1 (the table's hit points as they are).
    using MonsterBloodRationHook = engine::BoundaryFunction<float()>;
    // The hero's scene object: where a weapon that was never bound fires from. Uninstalled
    // or null: no start point.
    using HeroObjectHook = engine::BoundaryFunction<engine::GameObject*()>;
    // A new SkillInfo of that skill id for the role (the hero's skills and the skills a
    // role applies in full). Uninstalled: no skill is made.
    using PlayerSkillFactory = engine::BoundaryFunction<std::shared_ptr<IRoleSkill>(
        const std::string& skillId, const std::shared_ptr<RoleInfo>& role)>;
    // A new EnemySkillInfo of that skill id for a monster's role, with its own actor and the
    // actor it fights (valid for the call only). Uninstalled: no skill is made.
    using EnemySkillFactory = engine::BoundaryFunction<std::shared_ptr<IRoleSkill>(
        const std::string& skillId, const std::shared_ptr<RoleInfo>& role,
        BaseAbillityContainer* selfAbillityContainer, BaseAbillityContainer* targetAbillityContainer)>;

    // A healing pickup's credit reaching the hero (Player.AddPlayerHp: a dead hero is not
    // healed) and its heal effect. Installed by the combat layer.
    using HeroHpHook = engine::BoundaryFunction<void(int32_t value)>;
    using HeroEffectHook = engine::BoundaryFunction<void()>;

    static MonsterBloodRationHook& MonsterBloodRation();
    static HeroHpHook& AddPlayerHp();
    static HeroEffectHook& PlayAddBloodEffect();
    static HeroObjectHook& HeroObject();
    static PlayerSkillFactory& CreatePlayerSkill();
    static EnemySkillFactory& CreateEnemySkill();

    // Every door back to uninstalled (tests).
    static void Clear();
};
