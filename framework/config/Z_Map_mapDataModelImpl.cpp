// Loader of the Z_Map_mapData table.
#include "framework/config/Z_Map_mapDataModelImpl.h"

namespace LocalModels::ModelImpl {

// Fills the level table on construction; initialise() waits for this body because the overrides
// below are not in force during the base constructor.
Z_Map_mapDataModelImpl::Z_Map_mapDataModelImpl() {
    initialise();
}

std::unique_ptr<Bean::Z_Map_mapData> Z_Map_mapDataModelImpl::GetBuilder() const {
    return std::make_unique<Bean::Z_Map_mapData>();
}

// The key is the level row's ID, not LevelNum, which counts within a chapter.
int32_t Z_Map_mapDataModelImpl::GetBeanKey(const Bean::Z_Map_mapData& row) const {
    return row.ID;
}

std::string_view Z_Map_mapDataModelImpl::LoaderTypeName() const {
    return "LocalModels.ModelImpl.Z_Map_mapDataModelImpl";
}

}  // namespace LocalModels::ModelImpl
