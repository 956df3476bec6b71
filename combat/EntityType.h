// The kinds of the entity template layer's entities.
#pragma once

#include <string_view>

// The numbers are fixed explicitly and leave gaps, so a new kind can be added without shifting the
// others. Give it a case in EntityTypeName as well.
enum class EntityType {
    Invalid = 0,
    Hero = 1,
    Soldier = 11,
    Elite = 12,
    Boss = 21,
    Baby = 31,
    PartBody = 32,
    Tower = 33,
    Ornament = 51,
};

// "Soldier", "Boss", ...; empty for a value outside the list.
[[nodiscard]] constexpr std::string_view EntityTypeName(EntityType type) {
    // Without a default case, compilers can warn when a kind has no name here.
    switch (type) {
        case EntityType::Invalid:
            return "Invalid";
        case EntityType::Hero:
            return "Hero";
        case EntityType::Soldier:
            return "Soldier";
        case EntityType::Elite:
            return "Elite";
        case EntityType::Boss:
            return "Boss";
        case EntityType::Baby:
            return "Baby";
        case EntityType::PartBody:
            return "PartBody";
        case EntityType::Tower:
            return "Tower";
        case EntityType::Ornament:
            return "Ornament";
    }
    // Reached only by a number cast to the enum that matches no kind, such as 2.
    return {};
}
