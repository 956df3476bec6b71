// The shop boxes: each box type walks through its prize tables in table order, one table
// per opening, starting again after the last; the position of each box is a plain
// preference, so it survives restarts.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "framework/DataModule.h"
#include "model/ShopBoxData.h"

enum class ShopBoxType : int32_t { box1 = 1, box2 = 2 };

class ShopBoxDataModule final : public DataModule {
public:
    // Groups the ShoppingMall_BoxData rows by box, in table order.
    void Init() override;

    // The equipment configuration id drawn from the box's current table, after which the
    // box moves to its next table; 0 for a box without tables (logged) or another type.
    // A stored position outside the box's tables reads as 0.
    int32_t GetEuipidByOpenBox(ShopBoxType boxtype);
    // The draw of the table at that position; 0 (logged) outside the list.
    [[nodiscard]] int32_t OpenBoxGetEquipId(const std::vector<ShopBoxData>& boxDataList,
                                            int32_t boxDataIndex) const;

    // The plain preferences "ShopBox1Index" and "ShopBox2Index" (default 0).
    [[nodiscard]] int32_t ShopBox1Index() const;
    void SetShopBox1Index(int32_t index);
    [[nodiscard]] int32_t ShopBox2Index() const;
    void SetShopBox2Index(int32_t index);

    std::map<ShopBoxType, std::vector<ShopBoxData>> shopboxDic;
};
