/*
 * Turns the typed event names of EventConfig and EventNames into one constant table, so an event's
 * payload type can be found at run time from its plain text name. Declared builds each row while
 * the payload type is still known as a template argument, and the two lookup functions only read
 * the rows. The table is never changed, so the pointers and spans handed out stay good while the
 * program runs.
 */
#include "framework/EventPayloads.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "framework/EventConfig.h"
#include "framework/EventNames.h"

namespace {

template <class Payload, bool MayBeEmpty>
constexpr EventPayload Declared(const EventName<Payload, MayBeEmpty>& name) {
    // A null type is how EventPayload marks an event without payload; Accepts then takes only an
    // empty any.
    if constexpr (std::is_void_v<Payload>) {
        return {name.text, nullptr, false};
    } else {
        // OnChangeGold becomes {"OnChangeGold", &typeid(int), false}, so an any holding a long is
        // refused. The type_info lives as long as the program, which makes keeping its address
        // sound.
        return {name.text, &typeid(Payload), MayBeEmpty};
    }
}

// A new event needs its own line here: without one, FindEventPayload returns null and its raises
// by plain name have no declaration to be checked against.
const std::array kPayloads = {
    Declared(EventConfig::EVENT_START_CAMERA),
    Declared(EventConfig::EVENT_STOP_CAMERA),
    Declared(EventConfig::EVENT_STOP_CAMERA_BY_DISTANCE),
    Declared(EventConfig::EVENT_CAMERA_RESET),
    Declared(EventConfig::EVENT_CAMERA_STOPBYSELF),
    Declared(EventConfig::EVENT_ENEMY_DEAD),
    Declared(EventConfig::EVENT_ENEMY_CHANGE_POSITION),
    Declared(EventConfig::EVENT_GAME_INIT),
    Declared(EventConfig::EVENT_GAME_START),
    Declared(EventConfig::EVENT_GAME_NEXTLV),
    Declared(EventConfig::EVENT_GAME_PLAYERDEAD),
    Declared(EventConfig::EVENT_GAME_KILLMONSTER),
    Declared(EventConfig::EVENT_GAME_PLAYERSPEED),
    Declared(EventConfig::EVENT_GAME_BossAppear),
    Declared(EventConfig::EVENT_Audio),
    Declared(EventConfig::EVENT_CHOOSETHEME_BeginScroll),
    Declared(EventConfig::EVENT_CHOOSETHEME_EndScroll),
    Declared(EventConfig::E_PLAYER_SAVE_DATA),
    Declared(EventConfig::E_EQUIP_ERROR),
    Declared(EventConfig::E_EQUIP_REMOVE),
    Declared(EventConfig::E_EQUIP_ISNEW),
    Declared(EventConfig::E_EQUIP_PLAYER_PUTON),
    Declared(EventConfig::E_EQUIP_PLAYER_PUTOFF),
    Declared(EventNames::OnChangeGold),
    Declared(EventNames::OnRefreshGameState),
    Declared(EventNames::OnRefreshStrengthValue),
    Declared(EventNames::OnChangeCurrentTheme),
    Declared(EventNames::OnVideoCallBack),
    Declared(EventNames::OnChangeLevelProcess),
    Declared(EventNames::OnChangeScore),
    Declared(EventNames::OnRefreshCameraType),
    Declared(EventNames::OnChangeGoldNum),
    Declared(EventNames::OnLoadThingsChange),
    Declared(EventNames::OnOnceGetCoinsChange),
    Declared(EventNames::OnBtnInteractableChange),
    Declared(EventNames::OnShowOnceGetCoins),
    Declared(EventNames::OnColGetCoinsShow),
    Declared(EventNames::OnRefreshFlyState),
};

}  // namespace

const EventPayload* FindEventPayload(std::string_view name) {
    // A linear search: were two rows to share a name, the first would win.
    const auto found = std::find_if(kPayloads.begin(), kPayloads.end(),
                                    [name](const EventPayload& entry) { return entry.name == name; });
    return found != kPayloads.end() ? &*found : nullptr;
}

std::span<const EventPayload> AllEventPayloads() {
    return kPayloads;
}
