// Loader of the Z_Language_ComparisonTable table, keyed by its column `id`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/config/LocalModel.h"
#include "framework/config/Language_ComparisonTable.h"

namespace LocalModels::ModelImpl {

class Z_Language_ComparisonTableModelImpl final : public LocalModel<Bean::Language_ComparisonTable, int32_t> {
public:
    // Reads the whole table file.
    Z_Language_ComparisonTableModelImpl();

protected:
    [[nodiscard]] std::unique_ptr<Bean::Language_ComparisonTable> GetBuilder() const override;
    [[nodiscard]] int32_t GetBeanKey(const Bean::Language_ComparisonTable& row) const override;
    [[nodiscard]] std::string_view LoaderTypeName() const override;
};

}  // namespace LocalModels::ModelImpl
