// Loader of the ShoppingMall_BoxData table, keyed by its column `ID`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/config/LocalModel.h"
#include "framework/config/ShoppingMall_BoxData.h"

namespace LocalModels::ModelImpl {

class ShoppingMall_BoxDataModelImpl final : public LocalModel<Bean::ShoppingMall_BoxData, int32_t> {
public:
    // Reads the whole table file.
    ShoppingMall_BoxDataModelImpl();

protected:
    [[nodiscard]] std::unique_ptr<Bean::ShoppingMall_BoxData> GetBuilder() const override;
    [[nodiscard]] int32_t GetBeanKey(const Bean::ShoppingMall_BoxData& row) const override;
    [[nodiscard]] std::string_view LoaderTypeName() const override;
};

}  // namespace LocalModels::ModelImpl
