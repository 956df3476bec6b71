// Forwarding of the Attribute_AttributeName table's lookups to its loader.
#include "framework/config/Attribute_AttributeNameModel.h"

namespace LocalModels::Model {

const Bean::Attribute_AttributeName* Attribute_AttributeNameModel::GetElementById(std::string_view id) const {
    return modelImpl.GetElementById(id);
}

const ModelImpl::Attribute_AttributeNameModelImpl::RowList& Attribute_AttributeNameModel::GetAllElements()
    const {
    return modelImpl.GetAllElement();
}

}  // namespace LocalModels::Model
