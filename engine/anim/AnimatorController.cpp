// Reading and validating animator controller documents, and the shared controller cache.
#include "engine/anim/AnimatorController.h"

#include <nlohmann/json.hpp>

#include "engine/anim/detail/JsonResourceCache.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

using nlohmann::json;

// Turns a JSON document into a controller whose references between parameters, clips, states and
// transitions are indexes already checked against its lists. FromJson runs the readers in a fixed
// order: states look up clips and may append to them, and transitions look up states and
// parameters. Each reader logs and returns false at the first problem it meets, and FromJson then
// drops the partly filled controller. Load goes through a single cache that is created on first
// use.
detail::JsonResourceCache<AnimatorController>& Cache() {
    static detail::JsonResourceCache<AnimatorController> cache("Animator controller");
    return cache;
}

// Reads an optional member of the given JSON type into `out`; false (after a log line)
// when it is present with the wrong type.
template <typename T>
bool Optional(const json& object, const char* key, T& out, std::string_view where) {
    const auto found = object.find(key);
    // An absent member leaves `out` as it was, so callers put the default there first, as
    // ReadStates does with the clip name.
    if (found == object.end()) return true;
    bool fits = false;
    // bool counts as arithmetic in C++, so it has to be tested before the number branch; otherwise
    // a bool member would ask for a JSON number.
    if constexpr (std::is_same_v<T, bool>) {
        fits = found->is_boolean();
    } else if constexpr (std::is_arithmetic_v<T>) {
        // Accepts whole and fractional numbers alike, so "speed": 1 fits a float member.
        fits = found->is_number();
    } else {
        fits = found->is_string();
    }
    if (!fits) {
        Log::Error("Animator controller {}: \"{}\" has the wrong type", where, key);
        return false;
    }
    out = found->get<T>();
    return true;
}

// Matches the exact lower-case text. An absent "type" arrives here as empty text, matches nothing
// and is reported by ReadParameters as an unknown type.
std::optional<AnimatorParameterType> ParameterType(const std::string& text) {
    if (text == "float") return AnimatorParameterType::Float;
    if (text == "int") return AnimatorParameterType::Int;
    if (text == "bool") return AnimatorParameterType::Bool;
    if (text == "trigger") return AnimatorParameterType::Trigger;
    return std::nullopt;
}

std::optional<AnimatorConditionMode> ConditionMode(const std::string& text) {
    if (text == "if") return AnimatorConditionMode::If;
    if (text == "ifNot") return AnimatorConditionMode::IfNot;
    if (text == "greater") return AnimatorConditionMode::Greater;
    if (text == "less") return AnimatorConditionMode::Less;
    if (text == "equals") return AnimatorConditionMode::Equals;
    if (text == "notEqual") return AnimatorConditionMode::NotEqual;
    return std::nullopt;
}

// Ties each mode to the parameter types it can test, so that playback can compare values without
// looking at types again.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            // Playback compares both sides of these two modes as ints. A float parameter would
            // lose its fraction there, 1.2 being equal to 1, so only int is let in.
            return type == AnimatorParameterType::Int;
    }
    return false;
}

// Null has two meanings that `ok` tells apart: an absent list leaves it as the caller set it, a
// member of another type sets it to false. Callers therefore start with true and return `ok` when
// they get null. The pointer refers into `document` and lives no longer than it.
const json* List(const json& document, const char* key, const std::string& where, bool& ok) {
    const auto found = document.find(key);
    if (found == document.end()) return nullptr;
    if (!found->is_array()) {
        Log::Error("Animator controller {}: \"{}\" must be a list", where, key);
        ok = false;
        return nullptr;
    }
    return &*found;
}

// Appends in document order; the position of a parameter is the index that conditions store and
// that playback uses for its value array.
bool ReadParameters(const json& document, AnimatorController& controller) {
    bool ok = true;
    const json* list = List(document, "parameters", controller.name, ok);
    if (list == nullptr) return ok;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& entry = (*list)[i];
        AnimatorParameter parameter;
        std::string type;
        if (!entry.is_object() || !Optional(entry, "name", parameter.name, controller.name) ||
            !Optional(entry, "type", type, controller.name) || parameter.name.empty()) {
            Log::Error("Animator controller {}: parameter {} needs a \"name\" and a \"type\"",
                       controller.name, i);
            return false;
        }
        const auto parsed = ParameterType(type);
        if (!parsed) {
            Log::Error(
                "Animator controller {}: parameter '{}' has the unknown type '{}' (int, float, bool, "
                "trigger)",
                controller.name, parameter.name, type);
            return false;
        }
        parameter.type = *parsed;
        // Defaults are held as float whatever the declared type, with true as 1 and false as 0.
        // Without the member the default stays 0.
        if (const auto value = entry.find("default"); value != entry.end()) {
            if (value->is_boolean()) {
                parameter.defaultValue = value->get<bool>() ? 1.0f : 0.0f;
            } else if (value->is_number()) {
                parameter.defaultValue = value->get<float>();
            } else {
                Log::Error("Animator controller {}: parameter '{}' has a default that is not a number",
                           controller.name, parameter.name);
                return false;
            }
        }
        // Checked before the append, so the entry cannot find itself. FindParameter returns the
        // first match, so a second parameter of the same name could not be reached by name.
        if (controller.FindParameter(parameter.name) >= 0) {
            Log::Error("Animator controller {}: parameter '{}' is declared twice", controller.name,
                       parameter.name);
            return false;
        }
        controller.parameters.push_back(std::move(parameter));
    }
    return true;
}

// One bad clip fails the whole controller. Has to run before ReadStates, which searches this list
// by clip name.
bool ReadClips(const json& document, AnimatorController& controller) {
    bool ok = true;
    const json* list = List(document, "clips", controller.name, ok);
    if (list == nullptr) return ok;
    for (const json& entry : *list) {
        auto clip = AnimationClip::FromJson(entry, "animator controller " + controller.name);
        if (!clip) return false;
        controller.clips.push_back(std::move(*clip));
    }
    return true;
}

// Resolves each state's clip to an index, adding an inline clip where no existing one has the
// name, and then picks the default state.
bool ReadStates(const json& document, AnimatorController& controller) {
    bool ok = true;
    const json* list = List(document, "states", controller.name, ok);
    if (list == nullptr || list->empty()) {
        // When "states" has the wrong type, List has already logged it, so this line is only for
        // an absent or empty list.
        if (ok) Log::Error("Animator controller {}: needs at least one state", controller.name);
        return false;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const json& entry = (*list)[i];
        AnimatorState state;
        if (!entry.is_object() || !Optional(entry, "name", state.name, controller.name) ||
            state.name.empty()) {
            Log::Error("Animator controller {}: state {} needs a \"name\"", controller.name, i);
            return false;
        }
        if (controller.FindState(state.name) >= 0) {
            Log::Error("Animator controller {}: state '{}' is declared twice", controller.name, state.name);
            return false;
        }
        // Preset to the state's name, which stays in force when "clip" is absent.
        std::string clipName = state.name;
        if (!Optional(entry, "clip", clipName, controller.name) ||
            !Optional(entry, "speed", state.speed, controller.name)) {
            return false;
        }
        int clipIndex = -1;
        // The search also covers inline clips added by earlier states. If "walk" defined its clip
        // with a "length", a later state "back" with "clip": "walk" and "speed": -1 finds that
        // clip and needs no length of its own.
        for (size_t c = 0; c < controller.clips.size(); ++c) {
            if (controller.clips[c].name == clipName) {
                clipIndex = static_cast<int>(c);
                break;
            }
        }
        if (clipIndex < 0) {
            if (!entry.contains("length")) {
                Log::Error(
                    "Animator controller {}: state '{}' plays the clip '{}', which is neither listed under "
                    "\"clips\" nor given a \"length\"",
                    controller.name, state.name, clipName);
                return false;
            }
            // An inline clip gets only a name, a length and a loop flag here; its other members
            // keep their defaults.
            AnimationClip clip;
            clip.name = clipName;
            if (!Optional(entry, "length", clip.length, controller.name) ||
                !Optional(entry, "loop", clip.loop, controller.name)) {
                return false;
            }
            // Playback clamps time to the range from 0 to the length, and std::clamp requires the
            // lower bound not to exceed the upper. Zero is allowed.
            if (clip.length < 0.0f) {
                Log::Error("Animator controller {}: state '{}' has a negative length", controller.name,
                           state.name);
                return false;
            }
            controller.clips.push_back(std::move(clip));
            // The new clip is the last element, and later additions go behind it, so the index
            // stays right.
            clipIndex = static_cast<int>(controller.clips.size() - 1);
        }
        state.clip = clipIndex;
        controller.states.push_back(std::move(state));
    }
    // front() is valid because the list was not empty and every pass of the loop either appended a
    // state or returned.
    std::string defaultState = controller.states.front().name;
    if (!Optional(document, "defaultState", defaultState, controller.name)) return false;
    controller.defaultState = controller.FindState(defaultState);
    if (controller.defaultState < 0) {
        Log::Error("Animator controller {}: the default state '{}' does not exist", controller.name,
                   defaultState);
        return false;
    }
    return true;
}

// Needs the parameters to be read already. An absent "threshold" stays 0, while an absent
// "parameter" or "mode" is turned down by the lookups further on.
bool ReadCondition(const json& entry, AnimatorController& controller, AnimatorCondition& condition,
                   const std::string& where) {
    std::string parameter;
    std::string mode;
    if (!entry.is_object() || !Optional(entry, "parameter", parameter, where) ||
        !Optional(entry, "mode", mode, where) || !Optional(entry, "threshold", condition.threshold, where)) {
        Log::Error("Animator controller {}: a condition needs \"parameter\" and \"mode\"", where);
        return false;
    }
    condition.parameter = controller.FindParameter(parameter);
    if (condition.parameter < 0) {
        Log::Error("Animator controller {}: a condition names the unknown parameter '{}'", where, parameter);
        return false;
    }
    const auto parsed = ConditionMode(mode);
    // The index may be used here because a negative one has returned above.
    const AnimatorParameterType type = controller.parameters[static_cast<size_t>(condition.parameter)].type;
    // `parsed` is tested first, since an unknown mode has no value to hand to ModeFits. The log
    // line covers both cases.
    if (!parsed || !ModeFits(*parsed, type)) {
        Log::Error("Animator controller {}: the mode '{}' does not fit the parameter '{}'", where, mode,
                   parameter);
        return false;
    }
    condition.mode = *parsed;
    return true;
}

// Resolves the names to state indexes and appends in document order, which is also the priority
// order playback follows within each source.
bool ReadTransitions(const json& document, AnimatorController& controller) {
    bool ok = true;
    const json* list = List(document, "transitions", controller.name, ok);
    if (list == nullptr) return ok;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& entry = (*list)[i];
        // Counts from 0: the third transition of "Controller/Hero" is logged as "Controller/Hero
        // (transition 2)".
        const std::string where = fmt::format("{} (transition {})", controller.name, i);
        AnimatorTransition transition;
        std::string from;
        std::string to;
        if (!entry.is_object() || !Optional(entry, "from", from, where) ||
            !Optional(entry, "to", to, where) ||
            !Optional(entry, "hasExitTime", transition.hasExitTime, where) ||
            !Optional(entry, "exitTime", transition.exitTime, where) ||
            !Optional(entry, "duration", transition.duration, where) ||
            !Optional(entry, "offset", transition.offset, where) ||
            !Optional(entry, "canTransitionToSelf", transition.canTransitionToSelf, where)) {
            Log::Error("Animator controller {}: needs \"from\" and \"to\"", where);
            return false;
        }
        // "any" is a reserved word here, so a state of that name cannot be given as a source.
        transition.from = from == "any" ? AnimatorTransition::kAnyState : controller.FindState(from);
        transition.to = controller.FindState(to);
        // kAnyState and the "not found" result of FindState are both -1, so the text itself has to
        // be compared to tell them apart. Absent names are empty and fail here too, because
        // ReadStates accepts no state without a name.
        if ((from != "any" && transition.from < 0) || transition.to < 0) {
            Log::Error("Animator controller {}: \"from\" '{}' or \"to\" '{}' is not a state", where, from,
                       to);
            return false;
        }
        if (transition.duration < 0.0f) {
            Log::Error("Animator controller {}: \"duration\" must not be negative", where);
            return false;
        }
        if (const auto conditions = entry.find("conditions"); conditions != entry.end()) {
            if (!conditions->is_array()) {
                Log::Error("Animator controller {}: \"conditions\" must be a list", where);
                return false;
            }
            for (const json& conditionEntry : *conditions) {
                AnimatorCondition condition;
                if (!ReadCondition(conditionEntry, controller, condition, where)) return false;
                transition.conditions.push_back(condition);
            }
        }
        // With neither, ConditionsHold would have nothing to refuse and the transition would be
        // taken as soon as its source was checked.
        if (transition.conditions.empty() && !transition.hasExitTime) {
            Log::Error("Animator controller {}: a transition needs conditions or an exit time", where);
            return false;
        }
        controller.transitions.push_back(std::move(transition));
    }
    return true;
}

}  // namespace

std::optional<AnimatorController> AnimatorController::FromJson(const json& document, std::string name) {
    AnimatorController controller;
    // Set before anything is read, because the readers take the name for their log lines from the
    // controller.
    controller.name = std::move(name);
    if (!document.is_object()) {
        Log::Error("Animator controller {}: expected an object", controller.name);
        return std::nullopt;
    }
    // The || chain stops at the first reader that fails, so later ones never look up names in
    // incomplete lists.
    if (!ReadParameters(document, controller) || !ReadClips(document, controller) ||
        !ReadStates(document, controller) || !ReadTransitions(document, controller)) {
        return std::nullopt;
    }
    return controller;
}

std::optional<AnimatorController> AnimatorController::Parse(std::string_view text, std::string name) {
    // With exceptions switched off by the last argument, malformed text gives a discarded value
    // instead of a throw.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        Log::Error("Animator controller {}: not valid JSON", name);
        return std::nullopt;
    }
    return FromJson(document, std::move(name));
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view resourcePath) {
    return Cache().Load(resourcePath);
}

void AnimatorController::ClearCache() {
    Cache().Clear();
}

// A linear scan by exact name. Since the parser refuses duplicates, the index found is the only
// match in a parsed controller.
int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    }
    return -1;
}

// The pointer refers to an element of `clips`, so it ends with the controller or with a change to
// that vector.
const AnimationClip* AnimatorController::FindClip(std::string_view clipName) const {
    for (const AnimationClip& clip : clips) {
        if (clip.name == clipName) return &clip;
    }
    return nullptr;
}

}  // namespace engine
