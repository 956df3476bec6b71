// Plays an animator controller on its object: parameters (SetInteger and friends),
// Play and CrossFade by state name (with a normalised start time; a speed of -1 runs
// states backwards), the current state for game code and renderers, clip events that
// call a method by name on the object (SendMessage), and clip tracks applied to the
// transform. Stepped by the AnimationSystem once per frame while enabled; re-enabling
// starts over from the default state with default parameters.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorPlayback.h"
#include "engine/anim/detail/AnimationBehaviour.h"
#include "engine/core/ResourcePath.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class Animator final : public detail::AnimationBehaviour {
public:
    ResourcePath controller;  // "Controller/Hero": content/Controller/Hero.json, loaded on first use

    // The controller in use (loading `controller` on first use); null when none.
    [[nodiscard]] const std::shared_ptr<const AnimatorController>& GetController();
    // Swaps the controller now: parameters take its defaults, its default state starts.
    void SetController(std::shared_ptr<const AnimatorController> animatorController);

    void SetInteger(std::string_view name, int value) { Playback().SetInteger(name, value); }
    void SetFloat(std::string_view name, float value) { Playback().SetFloat(name, value); }
    void SetBool(std::string_view name, bool value) { Playback().SetBool(name, value); }
    void SetTrigger(std::string_view name) { Playback().SetTrigger(name); }
    void ResetTrigger(std::string_view name) { Playback().ResetTrigger(name); }
    [[nodiscard]] int GetInteger(std::string_view name) { return Playback().GetInteger(name); }
    [[nodiscard]] float GetFloat(std::string_view name) { return Playback().GetFloat(name); }
    [[nodiscard]] bool GetBool(std::string_view name) { return Playback().GetBool(name); }
    [[nodiscard]] bool HasParameter(std::string_view name) { return Playback().HasParameter(name); }
    // By a kept id (see AnimatorParameterId): for the callers that ask every frame.
    void SetInteger(AnimatorParameterId& id, int value) { Playback().SetInteger(id, value); }
    [[nodiscard]] int GetInteger(AnimatorParameterId& id) { return Playback().GetInteger(id); }

    // See AnimatorPlayback::Play and CrossFade (seconds; 0 switches at once).
    bool Play(std::string_view stateName, std::optional<float> normalizedTime = std::nullopt) {
        return Playback().Play(stateName, normalizedTime);
    }
    bool CrossFade(std::string_view stateName, float durationSeconds,
                   std::optional<float> normalizedTime = std::nullopt) {
        return Playback().CrossFade(stateName, durationSeconds, normalizedTime);
    }
    [[nodiscard]] bool HasState(std::string_view stateName);

    // Multiplies every state's speed; -1 plays backwards.
    void SetSpeed(float speed) { Playback().speed = speed; }
    [[nodiscard]] float GetSpeed() { return Playback().speed; }

    [[nodiscard]] AnimatorStateInfo GetCurrentStateInfo() { return Playback().GetCurrentStateInfo(); }
    [[nodiscard]] AnimatorStateInfo GetNextStateInfo() { return Playback().GetNextStateInfo(); }
    [[nodiscard]] bool IsInTransition() { return Playback().IsInTransition(); }
    [[nodiscard]] float GetTransitionProgress() { return Playback().GetTransitionProgress(); }
    // Counts state changes, so a renderer can tell that the look must change.
    [[nodiscard]] int GetStateChangeCount() { return Playback().GetStateChangeCount(); }
    // The controller's clips with their names and lengths; empty without a controller.
    [[nodiscard]] const std::vector<AnimationClip>& GetAnimationClips();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void StepAnimation(float deltaSeconds) override;
    // A clone plays the same controller, also one made in code.
    void OnCloned(const Component& original, const CloneContext& context) override;

private:
    AnimatorPlayback& Playback();
    // Out of line, so that the check on every use stays a leaf.
    [[gnu::noinline]] void LoadFromPath();
    void ApplyTracks();

    AnimatorPlayback m_playback;
    std::string m_loadedPath;                  // the `controller` path m_playback was set from
    bool m_wasDisabled = false;                // re-enabling starts over
    std::vector<FiredAnimationEvent> m_fired;  // reused between steps
};

ENGINE_COMPONENT(Animator, detail::AnimationBehaviour, controller);

}  // namespace engine
