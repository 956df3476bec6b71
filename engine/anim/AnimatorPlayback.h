// The running state machine of one animator, apart from any object: parameter values,
// the current state and its time, a cross-fade in progress, and a step that advances
// time, takes transitions and reports the clip events it passed. The Animator component
// drives one; tests drive it directly. Times are kept in double precision so that an
// event or an exit time at a clip's end is reached on the frame the clock says.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/detail/ClipEvents.h"

namespace engine {

// A view of a playing state; the texts belong to the controller.
struct AnimatorStateInfo {
    int state = -1;         // index into the controller's states, -1 without a controller
    std::string_view name;  // the state's name
    std::string_view clipName;
    float normalizedTime = 0.0f;  // plays so far: grows past 1 on loops, held in [0, 1] otherwise
    float length = 0.0f;          // the clip's seconds
    float speed = 1.0f;           // the state's own speed multiplier
    bool loop = false;

    [[nodiscard]] bool IsName(std::string_view stateName) const { return state >= 0 && name == stateName; }
};

// A clip event passed during a step: the event and the state that played it.
using FiredAnimationEvent = detail::PassedEvent;

// A parameter named once and found by its name once per controller: a caller that reads or
// writes the same parameter every frame keeps one (one per animator it drives), so the
// search through the controller's names runs again only after the playback's controller was
// set anew (another controller, or the same one set again). A parameter the controller does
// not have is searched for, and logged, on every use, as a use by name is.
class AnimatorParameterId {
public:
    // `name` must outlive the id (a literal, or a text of a loaded table).
    constexpr explicit AnimatorParameterId(std::string_view name) : m_name(name) {}
    [[nodiscard]] std::string_view Name() const { return m_name; }

private:
    friend class AnimatorPlayback;
    std::string_view m_name;
    std::uint64_t m_binding = 0;  // the playback's controller setting the index was found under
    int m_index = -1;
};

class AnimatorPlayback {
public:
    // Resets every parameter to its default and enters the default state at time 0;
    // null leaves the playback empty.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    [[nodiscard]] const std::shared_ptr<const AnimatorController>& GetController() const {
        return m_controller;
    }
    // Used in the log lines (the animated object's name).
    void SetOwnerName(std::string name) { m_owner = std::move(name); }

    // Unknown names and names of another type are logged and ignored (getters give 0/false).
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    [[nodiscard]] int GetInteger(std::string_view name) const;
    [[nodiscard]] float GetFloat(std::string_view name) const;
    [[nodiscard]] bool GetBool(std::string_view name) const;
    [[nodiscard]] bool HasParameter(std::string_view name) const;
    // The same by a kept id.
    void SetInteger(AnimatorParameterId& id, int value);
    [[nodiscard]] int GetInteger(AnimatorParameterId& id) const;

    // Jumps to the state now, ending any cross-fade. With a normalised time the state starts
    // there; without one the current state keeps its time and another state starts at its
    // beginning (at its end when the effective speed is negative, so it can run backwards).
    // False after a log line when there is no such state.
    bool Play(std::string_view stateName, std::optional<float> normalizedTime = std::nullopt);
    // Blends into the state over `durationSeconds` (0 is Play); the start time follows Play's
    // rule. The source state stays current until the blend ends.
    bool CrossFade(std::string_view stateName, float durationSeconds,
                   std::optional<float> normalizedTime = std::nullopt);

    // Advances by `deltaSeconds` times `speed` times the state's speed, takes at most one
    // transition, and appends the events passed (in order) to `fired`.
    void Step(float deltaSeconds, std::vector<FiredAnimationEvent>& fired);

    float speed = 1.0f;  // the animator's speed; -1 plays every state backwards

    [[nodiscard]] AnimatorStateInfo GetCurrentStateInfo() const { return Info(m_current); }
    // The index alone of the current state, and of the destination while cross-fading (-1
    // when none), without the rest of the info.
    [[nodiscard]] int GetCurrentState() const { return m_controller != nullptr ? m_current.state : -1; }
    [[nodiscard]] int GetNextState() const { return m_controller != nullptr ? m_next.state : -1; }
    // The destination while cross-fading; an empty info (state -1) otherwise.
    [[nodiscard]] AnimatorStateInfo GetNextStateInfo() const;
    [[nodiscard]] bool IsInTransition() const { return m_next.state >= 0; }
    // 0 to 1 through a cross-fade; 0 when there is none.
    [[nodiscard]] float GetTransitionProgress() const;
    // Seconds into the clip of the current (or the next) state, for sampling its tracks.
    [[nodiscard]] float CurrentClipSeconds() const { return ClipSeconds(m_current); }
    [[nodiscard]] float NextClipSeconds() const { return ClipSeconds(m_next); }
    // Counts every change of the current state (renderers and tests see changes by it).
    [[nodiscard]] int GetStateChangeCount() const { return m_stateChanges; }

private:
    struct Track {
        int state = -1;
        double time = 0.0;  // seconds, unwrapped on loops
        bool fresh = true;  // not stepped since it started: an event at its start still fires
    };

    [[nodiscard]] AnimatorStateInfo Info(const Track& track) const;
    // Info(track).normalizedTime for a track that plays a state.
    [[nodiscard]] float NormalizedTime(const Track& track) const;
    [[nodiscard]] float ClipSeconds(const Track& track) const;
    [[nodiscard]] double StartTime(int state, std::optional<float> normalizedTime, bool sameState) const;
    void Advance(Track& track, double delta, std::vector<FiredAnimationEvent>& fired) const;
    // Lists the controller's transitions as the step tries them: those from any state,
    // then those from each state in turn, each in file order.
    void IndexTransitions();
    void TryTransition(double previousNormalized);
    [[nodiscard]] bool ConditionsHold(const AnimatorTransition& transition, double previousNormalized) const;
    void Begin(int state, double time);
    int ParameterIndex(std::string_view name, AnimatorParameterType type, const char* operation) const;
    int ParameterIndex(AnimatorParameterId& id, AnimatorParameterType type, const char* operation) const;

    std::shared_ptr<const AnimatorController> m_controller;
    // Unique to each setting of a controller (0: none), so that a kept parameter id tells
    // whether the index it holds was found in the controller playing now.
    std::uint64_t m_binding = 0;
    std::string m_owner;
    std::vector<float> m_values;         // one per parameter
    std::vector<int> m_transitionOrder;  // transition indices, as IndexTransitions lists them
    // Where each state's own transitions start in m_transitionOrder (one more entry at the
    // end); the first entry is also the number of transitions from any state.
    std::vector<int> m_transitionsFrom;
    Track m_current;
    Track m_next;
    double m_transitionDuration = 0.0;
    double m_transitionElapsed = 0.0;
    int m_stateChanges = 0;
};

}  // namespace engine
