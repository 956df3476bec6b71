// Drop decisions and the live pickups of a level, owned by the data hub. The drops, the
// pickups and the equipment-drop pacing come with the level's monsters; here are the two
// steps the run controller takes at every run end.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class DropManager {
public:
    virtual ~DropManager() = default;

    std::vector<engine::Handle<engine::GameObject>> DropGoodsList;  // live pickups, in spawn order

    // Hands every live pickup back to its pool and empties the list.
    virtual void ClearDropGoodsList();
    // One more finished run for the equipment-drop pacing; the pacing exists from the
    // first level set-up on, and nothing sets a level up before the drops come.
    virtual void AddDropIntervalInning(int value) { (void)value; }
};
