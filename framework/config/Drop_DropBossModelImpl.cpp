// Loader of the Drop_DropBoss table.
#include "framework/config/Drop_DropBossModelImpl.h"

namespace LocalModels::ModelImpl {

// Loading happens during construction, so building the object carries the cost of reading the
// table.
Drop_DropBossModelImpl::Drop_DropBossModelImpl() {
    initialise();
}

std::unique_ptr<Bean::Drop_DropBoss> Drop_DropBossModelImpl::GetBuilder() const {
    return std::make_unique<Bean::Drop_DropBoss>();
}

// The int32_t key matches LocalModel's key argument; changing the type of ID means changing both.
int32_t Drop_DropBossModelImpl::GetBeanKey(const Bean::Drop_DropBoss& row) const {
    return row.ID;
}

std::string_view Drop_DropBossModelImpl::LoaderTypeName() const {
    return "LocalModels.ModelImpl.Drop_DropBossModelImpl";
}

}  // namespace LocalModels::ModelImpl
