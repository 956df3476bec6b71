// Loader of the Effect_EffectData table.
#include "framework/config/Effect_EffectDataModelImpl.h"

namespace LocalModels::ModelImpl {

// By this point the base is constructed and the overrides below are active for the load.
Effect_EffectDataModelImpl::Effect_EffectDataModelImpl() {
    initialise();
}

std::unique_ptr<Bean::Effect_EffectData> Effect_EffectDataModelImpl::GetBuilder() const {
    return std::make_unique<Bean::Effect_EffectData>();
}

// Copies the text out of the row, giving the caller a key of its own.
std::string Effect_EffectDataModelImpl::GetBeanKey(const Bean::Effect_EffectData& row) const {
    return row.ID;
}

std::string_view Effect_EffectDataModelImpl::LoaderTypeName() const {
    return "LocalModels.ModelImpl.Effect_EffectDataModelImpl";
}

}  // namespace LocalModels::ModelImpl
