// The legacy upgrade store of the stone mini-game; registered in the data hub with the
// other modules, nothing in the live game asks it anything.
#pragma once

#include <string_view>

#include "framework/DataModule.h"

// The legacy upgrade kinds; a kind's name is its preference key.
enum class SkillType { FireSpeed_Skill = 1, Fire_Skill = 2, Gold_Skill = 3, OffLine_Skill = 4 };

class ItemDataModule : public DataModule {
public:
    void Init() override {}
    // Stores the level as a plain integer preference under the kind's name.
    void SetSkillLevel(SkillType sType, int level);
    [[nodiscard]] static std::string_view SkillKey(SkillType sType);
};
