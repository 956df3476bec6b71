// Column order of Equipment_EquipBasic.
#include "framework/config/Equipment_EquipBasic.h"

namespace LocalModels::Bean {

std::unique_ptr<LocalBean> Equipment_EquipBasic::createBean() const {
    return std::make_unique<Equipment_EquipBasic>();
}

std::string Equipment_EquipBasic::GetFilename() const {
    return data_file;
}

// Two integers are followed by seven texts, told apart by position alone. Inserting a column among
// the texts without its read here would shift each later one, for instance putting desc into icon.
bool Equipment_EquipBasic::readImpl() {
    ID = readInt();
    typeID = readInt();
    modelName = readLocalString();
    PrefablName = readLocalString();
    name = readLocalString();
    desc = readLocalString();
    icon = readLocalString();
    ControllerName = readLocalString();
    WeaponId = readLocalString();
    return true;
}

}  // namespace LocalModels::Bean
