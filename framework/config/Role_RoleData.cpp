// Column order of Role_RoleData.
#include "framework/config/Role_RoleData.h"

namespace LocalModels::Bean {

// Creates role rows and fills their eight columns in sequence.
std::unique_ptr<LocalBean> Role_RoleData::createBean() const {
    return std::make_unique<Role_RoleData>();
}

std::string Role_RoleData::GetFilename() const {
    return data_file;
}

// ID is read as text, so role "1" keeps a string key. The result is true whatever the reads yield.
bool Role_RoleData::readImpl() {
    ID = readLocalString();
    Type = readInt();
    AttributeId = readLocalString();
    InitSkillIds = readLocalString();
    PrefabPath = readLocalString();
    WeaponId = readLocalString();
    HitEffectId = readLocalString();
    fireDelay = readFloat();
    return true;
}

}  // namespace LocalModels::Bean
