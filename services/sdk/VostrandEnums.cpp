/*
 * Maps the bridge's enumerations to the constants the SDK calls send. The texts are views of
 * constants in the core and the gender numbers come from the facade, so nothing is allocated.
 */
#include "services/sdk/VostrandEnums.h"

#include "services/sdk/VostrandSDK.h"
#include "services/sdk/VostrandUmbrixSDKCore.h"

using Core = VostrandUmbrixSDKCore;

std::string_view QuestTypeText(QuestType type) {
    switch (type) {
        case QuestType::NEW:
            return Core::QUEST_TYPE_NEW;
        case QuestType::MAIN:
            return Core::QUEST_TYPE_MAIN;
        case QuestType::SUB:
            return Core::QUEST_TYPE_SUB;
    }
    // Kept outside the switch, without a default, so that compilers can warn when a new enumerator
    // has no case.
    return {};
}

std::string_view ADVTypeText(ADVType type) {
    switch (type) {
        case ADVType::REWARD:
            return Core::ADV_TYPE_REWARD;
        case ADVType::INTERSTITIAL:
            return Core::ADV_TYPE_INTERSTITIAL;
        case ADVType::BANNER:
            return Core::ADV_TYPE_BANNER;
        case ADVType::NATIVE:
            return Core::ADV_TYPE_NATIVE;
    }
    return {};
}

std::string_view CoreOpeStatusText(CoreOpeStatus status) {
    switch (status) {
        case CoreOpeStatus::BEGIN:
            return Core::CORE_OPE_STATUS_BEGIN;
        case CoreOpeStatus::COMPLETED:
            return Core::CORE_OPE_STATUS_COMPLETED;
        case CoreOpeStatus::FAILED:
            return Core::CORE_OPE_STATUS_FAILED;
    }
    return {};
}

// The numbers are not the enumerators' own: MALE is 0 but gives 1, FEMALE is 1 but gives 2, OTHER
// is 2 but gives 0. A plain cast would send the wrong gender.
int32_t GenderValue(Gender gender) {
    switch (gender) {
        case Gender::MALE:
            return VostrandSDK::GENDER_MALE;
        case Gender::FEMALE:
            return VostrandSDK::GENDER_FEMALE;
        default:
            return VostrandSDK::GENDER_OTHER;
    }
}
