// Row type of the configuration table Attribute_AttributeName.
// The attributes that equipment properties stand for.
// Columns are read in the order below; rows are handed out const, so only readImpl sets them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/config/LocalBean.h"

namespace LocalModels::Bean {

class Attribute_AttributeName : public LocalBean {
public:
    static constexpr const char* data_file = "Attribute_AttributeName";

    std::string ID;      // key: the decimal text of an equipment property id
    std::string NameId;  // one of the ten attribute names ("Hp" ... "MoveSpeed"); also the label shown
    int32_t Type = 0;    // 1: added to the player while worn; otherwise only counted in the totals

    [[nodiscard]] std::unique_ptr<LocalBean> createBean() const override;
    [[nodiscard]] std::string GetFilename() const override;

protected:
    bool readImpl() override;
};

}  // namespace LocalModels::Bean
