// The back end that makes sound: the desktop's SDL2_mixer device or the silent one of
// the headless runner and the tests. The audio system tells it what each voice (one per
// playing source) does; playback position and completion are kept by the audio system
// on the engine clock, so every back end agrees on when a sound ends.
#pragma once

#include <memory>
#include <string_view>

namespace engine {

class AudioClip;
class AudioStream;

struct VoiceSettings {
    float volume = 1.0f;  // 0 to 1, mute, buses and listener already applied
    float pitch = 1.0f;   // playback rate; a back end that cannot change it plays at 1
    bool loop = false;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    [[nodiscard]] virtual std::string_view Name() const = 0;

    // Starts (or restarts) `voice` with the clip at `offsetSeconds` into it.
    virtual void Start(int voice, const AudioClip& clip, double offsetSeconds,
                       const VoiceSettings& settings) = 0;
    // Starts `voice` with sound its owner pushes while it plays (a video's track);
    // Stop, Pause, Resume and Update act on it as on a clip's voice.
    virtual void StartStream(int voice, std::shared_ptr<AudioStream> stream,
                             const VoiceSettings& settings) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    // Volume or pitch changed while the voice plays.
    virtual void Update(int voice, const VoiceSettings& settings) = 0;
};

}  // namespace engine
