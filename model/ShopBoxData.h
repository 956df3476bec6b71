// One prize table of a shop box, built from a ShoppingMall_BoxData row: its equipment ids
// with the running sums of their weights, for a weighted draw.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/config/ShoppingMall_BoxData.h"

class ShopBoxData {
public:
    // Reads the row's "configId,weight" entries in cell order; an entry that is not two
    // whole numbers is logged and left out.
    explicit ShopBoxData(const LocalModels::Bean::ShoppingMall_BoxData& row);

    // A roll in [0, weightTotal); the id of the first entry whose running sum is greater
    // than the roll (a weight of w wins w rolls, a zero weight none); 0 when none.
    [[nodiscard]] int32_t GetEquipIdByRandom() const;

    int32_t id = 0;
    int32_t BoxId = 0;                 // the box type the table belongs to
    std::vector<int32_t> equipIdList;  // equipment configuration ids, in cell order
    std::vector<int64_t> weightList;   // running sums of the weights, one per id
    int64_t weightTotal = 0;
};
