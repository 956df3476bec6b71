// Design size of the portrait screen and the stamina numbers shared by the run
// controller, the main menu and the joystick variants.
#pragma once

#include "framework/ProductInfo.h"

struct GameConfig {
    static constexpr int DesignWidth = ProductInfo::DesignWidth;
    static constexpr int DesignHeight = ProductInfo::DesignHeight;
    static constexpr int StrengthMax = 20;            // most stamina, and the stamina of a first launch
    static constexpr int Strength_Recovery_Time = 1;  // minutes per regenerated stamina point
    static constexpr int Strength_Consume = 5;        // stamina spent by each run
};
