// The player record of an earlier shooting design.
#pragma once

class PlayerVO {
public:
    float CurrentHP = 1000.0f;
    float MaxHP = 1000.0f;

    void Reset() {
        CurrentHP = 1000.0f;
        MaxHP = 1000.0f;
    }
};
