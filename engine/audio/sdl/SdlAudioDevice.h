// The desktop back end on SDL2_mixer: one mixer channel per sounding voice, clips decoded
// once per file (WAV and Ogg Vorbis). Without a usable sound device it logs once and
// stays quiet, so the game runs the same. Pitch is not supported (plays at 1), and a
// looping voice started at an offset starts from its beginning. A streamed voice (one at
// a time: a video's track) plays through the mixer's music hook on SDL's audio thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    [[nodiscard]] std::string_view Name() const override { return "sdl2_mixer"; }
    [[nodiscard]] bool IsOpen() const { return m_open; }

    void Start(int voice, const AudioClip& clip, double offsetSeconds,
               const VoiceSettings& settings) override;
    void StartStream(int voice, std::shared_ptr<AudioStream> stream, const VoiceSettings& settings) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Update(int voice, const VoiceSettings& settings) override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    Mix_Chunk* ChunkFor(const AudioClip& clip);
    static void MixStream(void* device, uint8_t* bytes, int length);
    void StopStream();
    // The channel the voice sounds on, or -1 when it finished or another voice took it.
    [[nodiscard]] int ChannelOf(int voice) const;

    bool m_open = false;
    int m_frequency = 0;
    int m_bytesPerFrame = 0;
    std::unordered_map<std::string, ChunkPtr> m_chunks;  // by file
    std::vector<ChunkPtr> m_offsetChunks;                // views into chunks, by channel
    std::unordered_map<int, int> m_channels;             // voice to channel
    std::vector<int> m_owners;                           // channel to voice
    // The streamed voice; changed only with SDL's audio lock held, read by MixStream.
    std::shared_ptr<AudioStream> m_stream;
    int m_streamVoice = 0;
    bool m_streamPaused = false;
    float m_streamVolume = 1.0f;
    int m_outputChannels = 0;
    std::vector<float> m_streamFrames;  // MixStream's scratch, at the stream's rate
};

}  // namespace engine
