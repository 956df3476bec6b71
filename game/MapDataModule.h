// The stone mini-game's level store. The live game reads only its current level, which
// stays 1; the stone game's level plans come with that mode.
#pragma once

#include "framework/DataModule.h"

class MapDataModule : public DataModule {
public:
    int curLevel = 1;

    [[nodiscard]] int GetCurLevel() const { return curLevel; }
};
