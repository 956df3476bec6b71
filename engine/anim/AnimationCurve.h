// A curve of Hermite keys (time, value, in and out tangents) evaluated at any time: the
// shape of UI tweens and the property tracks of animation clips. Outside its keys the
// curve clamps, loops or ping-pongs by its wrap modes. Loads from JSON as
// {"keys": [[time, value, inTangent, outTangent], ...], "preWrapMode": "clamp",
// "postWrapMode": "loop"} (keys may also be objects with those four names).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/FieldTraits.h"

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key; infinite makes the segment before it a step
    float outTangent = 0.0f;  // slope leaving the key; infinite makes the segment after it a step
};

enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    [[nodiscard]] static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd,
                                               float valueEnd);
    // Flat tangents at both ends: slow in, slow out.
    [[nodiscard]] static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                                  float valueEnd);
    [[nodiscard]] static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 for a curve without keys, the key's value for a single key.
    [[nodiscard]] float Evaluate(float time) const;

    // Inserts keeping time order; a key at a time that already has one replaces it.
    // Returns the index of the key.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{.time = time, .value = value}); }
    void RemoveKey(int index);  // out of range is ignored
    [[nodiscard]] const std::vector<Keyframe>& Keys() const { return m_keys; }
    [[nodiscard]] int Length() const { return static_cast<int>(m_keys.size()); }

    WrapMode preWrapMode = WrapMode::Clamp;   // before the first key
    WrapMode postWrapMode = WrapMode::Clamp;  // after the last key

    // Null after a log line naming `where` when the JSON is not a curve.
    [[nodiscard]] static std::optional<AnimationCurve> FromJson(const nlohmann::json& value,
                                                                std::string_view where);

private:
    [[nodiscard]] float EvaluateInside(float time) const;
    std::vector<Keyframe> m_keys;
};

// Lets components hold a curve as a field set by templates.
template <>
struct FieldTraits<AnimationCurve> : detail::PlainCopy<AnimationCurve> {
    static constexpr FieldKind kind = FieldKind::Custom;
    static bool Load(AnimationCurve& out, const nlohmann::json& value, FieldLoadContext& context);
};

}  // namespace engine
