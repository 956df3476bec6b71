// Names of the bus events raised around the camera, the run, the hero, the sound switch
// and the equipment. Compared exactly: "E_EQUIP_ERROR " ends in a blank on purpose.
#pragma once

#include <string_view>

struct EventConfig {
    static constexpr std::string_view EVENT_START_CAMERA = "start_camera";
    static constexpr std::string_view EVENT_STOP_CAMERA = "stop_camera";
    static constexpr std::string_view EVENT_STOP_CAMERA_BY_DISTANCE =
        "EVENT_STOP_CAMERA_BY_DISTANCE";  // float
    static constexpr std::string_view EVENT_CAMERA_RESET = "EVENT_CAMERA_RESET";
    static constexpr std::string_view EVENT_CAMERA_STOPBYSELF = "EVENT_CAMERA_STOPBYSELF";
    static constexpr std::string_view EVENT_ENEMY_DEAD = "enemy_dead";
    static constexpr std::string_view EVENT_ENEMY_CHANGE_POSITION = "enemy_change_position";
    static constexpr std::string_view EVENT_GAME_INIT = "game_init";
    static constexpr std::string_view EVENT_GAME_START = "game_start";
    static constexpr std::string_view EVENT_GAME_NEXTLV = "EVENT_GAME_NEXTLV";  // int skill id
    static constexpr std::string_view EVENT_GAME_PLAYERDEAD = "EVENT_GAME_PLAYERDEAD";
    static constexpr std::string_view EVENT_GAME_KILLMONSTER = "EVENT_GAME_KILLMONSTER";
    static constexpr std::string_view EVENT_GAME_PLAYERSPEED = "EVENT_GAME_PLAYERSPEED";  // float
    static constexpr std::string_view EVENT_GAME_BossAppear = "EVENT_GAME_BossAppear";
    static constexpr std::string_view EVENT_GAME_BossBlood = "EVENT_GAME_BossBlood";  // RoleAttributes
    static constexpr std::string_view EVENT_Audio = "EVENT_Audio";                    // bool sound on
    static constexpr std::string_view EVENT_CHOOSETHEME_BeginScroll = "EVENT_CHOOSETHEME_BeginScroll";
    static constexpr std::string_view EVENT_CHOOSETHEME_EndScroll = "EVENT_CHOOSETHEME_EndScroll";
    static constexpr std::string_view E_PLAYER_SAVE_DATA = "E_PLAYER_SAVE_DATA";  // std::string "equip"
    static constexpr std::string_view E_EQUIP_ERROR = "E_EQUIP_ERROR ";           // std::string or none
    static constexpr std::string_view E_EQUIP_ADDNEW = "E_EQUIP_ADDNEW";          // EquipInfoVO
    static constexpr std::string_view E_EQUIP_REMOVE = "E_EQUIP_REMOVE";
    static constexpr std::string_view E_EQUIP_UPGRADE = "E_EQUIP_UPGRADE";  // EquipInfoVO
    static constexpr std::string_view E_EQUIP_ISNEW = "E_EQUIP_ISNEW";
    static constexpr std::string_view E_EQUIP_PLAYER_PUTON = "E_EQUIP_PLAYER_PUTON";    // EQUIP_TYPE
    static constexpr std::string_view E_EQUIP_PLAYER_PUTOFF = "E_EQUIP_PLAYER_PUTOFF";  // EQUIP_TYPE
};
