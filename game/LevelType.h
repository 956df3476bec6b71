// The kinds of level of the level catalogue.
#pragma once

enum class LevelType { OrdinaryLevel = 1, BossLevel = 2 };
