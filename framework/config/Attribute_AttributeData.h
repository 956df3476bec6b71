// Row type of the configuration table Attribute_AttributeData.
// Starting attributes of a role; each column sets the attribute of the same name.
// Columns are read in the order below; rows are handed out const, so only readImpl sets them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/config/LocalBean.h"

namespace LocalModels::Bean {

class Attribute_AttributeData : public LocalBean {
public:
    static constexpr const char* data_file = "Attribute_AttributeData";

    std::string ID;               // key, named by Role_RoleData.AttributeId
    int32_t Hp = 0;               // starting hit points
    int32_t MaxHp = 0;            // maximum hit points
    int32_t Defense = 0;          // taken off the harm of each hit received, never below 0
    int32_t Attack = 0;           // harm of each of the role's bullets; base of skill-behaviour harm
    float AttackSpeed = 0.0f;     // seconds between two volleys
    float AttackDistance = 0.0f;  // bullet range and attack reach
    int32_t LifeCount = 0;        // kept and saved; no rule reads it
    float CritRate = 0.0f;        // chance 0..1 of double harm
    float KillRate = 0.0f;        // chance 0..1 of an outright kill of a non-boss monster
    float MoveSpeed = 0.0f;       // movement speed

    [[nodiscard]] std::unique_ptr<LocalBean> createBean() const override;
    [[nodiscard]] std::string GetFilename() const override;

protected:
    bool readImpl() override;
};

}  // namespace LocalModels::Bean
