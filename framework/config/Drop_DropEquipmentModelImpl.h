// Loader of the Drop_DropEquipment table, keyed by its column `ID`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/config/LocalModel.h"
#include "framework/config/Drop_DropEquipment.h"

namespace LocalModels::ModelImpl {

class Drop_DropEquipmentModelImpl final : public LocalModel<Bean::Drop_DropEquipment, int32_t> {
public:
    // Reads the whole table file.
    Drop_DropEquipmentModelImpl();

protected:
    [[nodiscard]] std::unique_ptr<Bean::Drop_DropEquipment> GetBuilder() const override;
    [[nodiscard]] int32_t GetBeanKey(const Bean::Drop_DropEquipment& row) const override;
    [[nodiscard]] std::string_view LoaderTypeName() const override;
};

}  // namespace LocalModels::ModelImpl
