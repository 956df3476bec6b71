// Loader of the Language_ComparisonTable table.
#include "framework/config/Language_ComparisonTableModelImpl.h"

namespace LocalModels::ModelImpl {

// Connects the language rows to the generic loader and keys them by id, so that a constructed
// object is ready for lookups.
Language_ComparisonTableModelImpl::Language_ComparisonTableModelImpl() {
    initialise();
}

std::unique_ptr<Bean::Language_ComparisonTable> Language_ComparisonTableModelImpl::GetBuilder() const {
    return std::make_unique<Bean::Language_ComparisonTable>();
}

int32_t Language_ComparisonTableModelImpl::GetBeanKey(const Bean::Language_ComparisonTable& row) const {
    return row.id;
}

std::string_view Language_ComparisonTableModelImpl::LoaderTypeName() const {
    // Used in warnings about missing or repeated ids; it plays no part in finding the file.
    return "LocalModels.ModelImpl.Language_ComparisonTableModelImpl";
}

}  // namespace LocalModels::ModelImpl
