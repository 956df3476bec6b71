// Skill ids and the actions of a battle ability's set-data request.
#pragma once

#include <cstdint>

struct SkillConfig {
    static constexpr int32_t NORMAL_ATTACK = 1;   // the hero's volley
    static constexpr int32_t Enemy_Attack = 2;    // the monster volley
    static constexpr int32_t Shotgun_Attack = 3;  // no skill class; the factory makes nothing
    static constexpr int32_t ACTION_TYPE_ADDSKILL = 1;
    static constexpr int32_t ACTION_TYPE_REMOVESKILL = 2;
};

struct SkillData {
    int32_t actionType = 0;  // SkillConfig::ACTION_TYPE_...
    int32_t skillId = 0;
};
