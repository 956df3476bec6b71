// The choice after the bartender: the chosen skill goes to the hero and the next level of
// the chapter starts. The roll screen offers the skills and calls StartNextLevel with the
// one tapped; until it is installed behind GameHooks.OpenSkillChoice, the game layer's
// own answer (ChooseFirstOffered) takes the level's first offered skill, so a run still
// goes on from level to level.
#pragma once

#include <string_view>

struct SkillChoice {
    static constexpr int kShieldSkill = 12;   // comes with the shield effect
    static constexpr int kFallbackSkill = 1;  // a level row that offers nothing

    // Everything after the roll closes, in order: the rig back to its start, the hero back
    // to (0, 0, -15) with the skill (and the shield effect for skill 12), the pause lifted,
    // the stick shown, the floor and the waves on to the next level, "EVENT_GAME_NEXTLV".
    static void StartNextLevel(int skillId);
    // The first id of the first group of the level row's skill offers.
    [[nodiscard]] static int FirstOfferedSkill(std::string_view chooseSkill);
    // The default behind GameHooks.OpenSkillChoice: the current row's first offer.
    static void ChooseFirstOffered();
};
