// Lets components keep a Rect as a document field: [x, y, width, height] or
// {"x": .., "y": .., "width": .., "height": ..}, all four numbers required.
#pragma once

#include "engine/core/FieldTraits.h"
#include "engine/math/Rect.h"

namespace engine {

namespace detail {
bool LoadRect(Rect& out, const nlohmann::json& value);
}  // namespace detail

template <>
struct FieldTraits<Rect> : detail::PlainCopy<Rect> {
    static constexpr FieldKind kind = FieldKind::Custom;
    static bool Load(Rect& out, const nlohmann::json& value, FieldLoadContext&) {
        return detail::LoadRect(out, value);
    }
};

}  // namespace engine
