// Reading a Rect field; a value that is not four numbers leaves the field unchanged.
#include "engine/render/RectField.h"

namespace engine::detail {

bool LoadRect(Rect& out, const nlohmann::json& value) {
    float v[4] = {0, 0, 0, 0};
    if (value.is_array()) {
        if (value.size() != 4) return false;
        for (size_t i = 0; i < 4; ++i) {
            if (!value[i].is_number()) return false;
            v[i] = value[i].get<float>();
        }
    } else if (value.is_object()) {
        const char* names[] = {"x", "y", "width", "height"};
        for (size_t i = 0; i < 4; ++i) {
            auto it = value.find(names[i]);
            if (it == value.end() || !it->is_number()) return false;
            v[i] = it->get<float>();
        }
    } else {
        return false;
    }
    out = Rect(v[0], v[1], v[2], v[3]);
    return true;
}

}  // namespace engine::detail
