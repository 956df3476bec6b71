// The nine skill ids of the between-level roll, reel by reel: one weighted pick from each
// of the level's skill groups, each followed by the rest of its group, then random ids to
// fill up. Reel r shows entries 3r to 3r + 2 and offers entry 3r.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace SkillRoll {

inline constexpr int kCells = 9;
inline constexpr int kPerReel = 3;
inline constexpr int kFirstFillId = 1;
inline constexpr int kLastFillId = 9;
inline constexpr int kEmptyGroupPick = 1;  // the pick of a group with nothing left to pick

// The ids (as written in the skill table) chosen at least their row's ChooseMaxNUm times
// among `appliedIds`; an id without a row is never maxed.
[[nodiscard]] std::set<std::string> MaxedSkillIds(const std::vector<std::string>& appliedIds);

// The roll for a level's ChooseSkill cell ("id,weight;id,weight|..."): exactly nine ids.
// Groups are drawn in random order; a maxed id is never taken from a group nor from the
// fill (unless every fill id is maxed); the second and later groups never repeat the first
// reel's offer, the third and later never the fourth entry. Random draws go through
// engine::Random.
[[nodiscard]] std::vector<int> GetSkill9(std::string_view chooseSkill, const std::set<std::string>& maxed);

}  // namespace SkillRoll
