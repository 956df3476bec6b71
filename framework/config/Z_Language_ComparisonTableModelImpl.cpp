// Loader of the Z_Language_ComparisonTable table.
#include "framework/config/Z_Language_ComparisonTableModelImpl.h"

namespace LocalModels::ModelImpl {

// Fills the language table on construction, with initialise() called here so that virtual calls
// reach the overrides below.
Z_Language_ComparisonTableModelImpl::Z_Language_ComparisonTableModelImpl() {
    initialise();
}

// The rows are Bean::Language_ComparisonTable objects, the row type named in the LocalModel base,
// although the loader's own name starts with Z_.
std::unique_ptr<Bean::Language_ComparisonTable> Z_Language_ComparisonTableModelImpl::GetBuilder() const {
    return std::make_unique<Bean::Language_ComparisonTable>();
}

int32_t Z_Language_ComparisonTableModelImpl::GetBeanKey(const Bean::Language_ComparisonTable& row) const {
    return row.id;
}

std::string_view Z_Language_ComparisonTableModelImpl::LoaderTypeName() const {
    return "LocalModels.ModelImpl.Z_Language_ComparisonTableModelImpl";
}

}  // namespace LocalModels::ModelImpl
