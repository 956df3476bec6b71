// State machine stepping: time, clip events passed, exit times, conditions, cross-fades.
#include "engine/anim/AnimatorPlayback.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/detail/ClipEvents.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Runs a controller as a state machine over one track for the current state and a second one,
// m_next, that is in use during a blend. Step advances the tracks and collects the events they
// pass, then either continues the blend or lets TryTransition look for a new one. Parameters of
// every type are floats in m_values, in the controller's parameter order; the setters write them
// and ConditionsHold reads them. SetController has to come first, as it fills those values, builds
// the transition index and enters the default state. The tolerance below absorbs rounding in the
// time comparisons.
constexpr double kEpsilon = detail::kClipTimeTolerance;

// Spells the types as the controller documents do, for the mismatch warning.
std::string_view TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// Main thread only, like the animators.
std::uint64_t g_lastBinding = 0;

}  // namespace

// Also serves as a restart: Animator::OnEnable passes in the controller already in use to get
// default values and the default state back. The playback speed is left as it is.
void AnimatorPlayback::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_controller = std::move(controller);
    m_values.clear();
    m_next = {};
    if (m_controller == nullptr) {
        // Real bindings start at 1, so an id resolved earlier cannot match 0. That keeps the
        // shortcut in ParameterIndex from reading a null controller.
        m_binding = 0;
        // Counts only if a state was running, so clearing an empty playback does not look like a
        // change.
        if (m_current.state >= 0) ++m_stateChanges;
        m_current = {};
        return;
    }
    // A new number on every call, even for the same controller, and drawn from one counter for all
    // playbacks. An id resolved against another animator or an earlier controller therefore no
    // longer matches and is looked up again.
    m_binding = ++g_lastBinding;
    IndexTransitions();
    for (const AnimatorParameter& parameter : m_controller->parameters)
        m_values.push_back(parameter.defaultValue);
    ++m_stateChanges;
    m_current = {.state = m_controller->defaultState, .time = 0.0, .fresh = true};
}

// Returns the index only if the parameter exists and has exactly the type asked for. Otherwise it
// warns and returns -1, on which setters do nothing and getters give zero or false.
int AnimatorPlayback::ParameterIndex(std::string_view name, AnimatorParameterType type,
                                     const char* operation) const {
    if (m_controller == nullptr) {
        Log::Warning("Animator on '{}' has no controller: {} '{}' ignored", m_owner, operation, name);
        return -1;
    }
    const int index = m_controller->FindParameter(name);
    if (index < 0) {
        Log::Warning("Animator on '{}': controller {} has no parameter '{}' ({})", m_owner,
                     m_controller->name, name, operation);
        return -1;
    }
    const AnimatorParameterType actual = m_controller->parameters[static_cast<size_t>(index)].type;
    if (actual != type) {
        Log::Warning("Animator on '{}': parameter '{}' is a {}, not a {} ({})", m_owner, name,
                     TypeName(actual), TypeName(type), operation);
        return -1;
    }
    return index;
}

int AnimatorPlayback::ParameterIndex(AnimatorParameterId& id, AnimatorParameterType type,
                                     const char* operation) const {
    // The binding is compared before m_controller is used; a match shows that the index was found
    // in the controller now set.
    if (id.m_index >= 0 && id.m_binding == m_binding &&
        m_controller->parameters[static_cast<size_t>(id.m_index)].type == type) {
        return id.m_index;
    }
    const int index = ParameterIndex(id.m_name, type, operation);
    // Only a success is remembered. A name that fails is searched, and warned about, on every
    // call.
    if (index >= 0) {
        id.m_binding = m_binding;
        id.m_index = index;
    }
    return index;
}

void AnimatorPlayback::SetInteger(AnimatorParameterId& id, int value) {
    const int index = ParameterIndex(id, AnimatorParameterType::Int, "SetInteger");
    // Stored as a float, which holds whole numbers exactly up to 16777216.
    if (index >= 0) m_values[static_cast<size_t>(index)] = static_cast<float>(value);
}

int AnimatorPlayback::GetInteger(AnimatorParameterId& id) const {
    const int index = ParameterIndex(id, AnimatorParameterType::Int, "GetInteger");
    return index >= 0 ? static_cast<int>(m_values[static_cast<size_t>(index)]) : 0;
}

void AnimatorPlayback::SetInteger(std::string_view name, int value) {
    const int index = ParameterIndex(name, AnimatorParameterType::Int, "SetInteger");
    if (index >= 0) m_values[static_cast<size_t>(index)] = static_cast<float>(value);
}

void AnimatorPlayback::SetFloat(std::string_view name, float value) {
    const int index = ParameterIndex(name, AnimatorParameterType::Float, "SetFloat");
    if (index >= 0) m_values[static_cast<size_t>(index)] = value;
}

void AnimatorPlayback::SetBool(std::string_view name, bool value) {
    const int index = ParameterIndex(name, AnimatorParameterType::Bool, "SetBool");
    if (index >= 0) m_values[static_cast<size_t>(index)] = value ? 1.0f : 0.0f;
}

// Stays set across steps until a transition that names it is taken, ResetTrigger is called or the
// controller is set again.
void AnimatorPlayback::SetTrigger(std::string_view name) {
    const int index = ParameterIndex(name, AnimatorParameterType::Trigger, "SetTrigger");
    if (index >= 0) m_values[static_cast<size_t>(index)] = 1.0f;
}

void AnimatorPlayback::ResetTrigger(std::string_view name) {
    const int index = ParameterIndex(name, AnimatorParameterType::Trigger, "ResetTrigger");
    if (index >= 0) m_values[static_cast<size_t>(index)] = 0.0f;
}

int AnimatorPlayback::GetInteger(std::string_view name) const {
    const int index = ParameterIndex(name, AnimatorParameterType::Int, "GetInteger");
    return index >= 0 ? static_cast<int>(m_values[static_cast<size_t>(index)]) : 0;
}

float AnimatorPlayback::GetFloat(std::string_view name) const {
    const int index = ParameterIndex(name, AnimatorParameterType::Float, "GetFloat");
    return index >= 0 ? m_values[static_cast<size_t>(index)] : 0.0f;
}

bool AnimatorPlayback::GetBool(std::string_view name) const {
    const int index = ParameterIndex(name, AnimatorParameterType::Bool, "GetBool");
    return index >= 0 && m_values[static_cast<size_t>(index)] != 0.0f;
}

// Looks at the name only, not the type, and does not warn, so it suits probing for optional
// parameters.
bool AnimatorPlayback::HasParameter(std::string_view name) const {
    return m_controller != nullptr && m_controller->FindParameter(name) >= 0;
}

// Picks the start time in clip seconds. A given normalised time wins: 0.5 on a 2 second clip gives
// 1.0. Otherwise the same state keeps its time, and another state starts at 0, or at its end when
// the animator's speed times the state's speed is negative.
double AnimatorPlayback::StartTime(int state, std::optional<float> normalizedTime, bool sameState) const {
    const AnimationClip& clip = m_controller->ClipOf(state);
    const double length = clip.length;
    double time = 0.0;
    if (normalizedTime) {
        time = static_cast<double>(*normalizedTime) * length;
    } else if (sameState) {
        time = m_current.time;
    } else {
        const double effectiveSpeed =
            static_cast<double>(speed) * m_controller->states[static_cast<size_t>(state)].speed;
        time = effectiveSpeed < 0.0 ? length : 0.0;
    }
    // Looping clips are not clamped: a normalised 1.5 is a valid start halfway through the second
    // pass.
    if (!clip.loop) time = std::clamp(time, 0.0, length);
    return time;
}

// Without a start time, playing the state that already runs leaves its time alone and only drops a
// blend in progress, so calling this every frame does not restart the clip. With a start time it
// always restarts.
bool AnimatorPlayback::Play(std::string_view stateName, std::optional<float> normalizedTime) {
    if (m_controller == nullptr) {
        Log::Warning("Animator on '{}' has no controller: Play '{}' ignored", m_owner, stateName);
        return false;
    }
    const int state = m_controller->FindState(stateName);
    if (state < 0) {
        Log::Warning("Animator on '{}': controller {} has no state '{}' to play", m_owner, m_controller->name,
                     stateName);
        return false;
    }
    const bool sameState = state == m_current.state;
    if (sameState && !normalizedTime) {
        m_next = {};
        return true;
    }
    Begin(state, StartTime(state, normalizedTime, sameState));
    return true;
}

bool AnimatorPlayback::CrossFade(std::string_view stateName, float durationSeconds,
                                 std::optional<float> normalizedTime) {
    // Play repeats the controller and state checks, so they are not needed before this.
    if (durationSeconds <= 0.0f) return Play(stateName, normalizedTime);
    if (m_controller == nullptr) {
        Log::Warning("Animator on '{}' has no controller: CrossFade '{}' ignored", m_owner, stateName);
        return false;
    }
    const int state = m_controller->FindState(stateName);
    if (state < 0) {
        Log::Warning("Animator on '{}': controller {} has no state '{}' to cross-fade to", m_owner,
                     m_controller->name, stateName);
        return false;
    }
    // Fading to the state that is still current means staying there: a blend towards another state
    // is dropped.
    if (state == m_current.state && !normalizedTime) {
        m_next = {};
        return true;
    }
    // Replaces any blend in progress. The current track stays in place and keeps advancing until
    // Step ends the blend.
    m_next = {.state = state, .time = StartTime(state, normalizedTime, false), .fresh = true};
    m_transitionDuration = durationSeconds;
    m_transitionElapsed = 0.0;
    return true;
}

void AnimatorPlayback::Begin(int state, double time) {
    // Compared before m_current is overwritten; restarting the same state is not counted as a
    // change.
    if (state != m_current.state) ++m_stateChanges;
    m_current = {.state = state, .time = time, .fresh = true};
    m_next = {};
}

// Moves a track and collects the events between its old and new time. Time on a looping clip is
// not wrapped: after 5 seconds a 2 second clip stands at 5, so passes can be counted, and
// ClipSeconds does the wrapping.
void AnimatorPlayback::Advance(Track& track, double delta, std::vector<FiredAnimationEvent>& fired) const {
    // Returns before `fresh` is cleared, so a track started while time stands still is still fresh
    // when it first moves.
    if (delta == 0.0) return;
    const AnimationClip& clip = m_controller->ClipOf(track.state);
    const double length = clip.length;
    double time = track.time + delta;
    // A looping clip of zero length is handled like one that does not loop, which pins its time to
    // 0.
    if (!clip.loop || length <= 0.0) {
        time = std::clamp(time, 0.0, length);
        // Snaps to the exact ends, so rounding cannot leave a finished clip just short of its
        // length.
        if (time > length - kEpsilon) time = length;
        if (time < kEpsilon) time = 0.0;
    }
    // Needs the old time and the old `fresh` flag, so both are updated only afterwards.
    detail::CollectClipEvents(clip, track.state, track.time, time, track.fresh, fired);
    track.time = time;
    track.fresh = false;
}

// A delta of zero moves no time but still checks transitions outside a blend, so a parameter
// change can take effect at speed 0.
void AnimatorPlayback::Step(float deltaSeconds, std::vector<FiredAnimationEvent>& fired) {
    if (m_controller == nullptr || m_current.state < 0) return;
    const double scaled = static_cast<double>(deltaSeconds) * speed;
    // Read before the track moves; ConditionsHold needs both ends of the step to see an exit time
    // being crossed.
    const double previousNormalized = NormalizedTime(m_current);
    Advance(m_current, scaled * m_controller->states[static_cast<size_t>(m_current.state)].speed, fired);
    if (IsInTransition()) {
        Advance(m_next, scaled * m_controller->states[static_cast<size_t>(m_next.state)].speed, fired);
        // The blend follows the animator's speed but not the states' speeds, and advances when
        // playing backwards too. At speed 2 a 0.2 second blend is over after 0.1 seconds of delta.
        m_transitionElapsed += std::abs(scaled);
        if (m_transitionElapsed + kEpsilon >= m_transitionDuration) {
            // The change is counted when the blend ends, not when it starts, and not for a state
            // blended into itself.
            if (m_next.state != m_current.state) ++m_stateChanges;
            m_current = m_next;
            m_next = {};
        }
        // No transition is tried in a step that blends, even when the blend ends in it:
        // previousNormalized was measured on the source track and says nothing about the new one.
        return;
    }
    TryTransition(previousNormalized);
}

// The exit time, if used, is checked first, then the conditions, all of which must hold. Changes
// nothing; TryTransition clears triggers once a transition is chosen.
bool AnimatorPlayback::ConditionsHold(const AnimatorTransition& transition, double previousNormalized) const {
    if (transition.hasExitTime) {
        const double now = NormalizedTime(m_current);
        // On a looping clip an exit time below 1 comes up once per pass and counts only in the
        // step that crosses it. With exitTime 0.75, going from 1.5 to 1.8 gives pass 1 and
        // threshold 1.75, which is past 1.5, so it holds. The next step, from 1.8 to 1.9, has the
        // same threshold, now behind the start, and is refused. A negative pass means that the
        // first crossing is still ahead.
        if (m_controller->ClipOf(m_current.state).loop && transition.exitTime < 1.0f) {
            const double pass = std::floor(now + kEpsilon - transition.exitTime);
            const double threshold = transition.exitTime + pass;
            if (pass < 0.0 || threshold <= previousNormalized + kEpsilon) return false;
        } else if (now + kEpsilon < transition.exitTime) {
            return false;
        }
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        const float value = m_values[static_cast<size_t>(condition.parameter)];
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                holds = value != 0.0f;
                break;
            case AnimatorConditionMode::IfNot:
                holds = value == 0.0f;
                break;
            case AnimatorConditionMode::Greater:
                holds = value > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = value < condition.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = static_cast<int>(value) == static_cast<int>(condition.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                holds = static_cast<int>(value) != static_cast<int>(condition.threshold);
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Groups transition indexes by source in one flat list: any-state ones first, then those of state
// 0, state 1 and so on, each group in file order. For two states and the sources 1, any, 0, 1, the
// order is 1, 2, 0, 3 and m_transitionsFrom is 1, 2, 4.
void AnimatorPlayback::IndexTransitions() {
    const std::vector<AnimatorTransition>& transitions = m_controller->transitions;
    const int stateCount = static_cast<int>(m_controller->states.size());
    m_transitionOrder.clear();
    m_transitionsFrom.clear();
    for (size_t i = 0; i < transitions.size(); ++i) {
        if (transitions[i].from == AnimatorTransition::kAnyState)
            m_transitionOrder.push_back(static_cast<int>(i));
    }
    for (int state = 0; state < stateCount; ++state) {
        m_transitionsFrom.push_back(static_cast<int>(m_transitionOrder.size()));
        for (size_t i = 0; i < transitions.size(); ++i) {
            if (transitions[i].from == state) m_transitionOrder.push_back(static_cast<int>(i));
        }
    }
    // Closing entry, so the range of a state runs from its own entry to the next one for the last
    // state as well.
    m_transitionsFrom.push_back(static_cast<int>(m_transitionOrder.size()));
}

void AnimatorPlayback::TryTransition(double previousNormalized) {
    const std::vector<AnimatorTransition>& transitions = m_controller->transitions;
    const AnimatorTransition* taken = nullptr;
    // Transitions from any state come first, then those of the current state, each in file
    // order (the order the index keeps them in).
    const auto current = static_cast<size_t>(m_current.state);
    // The group of state 0 begins where the any-state group ends, so the first entry is also the
    // number of any-state transitions.
    const int anyStateCount = m_transitionsFrom.empty() ? 0 : m_transitionsFrom.front();
    for (int k = 0; k < anyStateCount; ++k) {
        const AnimatorTransition& transition =
            transitions[static_cast<size_t>(m_transitionOrder[static_cast<size_t>(k)])];
        // Otherwise a condition that stays true, such as "state equals 3" leading to "die", would
        // start that state over again and again.
        if (transition.to == m_current.state && !transition.canTransitionToSelf) continue;
        if (ConditionsHold(transition, previousNormalized)) {
            taken = &transition;
            break;
        }
    }
    // A state's own transitions are looked at only when no any-state transition was taken.
    if (taken == nullptr && current + 1 < m_transitionsFrom.size()) {
        for (int k = m_transitionsFrom[current]; k < m_transitionsFrom[current + 1]; ++k) {
            const AnimatorTransition& transition =
                transitions[static_cast<size_t>(m_transitionOrder[static_cast<size_t>(k)])];
            if (ConditionsHold(transition, previousNormalized)) {
                taken = &transition;
                break;
            }
        }
    }
    if (taken == nullptr) return;
    // Using a trigger up lets it cause one transition only. Triggers named solely by transitions
    // that were not taken stay set.
    for (const AnimatorCondition& condition : taken->conditions) {
        if (m_controller->parameters[static_cast<size_t>(condition.parameter)].type ==
            AnimatorParameterType::Trigger) {
            m_values[static_cast<size_t>(condition.parameter)] = 0.0f;
        }
    }
    // The offset is always passed as the start time: 0.25 on a 2 second clip starts at 0.5
    // seconds.
    const double time = StartTime(taken->to, taken->offset, false);
    if (taken->duration <= 0.0f) {
        Begin(taken->to, time);
        return;
    }
    m_next = {.state = taken->to, .time = time, .fresh = true};
    m_transitionDuration = taken->duration;
    m_transitionElapsed = 0.0;
}

// Gives a default-made info when the track has no state. The speed reported is the state's own,
// without the animator's multiplier.
AnimatorStateInfo AnimatorPlayback::Info(const Track& track) const {
    if (m_controller == nullptr || track.state < 0) return {};
    const AnimatorState& state = m_controller->states[static_cast<size_t>(track.state)];
    const AnimationClip& clip = m_controller->ClipOf(track.state);
    AnimatorStateInfo info;
    info.state = track.state;
    info.name = state.name;
    info.clipName = clip.name;
    info.length = clip.length;
    info.speed = state.speed;
    info.loop = clip.loop;
    info.normalizedTime = NormalizedTime(track);
    return info;
}

// Includes completed passes: 2.5 is halfway through the third. A clip without length counts as
// finished and gives 1, which also avoids dividing by zero. The track must hold a valid state.
float AnimatorPlayback::NormalizedTime(const Track& track) const {
    const AnimationClip& clip = m_controller->ClipOf(track.state);
    return clip.length > 0.0f ? static_cast<float>(track.time / clip.length) : 1.0f;
}

AnimatorStateInfo AnimatorPlayback::GetNextStateInfo() const {
    return Info(m_next);
}

// Runs from 0 to 1, for example 0.25 after 0.1 of 0.4 seconds, and is 0 outside a blend.
// Animator::ApplyTracks hands it on when sampling the next clip.
float AnimatorPlayback::GetTransitionProgress() const {
    if (!IsInTransition() || m_transitionDuration <= 0.0) return 0.0f;
    return static_cast<float>(std::min(1.0, m_transitionElapsed / m_transitionDuration));
}

float AnimatorPlayback::ClipSeconds(const Track& track) const {
    if (m_controller == nullptr || track.state < 0) return 0.0f;
    const AnimationClip& clip = m_controller->ClipOf(track.state);
    if (!clip.loop || clip.length <= 0.0f) return static_cast<float>(track.time);
    const double length = clip.length;
    // Wraps into a single pass. Since floor rounds down, negative time from backward play works
    // too: on a 2 second clip, 5 becomes 1 and -0.5 becomes 1.5.
    return static_cast<float>(track.time - std::floor(track.time / length) * length);
}

}  // namespace engine
