/*
 * Builds the nine-cell roll in two stages: weighted picks from the level's groups, then random
 * fill ids for the cells still empty. The caller first turns the applied ids into a set of maxed
 * ids and passes that set in, so the roll keeps no state between calls. Each group is parsed and
 * filtered against the ids already in the result, which makes the order of the draws part of the
 * outcome.
 */
#include "screens/SkillRoll.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/DataManager.h"
#include "framework/MyUtils.h"

namespace SkillRoll {
namespace {

// The id is kept twice: as text to match the maxed set, whose keys are text, and as a number for
// the result.
struct Entry {
    int id = 0;
    std::string idText;
    int weight = 0;
};

// The whole text must be consumed, so "12a", "" and a number too large for int all fail.
bool ParseInt(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    auto [next, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && next == end;
}

// The group's id and weight pairs; an entry whose id or weight is not a whole number is
// logged and left out, so a bad cell shrinks the group instead of offering nonsense.
std::vector<Entry> ParseGroup(std::string_view group) {
    const std::vector<std::string> parts = MyUtils::SpliteSemicolonComma(group, 2);
    std::vector<Entry> entries;
    // The parts alternate id and weight; stopping at i + 1 leaves out an id without a weight at
    // the end.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        Entry entry;
        entry.idText = parts[i];
        if (!ParseInt(parts[i], entry.id) || !ParseInt(parts[i + 1], entry.weight) || entry.weight < 0) {
            engine::Log::Warning(
                "SkillRoll: the entry \"{},{}\" of a skill group is not an id and a weight; left out",
                parts[i], parts[i + 1]);
            continue;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool Excluded(const Entry& entry, const std::set<std::string>& maxed, const std::vector<int>& result) {
    if (maxed.contains(entry.idText)) return true;
    // Entry 0 is the first group's pick, so this test has no effect while the first group is being
    // filtered.
    if (!result.empty() && entry.id == result[0]) return true;
    return result.size() >= 4 && entry.id == result[3];
}

}  // namespace

std::set<std::string> MaxedSkillIds(const std::vector<std::string>& appliedIds) {
    std::map<std::string, int> counts;
    // Counting is by text: three equal ids give 3, which is maxed for a row whose ChooseMaxNUm is
    // 3 or less.
    for (const std::string& id : appliedIds) ++counts[id];
    std::set<std::string> maxed;
    auto& skills = DataManager::Instance().localDataManager.GetSkill_SkillDataModelInstance();
    for (const auto& [id, count] : counts) {
        const auto* row = skills.GetElementById(id);
        if (row != nullptr && count >= row->ChooseMaxNUm) maxed.insert(id);
    }
    return maxed;
}

std::vector<int> GetSkill9(std::string_view chooseSkill, const std::set<std::string>& maxed) {
    std::vector<std::string_view> groups;
    if (!chooseSkill.empty()) groups = MyUtils::Split(chooseSkill, '|');
    std::vector<int> result;
    result.reserve(kCells + 8);
    // The limit is cumulative (3, 6, 9), so a group after a short one may add more than three ids.
    size_t target = kPerReel;
    while (!groups.empty()) {
        const int drawn = engine::Random::Range(0, static_cast<int>(groups.size()));
        std::vector<Entry> entries = ParseGroup(groups[static_cast<size_t>(drawn)]);
        // Filtering comes before the weights are collected, so an index into the weights is also
        // an index into the entries.
        std::erase_if(entries, [&](const Entry& entry) { return Excluded(entry, maxed, result); });
        std::vector<int> weights;
        int total = 0;
        for (const Entry& entry : entries) {
            weights.push_back(entry.weight);
            total += entry.weight;
        }
        const int roll = MyUtils::GetRandomNum(0, total);
        const int picked = MyUtils::WeightedIndex(weights, roll);
        result.push_back(picked >= 0 ? entries[static_cast<size_t>(picked)].id : kEmptyGroupPick);
        // The pick went in first; the others follow in table order until the limit is reached.
        for (size_t i = 0; i < entries.size() && result.size() < target; ++i) {
            if (static_cast<int>(i) != picked) result.push_back(entries[i].id);
        }
        // A drawn group is removed, so it is used once and the loop ends when none is left.
        groups.erase(groups.begin() + drawn);
        target += kPerReel;
    }
    if (result.size() < static_cast<size_t>(kCells)) {
        std::vector<int> fill;
        for (int id = kFirstFillId; id <= kLastFillId; ++id) {
            if (!maxed.contains(std::to_string(id))) fill.push_back(id);
        }
        // Only when every fill id is maxed may a maxed one come back: nine cells must be shown.
        if (fill.empty()) {
            for (int id = kFirstFillId; id <= kLastFillId; ++id) fill.push_back(id);
        }
        // Fill draws are independent, so an id can repeat. Two groups that gave six ids leave
        // three draws; an empty cell leaves all nine.
        while (result.size() < static_cast<size_t>(kCells))
            result.push_back(
                fill[static_cast<size_t>(MyUtils::GetRandomNum(0, static_cast<int>(fill.size())))]);
    }
    // More than three groups can push past nine; the surplus is cut here.
    result.resize(kCells);
    return result;
}

}  // namespace SkillRoll
