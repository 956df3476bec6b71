// Column order of Skill_SkillData.
#include "framework/config/Skill_SkillData.h"

namespace LocalModels::Bean {

// Supplies what a table loader needs from one skill row: a blank object, the file name, and
// readImpl to fill the object column by column.
std::unique_ptr<LocalBean> Skill_SkillData::createBean() const {
    return std::make_unique<Skill_SkillData>();
}

std::string Skill_SkillData::GetFilename() const {
    return data_file;
}

// The read calls carry no column names, so their order has to match the file; swapping two of them
// shifts values into the wrong fields.
bool Skill_SkillData::readImpl() {
    ID = readLocalString();
    Type = readInt();
    ChangeAttributeName = readLocalString();
    ChangeAttributeValue = readLocalString();
    ChangeWeaponAttrName = readLocalString();
    ChangeWeaponAttrValue = readLocalString();
    ChangeEnemyWeaponAttrName = readLocalString();
    // Kept as text so that an empty cell stays distinct from "0".
    ChangeEnemyWeaponAttrValue = readLocalString();
    SkillBehaviorIds = readLocalString();
    Icon = readLocalString();
    Name = readLocalString();
    ChooseMaxNUm = readInt();
    Desc = readLocalString();
    return true;
}

}  // namespace LocalModels::Bean
