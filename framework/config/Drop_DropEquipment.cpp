// Column order of Drop_DropEquipment.
#include "framework/config/Drop_DropEquipment.h"

namespace LocalModels::Bean {

std::unique_ptr<LocalBean> Drop_DropEquipment::createBean() const {
    return std::make_unique<Drop_DropEquipment>();
}

std::string Drop_DropEquipment::GetFilename() const {
    return data_file;
}

// Three integers come first, then the text. A new column needs its read at the matching position,
// or the fields after it take their neighbours' values.
bool Drop_DropEquipment::readImpl() {
    ID = readInt();
    intervalInning = readInt();
    dropLv = readInt();
    equipList = readLocalString();
    return true;
}

}  // namespace LocalModels::Bean
