// The simple clip player: named clips (clip files, or clips added in code), Play(name)
// from the beginning, IsPlaying, Stop. A clip that does not loop plays once, holds its
// last pose and stops; its events (the end included) call methods by name on the object.
// Plays the default clip whenever it is enabled with playAutomatically.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/detail/AnimationBehaviour.h"
#include "engine/anim/detail/ClipEvents.h"
#include "engine/core/ResourcePath.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class Animation final : public detail::AnimationBehaviour {
public:
    std::vector<ResourcePath> clips;  // clip files ("Animation/Info_Show"), known by their clip names
    std::string clip;                 // the default clip's name; the first clip when empty
    bool playAutomatically = true;

    // Plays the default clip; false when there is none.
    bool Play();
    // Plays the clip from its beginning (restarting it when it plays); false after a
    // warning when there is no clip of that name.
    bool Play(std::string_view clipName);
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return m_playing >= 0; }
    [[nodiscard]] bool IsPlaying(std::string_view clipName) const;
    // The clip now playing, or null.
    [[nodiscard]] const AnimationClip* GetPlayingClip() const;
    // Seconds into the playing clip (unwrapped on loops); 0 when none plays.
    [[nodiscard]] float GetTime() const { return static_cast<float>(m_time); }

    // Adds a clip under its own name, replacing one of the same name.
    void AddClip(std::shared_ptr<const AnimationClip> animationClip);
    [[nodiscard]] const AnimationClip* FindClip(std::string_view clipName);
    [[nodiscard]] int GetClipCount();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void StepAnimation(float deltaSeconds) override;
    void OnCloned(const Component& original, const CloneContext& context) override;

private:
    void LoadClips();
    [[nodiscard]] int IndexOf(std::string_view clipName) const;

    std::vector<std::shared_ptr<const AnimationClip>> m_clips;
    std::vector<ResourcePath> m_loadedPaths;  // the `clips` m_clips were loaded from
    int m_playing = -1;                       // index into m_clips
    double m_time = 0.0;
    bool m_fresh = false;
    std::vector<detail::PassedEvent> m_passed;  // reused between steps
};

ENGINE_COMPONENT(Animation, detail::AnimationBehaviour, clips, clip, playAutomatically);

}  // namespace engine
