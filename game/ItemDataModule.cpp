/*
 * Turns a skill type into the preference key its level is stored under and writes the level
 * through PlayerData; types outside the four cases share the key "Unknown_Skill".
 */
#include "game/ItemDataModule.h"

#include "framework/save/PlayerData.h"

std::string_view ItemDataModule::SkillKey(SkillType sType) {
    switch (sType) {
        case SkillType::FireSpeed_Skill:
            return "FireSpeed_Skill";
        case SkillType::Fire_Skill:
            return "Fire_Skill";
        case SkillType::Gold_Skill:
            return "Gold_Skill";
        case SkillType::OffLine_Skill:
            return "OffLine_Skill";
    }
    return "Unknown_Skill";
}

void ItemDataModule::SetSkillLevel(SkillType sType, int level) {
    PlayerData::SetInt(SkillKey(sType), level);
}
