// Row type of the configuration table ShoppingMall_BoxData.
// Prize tables of the two shop boxes.
// Columns are read in the order below; rows are handed out const, so only readImpl sets them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/config/LocalBean.h"

namespace LocalModels::Bean {

class ShoppingMall_BoxData : public LocalBean {
public:
    static constexpr const char* data_file = "ShoppingMall_BoxData";

    int32_t ID = 0;                // row id (key)
    int32_t BoxId = 0;             // the shop box (1 or 2); a box's rows are opened in file order
    std::string EquipIdAndWeight;  // weighted "configId,weight" list

    [[nodiscard]] std::unique_ptr<LocalBean> createBean() const override;
    [[nodiscard]] std::string GetFilename() const override;

protected:
    bool readImpl() override;
};

}  // namespace LocalModels::Bean
