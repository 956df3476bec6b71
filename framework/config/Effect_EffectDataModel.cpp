// Forwarding of the Effect_EffectData table's lookups to its loader.
#include "framework/config/Effect_EffectDataModel.h"

namespace LocalModels::Model {

const Bean::Effect_EffectData* Effect_EffectDataModel::GetElementById(std::string_view id) const {
    return modelImpl.GetElementById(id);
}

const ModelImpl::Effect_EffectDataModelImpl::RowList& Effect_EffectDataModel::GetAllElements() const {
    return modelImpl.GetAllElement();
}

}  // namespace LocalModels::Model
