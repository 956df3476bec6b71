// A stone level's gold plan: a budget split over four gold kinds, spread over the
// level's stones, and handed out one stone at a time as the stones are made.
#pragma once

#include <map>
#include <vector>

class MapData {
public:
    std::vector<int> IDs;
    std::vector<int> Nums;
    int allNums = 0;  // stones of the level
    bool init = false;
    std::map<int, int> typeNums{{1, 0}, {2, 0}, {3, 0}, {4, 0}};  // gold kind -> golds left to place
    std::map<int, float> tDic{{1, 1.0f}, {2, 2.0f}, {3, 3.0f}, {4, 4.0f}};
    std::map<int, float> nDic{{1, 1.0f}, {2, 2.0f}, {3, 5.0f}, {4, 10.0f}};  // value per gold kind
    float xNums = 50.0f;                                                     // the level's gold budget
    int allGoldNum = 0;
    std::map<int, std::map<int, int>> stoneGoldType;  // stone index -> gold kind -> count
    std::vector<int> getGoldNums;                     // golds per gold-carrying stone
    int cloneIndex = 0;                               // stones made so far

    // Plans the level again when reset, or the first time.
    void Init(bool reset);
    // Splits the budget over the kinds present (1: present).
    void CheckGold(int p1, int p2, int p3, int p4);
    // Spreads the golds over the stones.
    void Rand();
    // 8, 4, 2, 1 for kinds 1 to 4.
    [[nodiscard]] static int GetNum(int id);
    void CloneOne() { ++cloneIndex; }
    // The golds of stone cloneIndex; empty when it carries none.
    [[nodiscard]] std::map<int, int> CloneTypes() const;
    [[nodiscard]] int GetGoldHP(int type) const;
    // Stones made over stones of the level; 0 for a level without stones.
    [[nodiscard]] float GetCloneProcess() const;
};
