// Loader of the Equipment_EquipBasic table.
#include "framework/config/Equipment_EquipBasicModelImpl.h"

namespace LocalModels::ModelImpl {

// Construction and loading are one step, started here because virtual calls reach this class's
// overrides only after the base constructor has finished.
Equipment_EquipBasicModelImpl::Equipment_EquipBasicModelImpl() {
    initialise();
}

// Returns the concrete row type, unlike createBean, which hands out a LocalBean pointer.
std::unique_ptr<Bean::Equipment_EquipBasic> Equipment_EquipBasicModelImpl::GetBuilder() const {
    return std::make_unique<Bean::Equipment_EquipBasic>();
}

int32_t Equipment_EquipBasicModelImpl::GetBeanKey(const Bean::Equipment_EquipBasic& row) const {
    return row.ID;
}

std::string_view Equipment_EquipBasicModelImpl::LoaderTypeName() const {
    return "LocalModels.ModelImpl.Equipment_EquipBasicModelImpl";
}

}  // namespace LocalModels::ModelImpl
