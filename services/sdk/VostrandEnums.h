// The bridge's enumerations and the texts (or integers) they are sent as. A value outside
// an enumeration is sent as the empty text; any gender other than male and female as other.
#pragma once

#include <cstdint>
#include <string_view>

enum class QuestType { NEW = 0, MAIN = 1, SUB = 2 };
enum class ADVType { REWARD = 0, INTERSTITIAL = 1, BANNER = 2, NATIVE = 3 };
enum class CoreOpeStatus { BEGIN = 0, COMPLETED = 1, FAILED = 2 };
enum class Gender { MALE = 0, FEMALE = 1, OTHER = 2 };

[[nodiscard]] std::string_view QuestTypeText(QuestType type);
[[nodiscard]] std::string_view ADVTypeText(ADVType type);
[[nodiscard]] std::string_view CoreOpeStatusText(CoreOpeStatus status);
[[nodiscard]] int32_t GenderValue(Gender gender);
