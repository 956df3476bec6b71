// Loader of the Attribute_AttributeName table.
#include "framework/config/Attribute_AttributeNameModelImpl.h"

namespace LocalModels::ModelImpl {

// Runs after the LocalModel base is built, so virtual calls made during the load find the
// overrides below.
Attribute_AttributeNameModelImpl::Attribute_AttributeNameModelImpl() {
    initialise();
}

std::unique_ptr<Bean::Attribute_AttributeName> Attribute_AttributeNameModelImpl::GetBuilder() const {
    return std::make_unique<Bean::Attribute_AttributeName>();
}

// The return type has to stay equal to the second template argument of LocalModel, here
// std::string.
std::string Attribute_AttributeNameModelImpl::GetBeanKey(const Bean::Attribute_AttributeName& row) const {
    return row.ID;
}

std::string_view Attribute_AttributeNameModelImpl::LoaderTypeName() const {
    return "LocalModels.ModelImpl.Attribute_AttributeNameModelImpl";
}

}  // namespace LocalModels::ModelImpl
