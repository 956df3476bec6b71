/*
 * Reads one entrance step from a JSON object, failing on a value of the wrong type.
 */
#include "combat/BossBehavior.h"

#include <nlohmann/json.hpp>

namespace {

// A missing field counts as success and leaves out untouched; false means it is present but not a
// number, which includes null.
bool ReadReal(const nlohmann::json& object, const char* name, float& out) {
    const auto it = object.find(name);
    if (it == object.end()) return true;
    if (!it->is_number()) return false;
    out = it->get<float>();
    return true;
}

}  // namespace

bool engine::FieldTraits<BossBehavior>::Load(BossBehavior& out, const nlohmann::json& value,
                                             FieldLoadContext& context) {
    (void)context;
    if (!value.is_object()) return false;
    // Filled apart and copied at the end, so a failed load leaves out unchanged. Missing fields
    // take the struct's defaults, not what out held before.
    BossBehavior step;
    if (const auto it = value.find("animName"); it != value.end()) {
        if (!it->is_string()) return false;
        step.animName = it->get<std::string>();
    }
    const bool read = ReadReal(value, "duration", step.duration) &&
                      ReadReal(value, "rotateDelay", step.rotateDelay) &&
                      ReadReal(value, "rotateDuration", step.rotateDuration) &&
                      ReadReal(value, "translateDelay", step.translateDelay) &&
                      ReadReal(value, "translateDuration", step.translateDuration) &&
                      ReadReal(value, "effectDealy", step.effectDealy);
    if (!read) return false;
    out = step;
    return true;
}
