// The draw follows the framework's weighted pick: "first running sum greater than the
// roll", so every entry wins exactly as many rolls as its weight.
#include "model/ShopBoxData.h"

#include <climits>

#include "engine/core/Log.h"
#include "framework/MyUtils.h"
#include "model/detail/ModelText.h"

using namespace engine;

// Turns one table row into running weight sums and draws an equipment id from them. The id and sum
// vectors grow together, so one index serves both.
ShopBoxData::ShopBoxData(const LocalModels::Bean::ShoppingMall_BoxData& row) : id(row.ID), BoxId(row.BoxId) {
    const std::vector<std::string> parts = MyUtils::SpliteSemicolonComma(row.EquipIdAndWeight, 2);
    // Ids and weights alternate in the flat list; testing i + 1 drops an unpaired last part and
    // copes with an empty list.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        const auto equipId = ModelText::ParseInt(parts[i]);
        const auto weight = ModelText::ParseInt(parts[i + 1]);
        if (!equipId || !weight) {
            Log::Error("[tq] ShopBoxData {}: entry \"{},{}\" is not two whole numbers; left out", id,
                       parts[i], parts[i + 1]);
            continue;
        }
        // Weights 10, 0, 30 give sums 10, 10, 40: rolls 0 to 9 take the first id, 10 to 39 the
        // third.
        weightTotal += *weight;
        equipIdList.push_back(*equipId);
        weightList.push_back(weightTotal);
    }
}

int32_t ShopBoxData::GetEquipIdByRandom() const {
    // The roll is an int, so a larger total would not survive the cast below.
    if (weightTotal > INT_MAX) {
        Log::Error("[tq] ShopBoxData {}: total weight {} too large", id, weightTotal);
        return 0;
    }
    const int roll = MyUtils::GetRandomNum(0, static_cast<int>(weightTotal));
    for (size_t i = 0; i < weightList.size(); ++i) {
        if (weightList[i] > roll) return equipIdList[i];
    }
    return 0;
}
