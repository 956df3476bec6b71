// Column order of ShoppingMall_BoxData.
#include "framework/config/ShoppingMall_BoxData.h"

namespace LocalModels::Bean {

// Creates shop box rows and fills them in column order; the weighted prize list stays one unsplit
// text, left for its user to parse.
std::unique_ptr<LocalBean> ShoppingMall_BoxData::createBean() const {
    return std::make_unique<ShoppingMall_BoxData>();
}

std::string ShoppingMall_BoxData::GetFilename() const {
    return data_file;
}

bool ShoppingMall_BoxData::readImpl() {
    ID = readInt();
    BoxId = readInt();
    EquipIdAndWeight = readLocalString();
    return true;
}

}  // namespace LocalModels::Bean
