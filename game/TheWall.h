// The stone game's walls: the left and right ones stand just outside the view's edges
// (one unit beyond the camera's corner markers); stones and golds touch them and
// nothing else happens.
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

enum class ReboundType { Top = 0, Down = 1, Left = 2, Right = 3 };

template <>
struct engine::EnumNames<ReboundType> {
    static constexpr std::pair<std::string_view, ReboundType> values[] = {{"Top", ReboundType::Top},
                                                                          {"Down", ReboundType::Down},
                                                                          {"Left", ReboundType::Left},
                                                                          {"Right", ReboundType::Right}};
};

class TheWall : public engine::Behaviour {
public:
    ReboundType mType = ReboundType::Top;

    // Whether a body of that tag is one the wall answers (a stone or a gold).
    [[nodiscard]] static bool IsStoneBody(std::string_view tag) { return tag == "Stone" || tag == "Gold"; }

protected:
    void Start() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class TheWall_left : public TheWall {};
class TheWall_right : public TheWall {};

ENGINE_COMPONENT(TheWall, engine::Behaviour, mType);
ENGINE_COMPONENT(TheWall_left, TheWall);
ENGINE_COMPONENT(TheWall_right, TheWall);
