// Loader of the Attribute_AttributeData table.
#include "framework/config/Attribute_AttributeDataModelImpl.h"

namespace LocalModels::ModelImpl {

// The load starts in this constructor's body, when the base part is complete and virtual calls
// already reach this class's overrides; from a base constructor they would not.
Attribute_AttributeDataModelImpl::Attribute_AttributeDataModelImpl() {
    initialise();
}

std::unique_ptr<Bean::Attribute_AttributeData> Attribute_AttributeDataModelImpl::GetBuilder() const {
    return std::make_unique<Bean::Attribute_AttributeData>();
}

// Returns a copy, so the key does not depend on the row's lifetime.
std::string Attribute_AttributeDataModelImpl::GetBeanKey(const Bean::Attribute_AttributeData& row) const {
    return row.ID;
}

std::string_view Attribute_AttributeDataModelImpl::LoaderTypeName() const {
    return "LocalModels.ModelImpl.Attribute_AttributeDataModelImpl";
}

}  // namespace LocalModels::ModelImpl
