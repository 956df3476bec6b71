// What stands on one cell of a hand-made map: a soldier for ids 3000 to 5000, else
// nothing. Only scenes that hold a MapCreator use it.
#pragma once

enum class MapGoodType { Empty = 0, Goods = 1, Soldier = 2, Boss = 3, Event = 4, Tower = 5 };

class MapGoods {
public:
    static constexpr int kFirstSoldierId = 3000;
    static constexpr int kLastSoldierId = 5000;

    explicit MapGoods(int goodId)
        : id(goodId),
          type(goodId >= kFirstSoldierId && goodId <= kLastSoldierId ? MapGoodType::Soldier
                                                                     : MapGoodType::Empty) {}

    int id = 0;
    MapGoodType type = MapGoodType::Empty;
};
