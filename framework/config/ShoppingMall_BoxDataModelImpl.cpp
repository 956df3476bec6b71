// Loader of the ShoppingMall_BoxData table.
#include "framework/config/ShoppingMall_BoxDataModelImpl.h"

namespace LocalModels::ModelImpl {

// Loads the shop box table on construction, with the overrides supplying its rows, keys and loader
// name.
ShoppingMall_BoxDataModelImpl::ShoppingMall_BoxDataModelImpl() {
    initialise();
}

std::unique_ptr<Bean::ShoppingMall_BoxData> ShoppingMall_BoxDataModelImpl::GetBuilder() const {
    return std::make_unique<Bean::ShoppingMall_BoxData>();
}

// The key is ID, not BoxId, since several rows can belong to one box.
int32_t ShoppingMall_BoxDataModelImpl::GetBeanKey(const Bean::ShoppingMall_BoxData& row) const {
    return row.ID;
}

std::string_view ShoppingMall_BoxDataModelImpl::LoaderTypeName() const {
    return "LocalModels.ModelImpl.ShoppingMall_BoxDataModelImpl";
}

}  // namespace LocalModels::ModelImpl
