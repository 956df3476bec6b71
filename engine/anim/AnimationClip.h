// One clip: a length, whether it loops, the events it raises at given times (a method
// called by name on the animated object, through SendMessage) and optional property
// tracks that move the object's transform (or a child's, by path) along curves. Clips
// live inside animator controllers and, for the simple clip player, in their own files.
// JSON: {"name": "door", "length": 0.5, "loop": false,
//        "events": [{"time": 0.5, "function": "OnDoorOpen"}],
//        "tracks": [{"path": "", "property": "localPosition.y", "curve": {...}}]}
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationCurve.h"

namespace engine {

class GameObject;

struct AnimationEvent {
    float time = 0.0f;         // seconds into the clip; the clip's length is its end
    std::string functionName;  // a method registered with ENGINE_METHODS
};

enum class ClipProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    LocalEulerX,
    LocalEulerY,
    LocalEulerZ
};

struct ClipTrack {
    std::string path;  // child path below the animated object; empty for the object itself
    ClipProperty property = ClipProperty::LocalPositionX;
    AnimationCurve curve;  // over clip seconds
};

class AnimationClip {
public:
    std::string name;
    float length = 1.0f;  // seconds; 0 is a clip that is over as soon as it starts
    bool loop = false;
    std::vector<AnimationEvent> events;  // sorted by time
    std::vector<ClipTrack> tracks;

    // Null after a log line naming `where` when the JSON is not a clip.
    [[nodiscard]] static std::optional<AnimationClip> FromJson(const nlohmann::json& value,
                                                               std::string_view where);
    // A clip file below content/ ("Animation/Info_Show" reads "Animation/Info_Show.json");
    // loaded once and shared. Null after a log line when missing or broken.
    [[nodiscard]] static std::shared_ptr<const AnimationClip> Load(std::string_view resourcePath);
    // Forgets the loaded clip files (tests that rewrite content).
    static void ClearCache();

    // Sets the tracked properties to their values `seconds` into the clip, blended with
    // the current values by `weight` (1 sets them outright). Missing children are skipped.
    void Sample(GameObject& target, float seconds, float weight = 1.0f) const;
};

// The text a track names its property with ("localPosition.x") and back.
[[nodiscard]] std::string_view ClipPropertyName(ClipProperty property);
[[nodiscard]] std::optional<ClipProperty> ClipPropertyFromName(std::string_view name);

}  // namespace engine
