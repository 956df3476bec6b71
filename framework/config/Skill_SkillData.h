// Row type of the configuration table Skill_SkillData.
// Skills of the hero and of monsters and bosses.
// Columns are read in the order below; rows are handed out const, so only readImpl sets them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/config/LocalBean.h"

namespace LocalModels::Bean {

class Skill_SkillData : public LocalBean {
public:
    static constexpr const char* data_file = "Skill_SkillData";

    std::string ID;                          // skill id (key): the decimal text of an integer
    int32_t Type = 0;                        // Player 1, Monster 2, Boss 3
    std::string ChangeAttributeName;         // attribute changed on the owner; empty for none
    std::string ChangeAttributeValue;        // signed amount added to it
    std::string ChangeWeaponAttrName;        // volley field changed on the owner's weapon; empty for none
    std::string ChangeWeaponAttrValue;       // amount added to it
    std::string ChangeEnemyWeaponAttrName;   // volley field changed on every opposing weapon
    std::string ChangeEnemyWeaponAttrValue;  // amount for it; empty: no opposing weapon changes
    std::string SkillBehaviorIds;            // SkillBehavior_SkillBehaviorData keys separated by ","
    std::string Icon;                        // sprite name under "Textures/ui/"
    std::string Name;                        // name shown on the skill roll
    int32_t ChooseMaxNUm = 0;                // how often it may be chosen in one run
    std::string Desc;                        // tip shown after the skill is chosen

    [[nodiscard]] std::unique_ptr<LocalBean> createBean() const override;
    [[nodiscard]] std::string GetFilename() const override;

protected:
    bool readImpl() override;
};

}  // namespace LocalModels::Bean
