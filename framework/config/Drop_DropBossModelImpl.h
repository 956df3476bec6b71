// Loader of the Drop_DropBoss table, keyed by its column `ID`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/config/LocalModel.h"
#include "framework/config/Drop_DropBoss.h"

namespace LocalModels::ModelImpl {

class Drop_DropBossModelImpl final : public LocalModel<Bean::Drop_DropBoss, int32_t> {
public:
    // Reads the whole table file.
    Drop_DropBossModelImpl();

protected:
    [[nodiscard]] std::unique_ptr<Bean::Drop_DropBoss> GetBuilder() const override;
    [[nodiscard]] int32_t GetBeanKey(const Bean::Drop_DropBoss& row) const override;
    [[nodiscard]] std::string_view LoaderTypeName() const override;
};

}  // namespace LocalModels::ModelImpl
