// Loader of the Z_Map_mapData table, keyed by its column `ID`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/config/LocalModel.h"
#include "framework/config/Z_Map_mapData.h"

namespace LocalModels::ModelImpl {

class Z_Map_mapDataModelImpl final : public LocalModel<Bean::Z_Map_mapData, int32_t> {
public:
    // Reads the whole table file.
    Z_Map_mapDataModelImpl();

protected:
    [[nodiscard]] std::unique_ptr<Bean::Z_Map_mapData> GetBuilder() const override;
    [[nodiscard]] int32_t GetBeanKey(const Bean::Z_Map_mapData& row) const override;
    [[nodiscard]] std::string_view LoaderTypeName() const override;
};

}  // namespace LocalModels::ModelImpl
