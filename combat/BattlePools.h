// What a level's battle takes from the object pool, made before the level's first frame:
// the monsters' bars, the floating numbers of both sides (the hero's template loaded with
// them), the hit, explosion, dash and blink effects, the wind-up markers, the pickups and
// the bullets of every weapon the level's monsters and the hero fire. A pool that grows
// during play makes its objects in the middle of a frame; made up front, they are only
// handed out and back from the first frame on.
#pragma once

#include <string>
#include <vector>

namespace BattlePools {

// Tops up every pool a battle of `liveMonsters` monsters at once uses, the monsters drawn
// from the role ids `roleIds` (with repeats as they come, so that each weapon gets its
// share of the bullets). Pools already that large are left alone; ids without a role row
// are skipped.
void PrefillLevel(const std::vector<std::string>& roleIds, int liveMonsters);

}  // namespace BattlePools
