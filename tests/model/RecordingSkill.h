// A stand-in for the combat layer's skills: it writes each call into a journal, adds 1 to
// the attack of the role it is applied to and 1 to the speed of every opposing weapon, and
// carries a callback that a deep copy must drop.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "model/IRoleSkill.h"
#include "model/ModelHooks.h"
#include "model/RoleAttributes.h"
#include "model/RoleInfo.h"
#include "model/WeaponInfo.h"

namespace modeltest {

class RecordingSkill final : public IRoleSkill {
public:
    RecordingSkill(std::string skillId, const std::shared_ptr<RoleInfo>& owner,
                   std::vector<std::string>* journal)
        : id(std::move(skillId)), role(owner), log(journal) {}

    void Apply(RoleAttributes* roleAttributes, WeaponInfo* /*weaponInfo*/,
               const WeaponInfoList* enemyWeaponInfos, bool isApplySkillBehavior) override {
        const auto owner = role.lock();
        log->push_back(fmt::format("apply {} behaviours={} enemies={} listStored={}", id,
                                   isApplySkillBehavior,
                                   enemyWeaponInfos ? static_cast<int>(enemyWeaponInfos->size()) : -1,
                                   owner && owner->enemyWeaponInfos != nullptr));
        if (roleAttributes) roleAttributes->AddAttack(1);
        if (enemyWeaponInfos) {
            for (const auto& weapon : *enemyWeaponInfos) weapon->AddBulletSpeed(1.0f);
        }
    }
    void AllSkillStop() override { log->push_back("stop " + id); }

    [[nodiscard]] std::shared_ptr<IRoleSkill> Clone(DeepCloneContext& context) const override {
        auto copy = context.Remember(this, std::make_shared<RecordingSkill>(*this));
        copy->role = context.Copy(role.lock());
        copy->onFired = nullptr;
        return copy;
    }

    std::string id;
    std::weak_ptr<RoleInfo> role;
    std::vector<std::string>* log;
    std::function<void()> onFired;
};

// Installs both skill factories, making RecordingSkills that write into `journal`.
inline void UseRecordingSkills(std::vector<std::string>& journal) {
    ModelHooks::CreatePlayerSkill() = [&journal](const std::string& skillId,
                                                 const std::shared_ptr<RoleInfo>& role) {
        return std::make_shared<RecordingSkill>(skillId, role, &journal);
    };
    ModelHooks::CreateEnemySkill() = [&journal](const std::string& skillId,
                                                const std::shared_ptr<RoleInfo>& role, BaseAbillityContainer*,
                                                BaseAbillityContainer*) {
        return std::make_shared<RecordingSkill>(skillId, role, &journal);
    };
}

}  // namespace modeltest
