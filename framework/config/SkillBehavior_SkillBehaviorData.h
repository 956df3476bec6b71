// Row type of the configuration table SkillBehavior_SkillBehaviorData.
// One step of a monster skill: wind-up, area hit, dash, hiding.
// Columns are read in the order below; rows are handed out const, so only readImpl sets them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/config/LocalBean.h"

namespace LocalModels::Bean {

class SkillBehavior_SkillBehaviorData : public LocalBean {
public:
    static constexpr const char* data_file = "SkillBehavior_SkillBehaviorData";

    std::string ID;          // behaviour id (key)
    float Duration = 0.0f;   // wind-up seconds before the behaviour acts
    std::string ActionName;  // animation clip whose length times the attack action
    std::string
        ActionConditonName;  // integer animator parameter driven by the behaviour; empty: no attack action
    int32_t ActionConditonValue = 0;     // base value of that parameter (then +1, +2, +3)
    int32_t MoveType = 0;                // 0 dash to the target's start position, 1 follow the target
    float MoveTime = 0.0f;               // dash seconds
    float MoveDistance = 0.0f;           // dash distance; also the rectangle marker's length
    int32_t StealthType = 0;             // 1: the monster hides
    float StealthAppearDistance = 0.0f;  // distance from the target of the reappear point; 0 or less: none
    float AttackDistance = 0.0f;         // distance ahead of the monster of the hit sphere's centre
    float AttackRange = 0.0f;            // hit sphere radius; marker radius or width
    float harm = 0.0f;                   // factor on the monster's Attack
    int32_t RangeType = 0;               // marker: 0 rectangle, 1 circle, other none

    [[nodiscard]] std::unique_ptr<LocalBean> createBean() const override;
    [[nodiscard]] std::string GetFilename() const override;

protected:
    bool readImpl() override;
};

}  // namespace LocalModels::Bean
