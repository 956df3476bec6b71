// A bus event's name with the type of its payload, declared once beside the name:
//   static constexpr EventName<float> EVENT_STOP_CAMERA_BY_DISTANCE{"EVENT_STOP_CAMERA_BY_DISTANCE"};
//   static constexpr EventName<void> EVENT_GAME_INIT{"game_init"};  // no payload
// Raising through the typed name converts the value to the payload type at the raise
// site (a double literal reaches a float listener as a float); listeners read the payload
// with From(data), which cannot ask for another type. The bus checks raises by plain name
// against the same declaration (EventPayloads.h).
#pragma once

#include <any>
#include <string_view>
#include <typeinfo>

template <class Payload, bool MayBeEmpty = false>
struct EventName {
    using PayloadType = Payload;
    static constexpr bool kMayBeEmpty = MayBeEmpty;

    std::string_view text;

    constexpr operator std::string_view() const { return text; }  // NOLINT(google-explicit-constructor)

    // The payload, or null when the event carried none or another type.
    [[nodiscard]] static const Payload* From(const std::any& data) requires(!std::is_void_v<Payload>) {
        return std::any_cast<Payload>(&data);
    }
};
