// Forwarding of the Z_Map_mapData table's lookups to its loader.
#include "framework/config/Z_Map_mapDataModel.h"

namespace LocalModels::Model {

const Bean::Z_Map_mapData* Z_Map_mapDataModel::GetElementById(int32_t id) const {
    return modelImpl.GetElementById(id);
}

const ModelImpl::Z_Map_mapDataModelImpl::RowList& Z_Map_mapDataModel::GetAllElements() const {
    return modelImpl.GetAllElement();
}

}  // namespace LocalModels::Model
