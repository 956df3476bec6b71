// Row type of the configuration table Role_RoleData.
// One fighter kind: the player's role "1", every monster and boss.
// Columns are read in the order below; rows are handed out const, so only readImpl sets them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/config/LocalBean.h"

namespace LocalModels::Bean {

class Role_RoleData : public LocalBean {
public:
    static constexpr const char* data_file = "Role_RoleData";

    std::string ID;            // role id (key); a boss's id is also its boss id
    int32_t Type = 0;          // ROLEINFO_TYPE: 1 player, 2 monster, 3 boss
    std::string AttributeId;   // key of the Attribute_AttributeData row
    std::string InitSkillIds;  // Skill_SkillData keys separated by ","
    std::string PrefabPath;    // resource path of the role's template; also its object-pool key
    std::string WeaponId;      // key of the starting Weapon_WeaponData row
    std::string HitEffectId;   // copied into the role; no rule reads it
    float fireDelay = 0.0f;    // seconds from the start of an attack animation to the shot

    [[nodiscard]] std::unique_ptr<LocalBean> createBean() const override;
    [[nodiscard]] std::string GetFilename() const override;

protected:
    bool readImpl() override;
};

}  // namespace LocalModels::Bean
