// Loader of the Equipment_EquipBasic table, keyed by its column `ID`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/config/LocalModel.h"
#include "framework/config/Equipment_EquipBasic.h"

namespace LocalModels::ModelImpl {

class Equipment_EquipBasicModelImpl final : public LocalModel<Bean::Equipment_EquipBasic, int32_t> {
public:
    // Reads the whole table file.
    Equipment_EquipBasicModelImpl();

protected:
    [[nodiscard]] std::unique_ptr<Bean::Equipment_EquipBasic> GetBuilder() const override;
    [[nodiscard]] int32_t GetBeanKey(const Bean::Equipment_EquipBasic& row) const override;
    [[nodiscard]] std::string_view LoaderTypeName() const override;
};

}  // namespace LocalModels::ModelImpl
