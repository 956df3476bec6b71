// Every bus event's declared payload, gathered from the typed names of EventConfig and
// EventNames, for the bus to check raises made by plain name and for tests to walk.
#pragma once

#include <any>
#include <span>
#include <string_view>
#include <typeinfo>

struct EventPayload {
    std::string_view name;
    const std::type_info* type = nullptr;  // null: the event carries nothing
    bool mayBeEmpty = false;               // a payload of `type` or none

    // Whether `data` is what the event carries.
    [[nodiscard]] bool Accepts(const std::any& data) const {
        if (!data.has_value()) return type == nullptr || mayBeEmpty;
        return type != nullptr && data.type() == *type;
    }
    // The declared payload's type name, "nothing" for none.
    [[nodiscard]] const char* TypeName() const { return type != nullptr ? type->name() : "nothing"; }
};

// Null for a name that is not a declared game event (tests and tools raise their own).
[[nodiscard]] const EventPayload* FindEventPayload(std::string_view name);
[[nodiscard]] std::span<const EventPayload> AllEventPayloads();
