// Column order of SkillBehavior_SkillBehaviorData.
#include "framework/config/SkillBehavior_SkillBehaviorData.h"

namespace LocalModels::Bean {

// Creates skill step rows and fills each from fourteen reads in column order.
std::unique_ptr<LocalBean> SkillBehavior_SkillBehaviorData::createBean() const {
    return std::make_unique<SkillBehavior_SkillBehaviorData>();
}

std::string SkillBehavior_SkillBehaviorData::GetFilename() const {
    return data_file;
}

// Neighbouring columns often share a type, such as the four floats from StealthAppearDistance to
// harm, so swapping two of them still compiles but puts each value in the wrong member.
bool SkillBehavior_SkillBehaviorData::readImpl() {
    ID = readLocalString();
    Duration = readFloat();
    ActionName = readLocalString();
    ActionConditonName = readLocalString();
    ActionConditonValue = readInt();
    MoveType = readInt();
    MoveTime = readFloat();
    MoveDistance = readFloat();
    StealthType = readInt();
    StealthAppearDistance = readFloat();
    AttackDistance = readFloat();
    AttackRange = readFloat();
    harm = readFloat();
    RangeType = readInt();
    return true;
}

}  // namespace LocalModels::Bean
