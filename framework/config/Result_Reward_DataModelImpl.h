// Loader of the Result_Reward_Data table, keyed by its column `ID`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/config/LocalModel.h"
#include "framework/config/Result_Reward_Data.h"

namespace LocalModels::ModelImpl {

class Result_Reward_DataModelImpl final : public LocalModel<Bean::Result_Reward_Data, int32_t> {
public:
    // Reads the whole table file.
    Result_Reward_DataModelImpl();

protected:
    [[nodiscard]] std::unique_ptr<Bean::Result_Reward_Data> GetBuilder() const override;
    [[nodiscard]] int32_t GetBeanKey(const Bean::Result_Reward_Data& row) const override;
    [[nodiscard]] std::string_view LoaderTypeName() const override;
};

}  // namespace LocalModels::ModelImpl
