// Forwarding of the Z_Language_ComparisonTable table's lookups to its loader.
#include "framework/config/Z_Language_ComparisonTableModel.h"

namespace LocalModels::Model {

const Bean::Language_ComparisonTable* Z_Language_ComparisonTableModel::GetElementById(int32_t id) const {
    return modelImpl.GetElementById(id);
}

const ModelImpl::Z_Language_ComparisonTableModelImpl::RowList&
Z_Language_ComparisonTableModel::GetAllElements() const {
    return modelImpl.GetAllElement();
}

}  // namespace LocalModels::Model
