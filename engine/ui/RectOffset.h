// Padding inside a layout group's rectangle, in UI units. Templates write it as
// [left, right, top, bottom].
#pragma once

#include "engine/core/FieldTraits.h"

namespace engine {

// Holds four whole-number paddings, sums them per axis and reads them from a JSON array whose
// order is the order of the members.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    [[nodiscard]] constexpr int Horizontal() const { return left + right; }
    [[nodiscard]] constexpr int Vertical() const { return top + bottom; }
    friend constexpr bool operator==(const RectOffset&, const RectOffset&) = default;
};

template <>
struct FieldTraits<RectOffset> : detail::PlainCopy<RectOffset> {
    static constexpr FieldKind kind = FieldKind::Custom;
    // Anything but an array of exactly four entries is refused. [8, 10, 4, 12] gives Horizontal()
    // 18 and Vertical() 16.
    static bool Load(RectOffset& out, const nlohmann::json& value, FieldLoadContext&) {
        if (!value.is_array() || value.size() != 4) return false;
        // The entries are gathered here first, so a bad fourth one leaves `out` as it was.
        long long parts[4] = {};
        for (size_t i = 0; i < 4; ++i) {
            if (!detail::LoadInteger(parts[i], value[i])) return false;
        }
        out = RectOffset{static_cast<int>(parts[0]), static_cast<int>(parts[1]), static_cast<int>(parts[2]),
                         static_cast<int>(parts[3])};
        return true;
    }
};

}  // namespace engine
