// Loader of the Equipment_EquipConfig table.
#include "framework/config/Equipment_EquipConfigModelImpl.h"

namespace LocalModels::ModelImpl {

// Supplies the generic loader with an empty row, a key and a log name, and loads the table during
// construction.
Equipment_EquipConfigModelImpl::Equipment_EquipConfigModelImpl() {
    initialise();
}

std::unique_ptr<Bean::Equipment_EquipConfig> Equipment_EquipConfigModelImpl::GetBuilder() const {
    // ReadFromFile keeps this row only for its file name and createBean; it never joins `beans`.
    return std::make_unique<Bean::Equipment_EquipConfig>();
}

int32_t Equipment_EquipConfigModelImpl::GetBeanKey(const Bean::Equipment_EquipConfig& row) const {
    return row.ID;
}

std::string_view Equipment_EquipConfigModelImpl::LoaderTypeName() const {
    return "LocalModels.ModelImpl.Equipment_EquipConfigModelImpl";
}

}  // namespace LocalModels::ModelImpl
