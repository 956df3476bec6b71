// Forwarding of the Z_Audio_audioData table's lookups to its loader.
#include "framework/config/Z_Audio_audioDataModel.h"

namespace LocalModels::Model {

const Bean::Z_Audio_audioData* Z_Audio_audioDataModel::GetElementById(int32_t id) const {
    return modelImpl.GetElementById(id);
}

const ModelImpl::Z_Audio_audioDataModelImpl::RowList& Z_Audio_audioDataModel::GetAllElements() const {
    return modelImpl.GetAllElement();
}

}  // namespace LocalModels::Model
