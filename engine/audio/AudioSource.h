// Plays one clip at a time on its object: loop, mute, volume, pitch, the mixer group it
// goes through, play / stop / pause and the playback time. Time runs on the engine's
// unscaled clock (kept by the AudioSystem), so a sound ends on the frame its length says
// in every back end. Disabling the source or deactivating its object stops it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ResourcePath.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;
struct VoiceSettings;

class AudioSource final : public Behaviour {
public:
    ~AudioSource() override;

    // Starts the clip from its beginning (a playing source restarts). Logs and does nothing
    // without a clip or while the source is disabled or its object inactive.
    void Play();
    // Stops and rewinds; nothing when not playing.
    void Stop();
    // Holds the playback where it is; UnPause goes on from there.
    void Pause();
    void UnPause();
    // Playing and not paused.
    [[nodiscard]] bool IsPlaying() const { return m_playing && !m_paused; }
    [[nodiscard]] bool IsPaused() const { return m_playing && m_paused; }

    // Seconds into the clip (0 when stopped); setting it while playing jumps there.
    [[nodiscard]] float GetTime() const { return static_cast<float>(m_position); }
    void SetTime(float seconds);
    // Sample frames into the clip.
    [[nodiscard]] long long GetTimeSamples() const;

    // The clip at `clip` (loaded on first use), or the one set in code. Null when none.
    [[nodiscard]] std::shared_ptr<const AudioClip> GetClip();
    // Replaces the clip (and `clip` with its path); a playing source stops.
    void SetClip(std::shared_ptr<const AudioClip> audioClip);

    // What the back end is given: volume, mute, the group chain and the listener together.
    [[nodiscard]] float GetEffectiveVolume();

    ResourcePath clip;  // "Sounds/effect_shoot": a .wav or .ogg below content/
    bool loop = false;
    bool mute = false;
    float volume = 1.0f;                // 0 to 1
    float pitch = 1.0f;                 // playback rate, 0 to 3; the desktop back end plays at 1
    bool playOnAwake = false;           // play each time it becomes enabled
    std::string outputAudioMixerGroup;  // group name; empty for the master

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    // Called by the AudioSystem each frame while playing; false once the clip is over.
    bool Advance(double unscaledDeltaSeconds);
    [[nodiscard]] VoiceSettings CurrentSettings();
    void PushSettingsIfChanged();
    void StopVoice();
    void Unregister();

    std::shared_ptr<const AudioClip> m_clip;
    std::string m_clipPath;  // the path m_clip was loaded from
    std::shared_ptr<AudioMixerGroup> m_group;
    std::string m_groupName;  // the name m_group was looked up by
    double m_position = 0.0;  // seconds
    int m_voice = 0;          // 0 while not registered with the audio system
    int m_startFrame = 0;     // frame of the last Play: that frame's time is not played
    bool m_playing = false;
    bool m_paused = false;
    float m_sentVolume = -1.0f;
    float m_sentPitch = -1.0f;
};

ENGINE_COMPONENT(AudioSource, Behaviour, clip, loop, mute, volume, pitch, playOnAwake, outputAudioMixerGroup);

}  // namespace engine
