// Column order of Equipment_EquipConfig.
#include "framework/config/Equipment_EquipConfig.h"

namespace LocalModels::Bean {

// Decodes one equipment variant, with readImpl consuming seven columns back to back.
std::unique_ptr<LocalBean> Equipment_EquipConfig::createBean() const {
    // The loader casts the result to this row type unchecked, so no other type may be made here.
    return std::make_unique<Equipment_EquipConfig>();
}

std::string Equipment_EquipConfig::GetFilename() const {
    return data_file;
}

bool Equipment_EquipConfig::readImpl() {
    ID = readInt();
    basicID = readInt();
    quality = readInt();
    initProps = readLocalString();
    upgradeProps = readLocalString();
    upgradePropsType = readInt();
    maxLv = readInt();
    return true;
}

}  // namespace LocalModels::Bean
