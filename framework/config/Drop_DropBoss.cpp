// Column order of Drop_DropBoss.
#include "framework/config/Drop_DropBoss.h"

namespace LocalModels::Bean {

std::unique_ptr<LocalBean> Drop_DropBoss::createBean() const {
    return std::make_unique<Drop_DropBoss>();
}

std::string Drop_DropBoss::GetFilename() const {
    return data_file;
}

// Three positional reads in the order of the LOCAL_ROW list; ID and Gold are both integers, so the
// compiler would not notice them swapped.
bool Drop_DropBoss::readImpl() {
    ID = readInt();
    Gold = readInt();
    EquipList = readLocalString();
    return true;
}

}  // namespace LocalModels::Bean
