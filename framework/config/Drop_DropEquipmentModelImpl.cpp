// Loader of the Drop_DropEquipment table.
#include "framework/config/Drop_DropEquipmentModelImpl.h"

namespace LocalModels::ModelImpl {

// The call belongs in this body, not in a base constructor, where the overrides of this class
// could not yet be reached.
Drop_DropEquipmentModelImpl::Drop_DropEquipmentModelImpl() {
    initialise();
}

std::unique_ptr<Bean::Drop_DropEquipment> Drop_DropEquipmentModelImpl::GetBuilder() const {
    return std::make_unique<Bean::Drop_DropEquipment>();
}

int32_t Drop_DropEquipmentModelImpl::GetBeanKey(const Bean::Drop_DropEquipment& row) const {
    return row.ID;
}

// The view points at a string literal, so it stays valid after the loader is gone.
std::string_view Drop_DropEquipmentModelImpl::LoaderTypeName() const {
    return "LocalModels.ModelImpl.Drop_DropEquipmentModelImpl";
}

}  // namespace LocalModels::ModelImpl
