// Column order of Attribute_AttributeName.
#include "framework/config/Attribute_AttributeName.h"

namespace LocalModels::Bean {

// The new row holds defaults; nothing is copied from this one.
std::unique_ptr<LocalBean> Attribute_AttributeName::createBean() const {
    return std::make_unique<Attribute_AttributeName>();
}

std::string Attribute_AttributeName::GetFilename() const {
    return data_file;
}

// ID and NameId are both texts read by position, so exchanging them would compile and key rows by
// name.
bool Attribute_AttributeName::readImpl() {
    ID = readLocalString();
    NameId = readLocalString();
    Type = readInt();
    return true;
}

}  // namespace LocalModels::Bean
