// Loader of the Z_Language_ComparisonTable table, keyed by its column `id`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/config/LocalModel.h"
#include "framework/config/Z_Language_ComparisonTable.h"

namespace LocalModels::ModelImpl {

class Z_Language_ComparisonTableModelImpl final
    : public LocalModel<Bean::Z_Language_ComparisonTable, int32_t> {
public:
    // Reads the whole table file.
    Z_Language_ComparisonTableModelImpl();

protected:
    [[nodiscard]] std::unique_ptr<Bean::Z_Language_ComparisonTable> GetBuilder() const override;
    [[nodiscard]] int32_t GetBeanKey(const Bean::Z_Language_ComparisonTable& row) const override;
    [[nodiscard]] std::string_view LoaderTypeName() const override;
};

}  // namespace LocalModels::ModelImpl
