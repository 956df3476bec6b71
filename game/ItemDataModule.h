// The legacy upgrade store of the stone mini-game; registered in the data hub with the
// other modules, nothing in the live game asks it anything.
#pragma once

#include "framework/DataModule.h"

class ItemDataModule : public DataModule {};
