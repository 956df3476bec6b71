// Names of the bus events raised around the camera, the run, the hero, the sound switch
// and the equipment. Compared exactly: "E_EQUIP_ERROR " ends in a blank on purpose.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/EventName.h"

// Payload types of the layers above, named here only (model/).
class RoleAttributes;
class EquipInfoVO;
// The fixed underlying type lets the enumeration be named here without its values; it must equal
// the one in the full definition.
enum class EQUIP_TYPE : int32_t;

// The text in braces is the key the bus looks up, not the constant's name: EVENT_START_CAMERA is
// heard under "start_camera". The type in angle brackets is the payload a raise carries, void
// meaning none.
struct EventConfig {
    static constexpr EventName<void> EVENT_START_CAMERA{"start_camera"};
    static constexpr EventName<void> EVENT_STOP_CAMERA{"stop_camera"};
    // Raised through this typed name, an int 3 is converted and boxed as 3.0f, so listeners must
    // read a float.
    static constexpr EventName<float> EVENT_STOP_CAMERA_BY_DISTANCE{"EVENT_STOP_CAMERA_BY_DISTANCE"};
    static constexpr EventName<void> EVENT_CAMERA_RESET{"EVENT_CAMERA_RESET"};
    static constexpr EventName<void> EVENT_CAMERA_STOPBYSELF{"EVENT_CAMERA_STOPBYSELF"};
    static constexpr EventName<void> EVENT_ENEMY_DEAD{"enemy_dead"};
    static constexpr EventName<void> EVENT_ENEMY_CHANGE_POSITION{"enemy_change_position"};
    static constexpr EventName<void> EVENT_GAME_INIT{"game_init"};
    static constexpr EventName<void> EVENT_GAME_START{"game_start"};
    static constexpr EventName<int> EVENT_GAME_NEXTLV{"EVENT_GAME_NEXTLV"};
    static constexpr EventName<void> EVENT_GAME_PLAYERDEAD{"EVENT_GAME_PLAYERDEAD"};
    static constexpr EventName<void> EVENT_GAME_KILLMONSTER{"EVENT_GAME_KILLMONSTER"};
    static constexpr EventName<float> EVENT_GAME_PLAYERSPEED{"EVENT_GAME_PLAYERSPEED"};
    static constexpr EventName<void> EVENT_GAME_BossAppear{"EVENT_GAME_BossAppear"};
    static constexpr EventName<std::shared_ptr<RoleAttributes>> EVENT_GAME_BossBlood{"EVENT_GAME_BossBlood"};
    static constexpr EventName<bool> EVENT_Audio{"EVENT_Audio"};
    static constexpr EventName<void> EVENT_CHOOSETHEME_BeginScroll{"EVENT_CHOOSETHEME_BeginScroll"};
    static constexpr EventName<void> EVENT_CHOOSETHEME_EndScroll{"EVENT_CHOOSETHEME_EndScroll"};
    // Texts are shut out of the typed InvokeEvent and go through the const char* form, which boxes
    // a std::string and turns null into an empty one.
    static constexpr EventName<std::string, true> E_PLAYER_SAVE_DATA{"E_PLAYER_SAVE_DATA"};
    static constexpr EventName<std::string, true> E_EQUIP_ERROR{"E_EQUIP_ERROR "};
    // std::any_cast needs this exact shared_ptr type; asking for a raw EquipInfoVO pointer fails.
    static constexpr EventName<std::shared_ptr<EquipInfoVO>> E_EQUIP_ADDNEW{"E_EQUIP_ADDNEW"};
    static constexpr EventName<void> E_EQUIP_REMOVE{"E_EQUIP_REMOVE"};
    static constexpr EventName<std::shared_ptr<EquipInfoVO>> E_EQUIP_UPGRADE{"E_EQUIP_UPGRADE"};
    static constexpr EventName<void> E_EQUIP_ISNEW{"E_EQUIP_ISNEW"};
    // Boxed as the enumeration itself, so a cast to int32_t fails.
    static constexpr EventName<EQUIP_TYPE> E_EQUIP_PLAYER_PUTON{"E_EQUIP_PLAYER_PUTON"};
    static constexpr EventName<EQUIP_TYPE> E_EQUIP_PLAYER_PUTOFF{"E_EQUIP_PLAYER_PUTOFF"};
};
