// Hermite evaluation of curve segments and the wrap modes outside the keys.
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

using nlohmann::json;

// Names are case sensitive; the caller turns nullopt into a warning that lists the accepted ones.
std::optional<WrapMode> WrapModeFromJson(const json& value) {
    if (!value.is_string()) return std::nullopt;
    const auto& name = value.get_ref<const std::string&>();
    if (name == "clamp") return WrapMode::Clamp;
    if (name == "loop") return WrapMode::Loop;
    if (name == "pingPong") return WrapMode::PingPong;
    return std::nullopt;
}

// Accepts a list of two or four numbers, or an object. A list of three is refused because it would
// give only one tangent. Tangents left out stay 0, which makes the curve flat at that key.
std::optional<Keyframe> KeyFromJson(const json& value) {
    const auto number = [](const json& v) -> std::optional<float> {
        if (!v.is_number()) return std::nullopt;
        return v.get<float>();
    };
    if (value.is_array() && (value.size() == 2 || value.size() == 4)) {
        Keyframe key;
        const auto time = number(value[0]);
        const auto val = number(value[1]);
        if (!time || !val) return std::nullopt;
        key.time = *time;
        key.value = *val;
        if (value.size() == 4) {
            const auto in = number(value[2]);
            const auto out = number(value[3]);
            if (!in || !out) return std::nullopt;
            key.inTangent = *in;
            key.outTangent = *out;
        }
        return key;
    }
    if (value.is_object()) {
        Keyframe key;
        // Pairs each name with the field it fills, so one loop checks all four. Absent names are
        // passed over here; the two required ones are tested after the loop.
        for (const auto& [name, target] : {std::pair<const char*, float*>{"time", &key.time},
                                           {"value", &key.value},
                                           {"inTangent", &key.inTangent},
                                           {"outTangent", &key.outTangent}}) {
            const auto found = value.find(name);
            if (found == value.end()) continue;
            const auto parsed = number(*found);
            if (!parsed) return std::nullopt;
            *target = *parsed;
        }
        if (!value.contains("time") || !value.contains("value")) return std::nullopt;
        return key;
    }
    return std::nullopt;
}

// Maps a time outside [start, end] back inside by the wrap mode.
float Wrap(float time, float start, float end, WrapMode mode) {
    // Example with keys from 1 to 3 and time 4.5: the span is 2 and the offset 3.5. Loop removes
    // one span, leaving 1.5, and returns 2.5. PingPong has a period of 4; 3.5 lies in its backward
    // half, so 4 - 3.5 = 0.5 returns 1.5.
    const float span = end - start;
    // A zero span would divide by zero below, so it clamps whatever the mode.
    if (mode == WrapMode::Clamp || span <= 0.0f) return std::clamp(time, start, end);
    const float offset = time - start;
    // floor rounds down for negative offsets too, so times before the first key also land inside:
    // offset -0.5 with span 2 becomes 1.5.
    if (mode == WrapMode::Loop) return start + (offset - std::floor(offset / span) * span);
    const float period = 2.0f * span;
    const float inPeriod = offset - std::floor(offset / period) * period;
    return start + (inPeriod <= span ? inPeriod : period - inPeriod);
}

}  // namespace

// The stable sort keeps the given order of keys that share a time. Such a pair forms a jump: the
// curve arrives at the first and continues from the last.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero in the slope, so the curve becomes a single key that holds
    // valueStart.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{.time = timeStart, .value = valueStart}});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // Leaving and arriving at the line's own slope reduces the Hermite segment to a straight line.
    // From (0, 10) to (2, 20) the slope is 5, and time 1 gives 15.
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{.time = timeStart, .value = valueStart}});
    // With both tangents zero the progress follows 3s² - 2s³, so a quarter of the way in time
    // covers only about 0.16 of the change.
    return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}});
}

// Wrapping applies strictly outside the keys. A time exactly on the last key therefore returns
// that key's value, even with Loop, where wrapping would jump back to the start.
float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    if (m_keys.size() == 1) return m_keys.front().value;
    const float start = m_keys.front().time;
    const float end = m_keys.back().time;
    if (time < start) return EvaluateInside(Wrap(time, start, end, preWrapMode));
    if (time > end) return EvaluateInside(Wrap(time, start, end, postWrapMode));
    return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
    // Finds the first key later than time, so a.time <= time < b.time holds below. The span is
    // then above zero, even when several keys share a time.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    if (next == m_keys.begin()) return m_keys.front().value;
    if (next == m_keys.end()) return m_keys.back().value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    // An infinite tangent on either side makes a step: the value of a holds until the time of b is
    // reached.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    // s runs from 0 to 1 across the segment. Tangents are slopes per unit of time, so they are
    // multiplied by span to match. From 0 to 10 over 2 seconds with slope 5, s = 0.5 gives 1.25 +
    // 5 - 1.25 = 5.
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
    // The first key not earlier than the new one is either its match or the place to insert, so
    // the list stays sorted without another sort. Times must be exactly equal to count as the same
    // key.
    const auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    if (at != m_keys.end() && at->time == key.time) {
        *at = key;
        return static_cast<int>(at - m_keys.begin());
    }
    const auto inserted = m_keys.insert(at, key);
    return static_cast<int>(inserted - m_keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= Length()) return;
    m_keys.erase(m_keys.begin() + index);
}

// Takes either a bare list of keys or an object with "keys". One bad key or wrap mode rejects the
// whole curve, while an empty list is valid and evaluates to 0.
std::optional<AnimationCurve> AnimationCurve::FromJson(const json& value, std::string_view where) {
    const json* keys = &value;
    if (value.is_object()) {
        const auto found = value.find("keys");
        if (found == value.end()) {
            Log::Warning("Curve in {}: no \"keys\"", where);
            return std::nullopt;
        }
        keys = &*found;
    }
    if (!keys->is_array()) {
        Log::Warning("Curve in {}: \"keys\" is not a list", where);
        return std::nullopt;
    }
    std::vector<Keyframe> parsed;
    for (size_t i = 0; i < keys->size(); ++i) {
        const auto key = KeyFromJson((*keys)[i]);
        if (!key) {
            Log::Warning("Curve in {}: key {} needs [time, value] or [time, value, inTangent, outTangent]",
                         where, i);
            return std::nullopt;
        }
        parsed.push_back(*key);
    }
    AnimationCurve curve(std::move(parsed));
    // Only the object form can carry wrap modes; a bare list keeps Clamp on both sides.
    if (value.is_object()) {
        for (const auto& [name, mode] : {std::pair<const char*, WrapMode*>{"preWrapMode", &curve.preWrapMode},
                                         {"postWrapMode", &curve.postWrapMode}}) {
            const auto found = value.find(name);
            if (found == value.end()) continue;
            const auto parsedMode = WrapModeFromJson(*found);
            if (!parsedMode) {
                Log::Warning("Curve in {}: {} must be \"clamp\", \"loop\" or \"pingPong\"", where, name);
                return std::nullopt;
            }
            *mode = *parsedMode;
        }
    }
    return curve;
}

// On failure the field keeps its previous curve, since out is assigned only after a full parse.
bool FieldTraits<AnimationCurve>::Load(AnimationCurve& out, const nlohmann::json& value, FieldLoadContext&) {
    auto curve = AnimationCurve::FromJson(value, "a component field");
    if (!curve) return false;
    out = std::move(*curve);
    return true;
}

}  // namespace engine
