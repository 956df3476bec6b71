// Object tags set on scene objects and templates and compared on trigger contact.
#pragma once

#include <string_view>

struct TagConfig {
    static constexpr std::string_view TAG_PLAYER = "Player_role";
    static constexpr std::string_view TAG_ENEMY = "Enemy";
    static constexpr std::string_view TAG_PLAYER_BULLET = "Player_bullet";
    static constexpr std::string_view TAG_ENEMY_BULLET = "Enemy_bullet";
    static constexpr std::string_view TAG_Wall = "Wall";
    static constexpr std::string_view TAG_Tree = "Tree";
    static constexpr std::string_view TAG_JIUBAO = "JiuBaoNan";  // the bartender
    static constexpr std::string_view TAG_DROPGOODS = "Tag_DropGoods";
};
