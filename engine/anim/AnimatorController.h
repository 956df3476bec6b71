// An animator controller as data: parameters, clips, states that play a clip at a speed,
// and transitions between them (from a state or from any state) taken when their
// conditions hold, optionally only past an exit time, blending over a duration.
// Controllers are JSON resources under content/Controller/ (loaded once and shared):
//   {"parameters": [{"name": "state", "type": "int", "default": 0}, ...],   int float bool trigger
//    "clips": [ <AnimationClip> ... ],                                        optional
//    "states": [{"name": "walk", "clip": "walk", "speed": 1}, ...],
//    "defaultState": "walk",                                                  else the first state
//    "transitions": [{"from": "any", "to": "die", "duration": 0.1,
//                     "conditions": [{"parameter": "state", "mode": "equals", "threshold": 3}],
//                     "hasExitTime": false, "exitTime": 1, "offset": 0, "canTransitionToSelf": false}]}
// A state whose clip is not listed under "clips" defines it inline with "length" (seconds)
// and "loop"; "clip" defaults to the state's name. Condition modes: "if" and "ifNot"
// (bool, trigger), "greater" and "less" (int, float), "equals" and "notEqual" (int).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Int;
    float defaultValue = 0.0f;  // the number for int and float, 0 or 1 for bool and trigger
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorState {
    std::string name;
    int clip = 0;        // index into the controller's clips
    float speed = 1.0f;  // multiplies the animator's speed; negative plays backwards
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // state index, or kAnyState
    int to = 0;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1.0f;             // normalised time of the source state (each loop when below 1)
    float duration = 0.0f;             // seconds of blending; 0 switches at once
    float offset = 0.0f;               // normalised time the destination starts at
    bool canTransitionToSelf = false;  // any-state transitions only
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;  // listed clips first, then inline ones in state order
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // in file order
    int defaultState = 0;

    // Null after a log line naming `name` when the document is not a valid controller
    // (unknown states or parameters, conditions that do not fit their parameter...).
    [[nodiscard]] static std::optional<AnimatorController> FromJson(const nlohmann::json& document,
                                                                    std::string name);
    [[nodiscard]] static std::optional<AnimatorController> Parse(std::string_view text, std::string name);
    // A controller resource ("Controller/Hero" reads content/Controller/Hero.json), loaded
    // once and shared by every animator using it. Null after a log line when missing or broken.
    [[nodiscard]] static std::shared_ptr<const AnimatorController> Load(std::string_view resourcePath);
    // Forgets the loaded controllers (tests that rewrite content).
    static void ClearCache();

    // Index or -1.
    [[nodiscard]] int FindState(std::string_view stateName) const;
    [[nodiscard]] int FindParameter(std::string_view parameterName) const;
    // The first clip of that exact name, or null.
    [[nodiscard]] const AnimationClip* FindClip(std::string_view clipName) const;
    // The clip a state plays (the index must be valid).
    [[nodiscard]] const AnimationClip& ClipOf(int state) const {
        return clips[static_cast<size_t>(states[static_cast<size_t>(state)].clip)];
    }
};

}  // namespace engine
