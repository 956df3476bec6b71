// Forwarding of the Attribute_AttributeData table's lookups to its loader.
#include "framework/config/Attribute_AttributeDataModel.h"

namespace LocalModels::Model {

const Bean::Attribute_AttributeData* Attribute_AttributeDataModel::GetElementById(std::string_view id) const {
    return modelImpl.GetElementById(id);
}

const ModelImpl::Attribute_AttributeDataModelImpl::RowList& Attribute_AttributeDataModel::GetAllElements()
    const {
    return modelImpl.GetAllElement();
}

}  // namespace LocalModels::Model
