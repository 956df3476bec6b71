// Column order of Attribute_AttributeData.
#include "framework/config/Attribute_AttributeData.h"

namespace LocalModels::Bean {

std::unique_ptr<LocalBean> Attribute_AttributeData::createBean() const {
    return std::make_unique<Attribute_AttributeData>();
}

std::string Attribute_AttributeData::GetFilename() const {
    return data_file;
}

// The readers take no column name, so the call order alone decides which value lands in which
// field. Swapping Hp and MaxHp would still compile, and LifeCount must stay the integer between
// two runs of floats.
bool Attribute_AttributeData::readImpl() {
    ID = readLocalString();
    Hp = readInt();
    MaxHp = readInt();
    Defense = readInt();
    Attack = readInt();
    AttackSpeed = readFloat();
    AttackDistance = readFloat();
    LifeCount = readInt();
    CritRate = readFloat();
    KillRate = readFloat();
    MoveSpeed = readFloat();
    return true;
}

}  // namespace LocalModels::Bean
