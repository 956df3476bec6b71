// Box positions are plain preferences (not encrypted), read and written at each opening.
#include "model/ShopBoxDataModule.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/save/PlayerData.h"
#include "model/detail/ModelTables.h"

using namespace engine;

namespace {

// Rotates each shop box through its prize tables, with a separate saved position for each of the
// two boxes. Init groups the table rows by box and must run before an opening. GetEuipidByOpenBox
// then reads the position, draws from that table and saves the next position.
constexpr std::string_view kShopBox1Index = "ShopBox1Index";
constexpr std::string_view kShopBox2Index = "ShopBox2Index";

std::string BoxTypeName(ShopBoxType type) {
    switch (type) {
        case ShopBoxType::box1:
            return "box1";
        case ShopBoxType::box2:
            return "box2";
    }
    // Reached for a value outside the enum, which a cast can produce: type 3 is logged as "3".
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace

void ShopBoxDataModule::Init() {
    // Cleared first so that a second Init does not add every table twice.
    shopboxDic.clear();
    for (const auto& row : ModelTables::Tables().GetShoppingMall_BoxDataModelInstance().GetAllElements()) {
        // The first row of a box creates its list, so a group made here has at least one table and
        // position 0 exists.
        shopboxDic[static_cast<ShopBoxType>(row->BoxId)].emplace_back(*row);
    }
}

int32_t ShopBoxDataModule::GetEuipidByOpenBox(ShopBoxType boxtype) {
    const auto found = shopboxDic.find(boxtype);
    if (found == shopboxDic.end()) {
        Log::Error("[tq] GetEuipidByOpenBox err!! ShopBoxType={}", BoxTypeName(boxtype));
        return 0;
    }
    // Init also groups rows of other box numbers, but there is no saved position for them, so
    // nothing is drawn.
    if (boxtype != ShopBoxType::box1 && boxtype != ShopBoxType::box2) return 0;
    const std::vector<ShopBoxData>& tables = found->second;
    const bool isBox1 = boxtype == ShopBoxType::box1;
    int32_t index = isBox1 ? ShopBox1Index() : ShopBox2Index();
    // A table change may leave a stored position behind the list's end.
    if (index < 0 || index >= static_cast<int32_t>(tables.size())) index = 0;
    const int32_t equipId = OpenBoxGetEquipId(tables, index);
    // With three tables the positions run 0, 1, 2, 0; a single table stays at 0. The position
    // moves on even when the draw gave 0.
    const int32_t next = index + 1 >= static_cast<int32_t>(tables.size()) ? 0 : index + 1;
    if (isBox1) {
        SetShopBox1Index(next);
    } else {
        SetShopBox2Index(next);
    }
    return equipId;
}

int32_t ShopBoxDataModule::OpenBoxGetEquipId(const std::vector<ShopBoxData>& boxDataList,
                                             int32_t boxDataIndex) const {
    // Checked again here because the method is public and can be called with any index; the test
    // also makes the cast to size_t valid.
    if (boxDataIndex < 0 || boxDataIndex >= static_cast<int32_t>(boxDataList.size())) {
        Log::Error("[tq] OpenBoxGetEquipId err!! index={} of {} tables", boxDataIndex, boxDataList.size());
        return 0;
    }
    return boxDataList[static_cast<size_t>(boxDataIndex)].GetEquipIdByRandom();
}

int32_t ShopBoxDataModule::ShopBox1Index() const {
    return PlayerData::GetInt(kShopBox1Index, 0);
}
void ShopBoxDataModule::SetShopBox1Index(int32_t index) {
    PlayerData::SetInt(kShopBox1Index, index);
}
int32_t ShopBoxDataModule::ShopBox2Index() const {
    return PlayerData::GetInt(kShopBox2Index, 0);
}
void ShopBoxDataModule::SetShopBox2Index(int32_t index) {
    PlayerData::SetInt(kShopBox2Index, index);
}
