// Forwarding of the Language_ComparisonTable table's lookups to its loader.
#include "framework/config/Language_ComparisonTableModel.h"

namespace LocalModels::Model {

const Bean::Language_ComparisonTable* Language_ComparisonTableModel::GetElementById(int32_t id) const {
    return modelImpl.GetElementById(id);
}

const ModelImpl::Language_ComparisonTableModelImpl::RowList& Language_ComparisonTableModel::GetAllElements()
    const {
    return modelImpl.GetAllElement();
}

}  // namespace LocalModels::Model
