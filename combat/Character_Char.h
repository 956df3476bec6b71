// An entity's character record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Plain values, copied into each entity's m_Data by EntityBase::Init, so changing one entity's
// record leaves the others alone.
struct Character_Char {
    int32_t CharID = 0;
    int32_t TypeID = 0;
    std::string ModelID;
    float BodyScale = 0.0f;
    std::string TextureID;
    int32_t WeaponID = 0;
    int32_t Attackrangetype = 0;
    int32_t Speed = 0;
    int32_t HP = 0;
    int32_t RotateSpeed = 0;
    int32_t BodyAttack = 0;
    int32_t Divide = 0;
    std::vector<int32_t> Skills;
    float BackRatio = 0.0f;
    std::vector<float> ActionSpeed;
    int32_t HittedEffectID = 0;
    int32_t DeadSoundID = 0;
    int32_t Cache = 0;

    // The one record every entity of this layer gets: soldier 3004.
    [[nodiscard]] static Character_Char Soldier3004() {
        // Designated initialisers must keep the fields' declaration order. EntityBase acts on
        // several of these: Speed 0 freezes the rigidbody, TypeID 11 becomes the entity type when
        // none was set, and ModelID gives the template path "Game/Models/3004_01". A new CharID
        // also shows up in the object's name.
        return {.CharID = 3004,
                .TypeID = 11,
                .ModelID = "3004_01",
                .BodyScale = 0.56f,
                .TextureID = "3004_01",
                .WeaponID = 1002,
                .Attackrangetype = 2,
                .Speed = 0,
                .HP = 600,
                .RotateSpeed = 1200,
                .BodyAttack = 200,
                .Divide = 0,
                .Skills = {},
                .BackRatio = 0.0f,
                .ActionSpeed = {1, 1, 2, 1, 1, 1.5f, 1, 1, 1, 1},
                .HittedEffectID = 2100001,
                .DeadSoundID = 0,
                .Cache = 0};
    }
};
