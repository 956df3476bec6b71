// Clip data from JSON, the clip file cache and sampling of transform tracks.
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "engine/anim/detail/JsonResourceCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

using nlohmann::json;

// The order must match ClipProperty, because both name lookups cast between the enum and an index
// into this table.
constexpr std::array<std::string_view, 9> kPropertyNames = {
    "localPosition.x",    "localPosition.y",    "localPosition.z",  //
    "localScale.x",       "localScale.y",       "localScale.z",     //
    "localEulerAngles.x", "localEulerAngles.y", "localEulerAngles.z",
};

// Built on first use and shared by Load and ClearCache.
detail::JsonResourceCache<AnimationClip>& Cache() {
    static detail::JsonResourceCache<AnimationClip> cache("Animation clip");
    return cache;
}

// Weight 0 keeps the current value and 1 gives the target; from 10 to 20 at 0.25 the result is
// 12.5.
float Blend(float current, float target, float weight) {
    return current + (target - current) * weight;
}

// Relies on the enum listing x, y, z for position, then scale, then angles. LocalScaleY is 4, so 4
// / 3 = 1 picks scale and 4 % 3 = 1 picks y. A new property must keep these groups of three.
void ApplyTrack(Transform& transform, ClipProperty property, float value, float weight) {
    const int axis = static_cast<int>(property) % 3;
    switch (static_cast<int>(property) / 3) {
        case 0: {
            // The whole vector is read and written back so that the other two axes keep their
            // values.
            Vector3 position = transform.GetLocalPosition();
            position[axis] = Blend(position[axis], value, weight);
            transform.SetLocalPosition(position);
            break;
        }
        case 1: {
            Vector3 scale = transform.GetLocalScale();
            scale[axis] = Blend(scale[axis], value, weight);
            transform.SetLocalScale(scale);
            break;
        }
        default: {
            // Angles blend as plain numbers: halfway from 350 to 10 is 180, not 0.
            Vector3 euler = transform.GetLocalEulerAngles();
            euler[axis] = Blend(euler[axis], value, weight);
            transform.SetLocalEulerAngles(euler);
            break;
        }
    }
}

}  // namespace

std::string_view ClipPropertyName(ClipProperty property) {
    return kPropertyNames[static_cast<size_t>(property)];
}

// The match is exact, including case; anything else gives nullopt, which makes the clip parser
// reject the track.
std::optional<ClipProperty> ClipPropertyFromName(std::string_view name) {
    for (size_t i = 0; i < kPropertyNames.size(); ++i) {
        if (kPropertyNames[i] == name) return static_cast<ClipProperty>(i);
    }
    return std::nullopt;
}

// One malformed part rejects the whole clip, so callers never receive half of one. Absent optional
// keys keep the defaults: length 1, no loop, no events and no tracks. Only the name is required.
std::optional<AnimationClip> AnimationClip::FromJson(const json& value, std::string_view where) {
    if (!value.is_object()) {
        Log::Warning("Clip in {}: expected an object", where);
        return std::nullopt;
    }
    AnimationClip clip;
    const auto name = value.find("name");
    if (name == value.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
        Log::Warning("Clip in {}: needs a \"name\"", where);
        return std::nullopt;
    }
    clip.name = name->get<std::string>();
    const std::string context = fmt::format("{} (clip '{}')", where, clip.name);
    // Must be read before the events, whose times are clamped to this length.
    if (const auto length = value.find("length"); length != value.end()) {
        if (!length->is_number() || length->get<float>() < 0.0f) {
            Log::Warning("Clip in {}: \"length\" must be a number of seconds >= 0", context);
            return std::nullopt;
        }
        clip.length = length->get<float>();
    }
    if (const auto loop = value.find("loop"); loop != value.end()) {
        if (!loop->is_boolean()) {
            Log::Warning("Clip in {}: \"loop\" must be true or false", context);
            return std::nullopt;
        }
        clip.loop = loop->get<bool>();
    }
    if (const auto events = value.find("events"); events != value.end()) {
        if (!events->is_array()) {
            Log::Warning("Clip in {}: \"events\" must be a list", context);
            return std::nullopt;
        }
        for (size_t i = 0; i < events->size(); ++i) {
            const json& event = (*events)[i];
            // For an entry that is not an object, end() stands for "not found", so the single test
            // below covers both cases.
            const auto time = event.is_object() ? event.find("time") : event.end();
            const auto function = event.is_object() ? event.find("function") : event.end();
            if (time == event.end() || !time->is_number() || function == event.end() ||
                !function->is_string()) {
                Log::Warning("Clip in {}: event {} needs a \"time\" and a \"function\"", context, i);
                return std::nullopt;
            }
            // An event past the end could never fire; it is held at the end instead.
            const float seconds = std::clamp(time->get<float>(), 0.0f, clip.length);
            clip.events.push_back({seconds, function->get<std::string>()});
        }
        // Playback expects events in time order. The stable sort keeps file order for equal times:
        // in a 1 second clip, events at 1.5 and 1.2 both become 1 and run in the order written.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    if (const auto tracks = value.find("tracks"); tracks != value.end()) {
        if (!tracks->is_array()) {
            Log::Warning("Clip in {}: \"tracks\" must be a list", context);
            return std::nullopt;
        }
        for (size_t i = 0; i < tracks->size(); ++i) {
            const json& track = (*tracks)[i];
            const auto property = track.is_object() ? track.find("property") : track.end();
            const auto curve = track.is_object() ? track.find("curve") : track.end();
            // A missing property, one that is not a string and an unknown name all end as nullopt
            // and share one warning.
            const auto propertyName = property != track.end() && property->is_string()
                                          ? ClipPropertyFromName(property->get_ref<const std::string&>())
                                          : std::nullopt;
            if (!propertyName || curve == track.end()) {
                Log::Warning(
                    "Clip in {}: track {} needs a known \"property\" (such as \"localPosition.x\") and a "
                    "\"curve\"",
                    context, i);
                return std::nullopt;
            }
            auto parsedCurve = AnimationCurve::FromJson(*curve, context);
            // The curve parser has already logged the reason, so no second warning is added.
            if (!parsedCurve) return std::nullopt;
            ClipTrack parsed{.property = *propertyName, .curve = std::move(*parsedCurve)};
            // Without a string here the path stays empty, and the track moves the animated object
            // itself.
            if (const auto path = track.find("path"); path != track.end() && path->is_string()) {
                parsed.path = path->get<std::string>();
            }
            clip.tracks.push_back(std::move(parsed));
        }
    }
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view resourcePath) {
    return Cache().Load(resourcePath);
}

void AnimationClip::ClearCache() {
    Cache().Clear();
}

// Tracks apply in list order, each blending with what the transform holds at that moment, so a
// later track on the same property works on the earlier one's result. Child paths are looked up
// again on each call, which lets children come and go between samples. A track whose curve has no
// keys pulls its property towards 0.
void AnimationClip::Sample(GameObject& target, float seconds, float weight) const {
    for (const ClipTrack& track : tracks) {
        Transform* transform = target.GetTransform();
        if (!track.path.empty()) transform = transform->Find(track.path);
        if (transform == nullptr) continue;
        ApplyTrack(*transform, track.property, track.curve.Evaluate(seconds), weight);
    }
}

}  // namespace engine
