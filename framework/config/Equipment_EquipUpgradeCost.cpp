// Column order of Equipment_EquipUpgradeCost.
#include "framework/config/Equipment_EquipUpgradeCost.h"

namespace LocalModels::Bean {

// Decodes one upgrade-cost row, two big-endian integers long.
std::unique_ptr<LocalBean> Equipment_EquipUpgradeCost::createBean() const {
    return std::make_unique<Equipment_EquipUpgradeCost>();
}

std::string Equipment_EquipUpgradeCost::GetFilename() const {
    return data_file;
}

bool Equipment_EquipUpgradeCost::readImpl() {
    // The columns take 8 bytes, so with the int16 length a row spans 10.
    ID = readInt();
    index = readInt();
    return true;
}

}  // namespace LocalModels::Bean
