// Growth is computed in 64 bits (the product first, then the division toward zero, as the
// tables mean it) and saturated into the int32 property values.
#include "model/EquipInfoVO.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "framework/MyUtils.h"
#include "model/detail/ModelTables.h"
#include "model/detail/ModelText.h"

using namespace engine;

namespace {

struct PropPair {
    int32_t id = 0;
    int32_t value = 0;
};

// The pairs of a "id,value;id,value" cell; a pair that is not two whole numbers is logged and left out.
std::vector<PropPair> ReadPairs(const std::string& cell, int32_t configId) {
    const std::vector<std::string> parts = MyUtils::SpliteSemicolonComma(cell, 2);
    std::vector<PropPair> pairs;
    // An unpaired last part is ignored, because both indices must exist.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        const auto id = ModelText::ParseInt(parts[i]);
        const auto value = ModelText::ParseInt(parts[i + 1]);
        if (!id || !value) {
            Log::Error("EquipInfoVO: property pair \"{},{}\" of config {} is not two whole numbers", parts[i],
                       parts[i + 1], configId);
            continue;
        }
        pairs.push_back({*id, *value});
    }
    return pairs;
}

}  // namespace

// The order matters: the rows must be bound before the properties can be read, and SetLv only
// raises properties that InitProps has already created.
EquipInfoVO::EquipInfoVO(int64_t id, int32_t configId, int32_t lv) {
    Id = id;
    SetConfigId(configId);
    Count = 1;
    if (CfgData != nullptr) InitProps(CfgData->initProps);
    SetLv(lv);
}

void EquipInfoVO::SetConfigId(int32_t configId) {
    ItemVO::SetConfigId(configId);
    auto& tables = ModelTables::Tables();
    CfgData = tables.GetEquipment_EquipConfigModelInstance().GetElementById(configId);
    BasicCfgData = CfgData != nullptr
                       ? tables.GetEquipment_EquipBasicModelInstance().GetElementById(CfgData->basicID)
                       : nullptr;
}

void EquipInfoVO::InitProps(const std::string& strProp) {
    for (const PropPair& pair : ReadPairs(strProp, ConfigId)) {
        // An id listed twice keeps one entry, and the later pair overwrites the earlier one.
        EquipPropInfoVo* prop = EquipPropVoDict.Find(pair.id);
        if (prop == nullptr) prop = &EquipPropVoDict.Set(pair.id, EquipPropInfoVo{});
        prop->Update(pair.id, pair.value);
    }
}

void EquipInfoVO::SetLv(int32_t lv) {
    // Without a row there is no upper bound, so only the lower limit of 1 applies. With a maxLv of
    // 10, level 12 becomes 10 and level 0 becomes 1.
    const int32_t maxLv = CfgData != nullptr ? CfgData->maxLv : lv;
    // A level below 1 (a damaged save) would leave an item that can never be upgraded.
    Lv = std::max(1, std::min(lv, maxLv));
    // Level 1 has no growth to add, and without a row there are no steps to read.
    if (Lv < 2 || CfgData == nullptr) return;
    for (const PropPair& pair : ReadPairs(CfgData->upgradeProps, ConfigId)) {
        EquipPropInfoVo* prop = EquipPropVoDict.Find(pair.id);
        if (prop == nullptr) {
            // Growth never creates a property; an id missing from initProps is reported and passed
            // over.
            Log::Error("EquipInfoVO:Prop is not found.id={}", pair.id);
            continue;
        }
        // A step of 5 at level 4 gives 15. As a percentage of an InitValue of 200 that is 15 * 200
        // / 100 = 30.
        int64_t add = static_cast<int64_t>(pair.value) * (Lv - 1);
        if (CfgData->upgradePropsType == 1) {
            // Saturating first keeps both factors within 32 bits, so their product fits in 64.
            add = static_cast<int64_t>(ModelText::Saturate(add)) * prop->InitValue / 100;
        }
        prop->AddValueFromInit(ModelText::Saturate(add));
    }
}

void EquipInfoVO::SetIsNew(bool isNew) {
    IsNew = isNew;
}

std::string EquipInfoVO::GetQualityLang() const {
    // A missing row counts as quality 0 and ends in the default case.
    switch (CfgData != nullptr ? CfgData->quality : 0) {
        case 1:
            return "Common";
        case 2:
            return "Great";
        case 3:
            return "Rare";
        case 4:
            return "Epic";
        default:
            return "";
    }
}

EQUIP_TYPE EquipInfoVO::GetEquipType() const {
    // The number is cast unchecked, so the table's typeID values must match the enumerators.
    return BasicCfgData != nullptr ? static_cast<EQUIP_TYPE>(BasicCfgData->typeID) : EQUIP_TYPE::NONE;
}
