// The gold plan's draws. Every draw goes through engine::Random.
#include "game/MapData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

using engine::Random;

// Without reset, a repeated call changes nothing. Rand runs here with allNums 0, so it assigns
// gold to no stone; that takes a Rand after allNums is set.
void MapData::Init(bool reset) {
    if (!reset && init) return;
    init = true;
    allNums = 0;
    cloneIndex = 0;
    IDs.clear();
    Nums.clear();
    stoneGoldType.clear();
    Rand();
}

// Splits xNums over the kinds whose flag is exactly 1, with random ratios. With kinds 2 and 3 and
// both ratios 1, xNums 70 gives base 70 / (2 + 5) = 10, so ten of each, worth 20 + 50.
void MapData::CheckGold(int p1, int p2, int p3, int p4) {
    for (auto& [kind, count] : typeNums) count = 0;
    const float r2 = Random::Range(0.5f, 1.5f);
    const float r3 = Random::Range(0.5f, 1.5f);
    const float r4 = Random::Range(0.5f, 1.5f);
    const bool present[] = {p1 == 1, p2 == 1, p3 == 1, p4 == 1};
    const float terms[] = {nDic[1], r2 * 2.0f, r3 * 5.0f, r4 * 10.0f};
    const float ratios[] = {1.0f, r2, r3, r4};
    float sum = 0.0f;
    for (int i = 0; i < 4; ++i)
        if (present[i]) sum += terms[i];
    allGoldNum = 0;
    if (sum <= 0.0f) return;  // no kind present: nothing to split
    const float base = xNums / sum;
    for (int i = 0; i < 4; ++i) {
        if (!present[i]) continue;
        const float count = std::max(0.0f, ratios[i] * base);
        // Capped before the cast, since converting a float beyond int's range is undefined. The
        // fraction is dropped, so the total worth can fall below xNums.
        typeNums[i + 1] = static_cast<int>(std::min(count, 1e9f));
        allGoldNum += typeNums[i + 1];
    }
}

void MapData::Rand() {
    getGoldNums.clear();
    int n = static_cast<int>(Random::Range(0.7f * static_cast<float>(allNums), static_cast<float>(allNums)));
    // The n counts and the remainder take n + 1 stones; a draw at the very top would
    // leave the last count without a stone and lose its gold.
    n = std::clamp(n, 0, std::max(allNums - 1, 0));
    int left = std::max(allGoldNum, 0);
    for (int j = 0; j < n; ++j) {
        // The bound holds back gold for the later counts: with 10 left and 3 counts to draw it is
        // 7 / 3, so at most 3 are taken. When gold runs out, the counts become 0.
        const float upper = static_cast<float>(left - (n - j)) / static_cast<float>(n - j);
        const int b = std::min(static_cast<int>(std::ceil(Random::Range(1.0f, std::max(upper, 1.0f)))), left);
        getGoldNums.push_back(b);
        left -= b;
    }
    getGoldNums.push_back(left);

    std::vector<int> kinds{1, 2, 3, 4};
    n += 1;
    size_t index = 0;
    for (int k = 0; k < allNums; ++k) {
        if (n == 0 || kinds.empty()) continue;
        // A stone may be passed over only while more stones than counts remain. With 5 stones and
        // 3 counts, at most two are skipped and each count finds a stone.
        if (n < allNums - k && Random::Range(0, 2) == 0) continue;
        std::map<int, int>& golds = stoneGoldType[k];
        const int b = index < getGoldNums.size() ? getGoldNums[index] : 0;
        // Each piece draws a random kind still in stock, and spent kinds leave the list. This uses
        // up typeNums, so another Rand needs a new CheckGold first.
        for (int g = 0; g < b && !kinds.empty(); ++g) {
            while (!kinds.empty()) {
                const auto pick = static_cast<size_t>(Random::Range(0, static_cast<int>(kinds.size())));
                const int kind = kinds[pick];
                int& count = typeNums[kind];
                if (count <= 0) {
                    kinds.erase(kinds.begin() + static_cast<std::ptrdiff_t>(pick));
                    continue;
                }
                if (--count == 0) kinds.erase(kinds.begin() + static_cast<std::ptrdiff_t>(pick));
                ++golds[kind];
                break;
            }
        }
        --n;
        ++index;
    }
}

int MapData::GetNum(int id) {
    switch (id) {
        case 1:
            return 8;
        case 2:
            return 4;
        case 3:
            return 2;
        default:
            return 1;
    }
}

// A stone that was passed over has no entry and gives an empty map.
std::map<int, int> MapData::CloneTypes() const {
    const auto found = stoneGoldType.find(cloneIndex);
    return found != stoneGoldType.end() ? found->second : std::map<int, int>{};
}

int MapData::GetGoldHP(int type) const {
    const auto found = nDic.find(type);
    return found != nDic.end() ? static_cast<int>(found->second) : 0;
}

float MapData::GetCloneProcess() const {
    if (allNums <= 0) return 0.0f;
    return static_cast<float>(cloneIndex) / static_cast<float>(allNums);
}
