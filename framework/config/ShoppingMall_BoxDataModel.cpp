// Forwarding of the ShoppingMall_BoxData table's lookups to its loader.
#include "framework/config/ShoppingMall_BoxDataModel.h"

namespace LocalModels::Model {

const Bean::ShoppingMall_BoxData* ShoppingMall_BoxDataModel::GetElementById(int32_t id) const {
    return modelImpl.GetElementById(id);
}

const ModelImpl::ShoppingMall_BoxDataModelImpl::RowList& ShoppingMall_BoxDataModel::GetAllElements() const {
    return modelImpl.GetAllElement();
}

}  // namespace LocalModels::Model
