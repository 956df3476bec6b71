// The analytics vocabulary: event names and the enumerations of quests and of what a
// rewarded video is asked for.
#pragma once

#include <string>
#include <string_view>

class YEVOPoints {
public:
    static constexpr std::string_view Level = "Level";
    static constexpr std::string_view Level_Skill_ = "Level_Skill_";
    static constexpr std::string_view Level_Enter = "Level_Enter";
    static constexpr std::string_view Level_Succeed = "Level_Succeed";

    enum class QuestState { Begin = 0, Completed = 1, Failed = 2 };
    enum class ADTrigger { Defalut = 0, OffLine = 1, Resurrection = 2, Score = 3 };
    enum class QuestID { Deep = 0, LoadNum = 1, OffLineReward = 2 };
};

// The trigger text sent to the SDK: the value's name, or its number for a value outside
// the enumeration.
[[nodiscard]] std::string ADTriggerText(YEVOPoints::ADTrigger trigger);
