// Loader of the Z_Audio_audioData table.
#include "framework/config/Z_Audio_audioDataModelImpl.h"

namespace LocalModels::ModelImpl {

// Fills the audio table on construction, calling initialise() from this body because the overrides
// below are not reachable by virtual call during the base constructor.
Z_Audio_audioDataModelImpl::Z_Audio_audioDataModelImpl() {
    initialise();
}

std::unique_ptr<Bean::Z_Audio_audioData> Z_Audio_audioDataModelImpl::GetBuilder() const {
    return std::make_unique<Bean::Z_Audio_audioData>();
}

// The key is the integer ID, so lookups take a number, not text.
int32_t Z_Audio_audioDataModelImpl::GetBeanKey(const Bean::Z_Audio_audioData& row) const {
    return row.ID;
}

std::string_view Z_Audio_audioDataModelImpl::LoaderTypeName() const {
    return "LocalModels.ModelImpl.Z_Audio_audioDataModelImpl";
}

}  // namespace LocalModels::ModelImpl
