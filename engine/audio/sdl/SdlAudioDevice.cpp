// SDL2_mixer channels driven by the audio system's voices.
#include "engine/audio/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 32;
constexpr int kBufferFrames = 1024;

// Maps 0..1 to the mixer's 0..128 and clamps first: 0.5 gives 64 and 1.7 gives 128. A negative
// number must not reach Mix_Volume, which takes it as a query and changes nothing.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

void SdlAudioDevice::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("Audio: no sound device ({}); playing silently", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        Log::Warning("Audio: the mixer did not open ({}); playing silently", Mix_GetError());
        // The audio subsystem is given back here because m_open stays false and the destructor
        // then returns early.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The mixer may open with other values than asked for, so the offset arithmetic uses what it
    // reports. Two channels of 16 bits make 4 bytes per frame.
    Mix_QuerySpec(&frequency, &format, &channels);
    m_frequency = frequency;
    m_outputChannels = channels;
    m_bytesPerFrame = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    const int allocated = Mix_AllocateChannels(kChannels);
    m_owners.assign(static_cast<size_t>(allocated), 0);
    m_offsetChunks.resize(static_cast<size_t>(allocated));
    m_open = true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!m_open) return;
    // Playback ends before the memory it reads is freed. The offset views go before the chunks
    // whose buffers they point into, and both go while the mixer is still open.
    StopStream();
    Mix_HaltChannel(-1);
    m_offsetChunks.clear();
    m_chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Decodes a file on first use and hands out the same chunk afterwards. m_chunks owns it, so
// callers must not free it. Null means a clip without a file or one that failed to decode.
Mix_Chunk* SdlAudioDevice::ChunkFor(const AudioClip& clip) {
    const std::string file = clip.GetFile().string();
    if (file.empty()) return nullptr;  // a clip made in code has no sound to decode
    if (const auto found = m_chunks.find(file); found != m_chunks.end()) return found->second.get();
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr)
        Log::Warning("Audio: clip '{}' cannot be decoded: {}", clip.GetName(), Mix_GetError());
    // A failed decode is remembered too, so it is reported once.
    return m_chunks.emplace(file, ChunkPtr(chunk)).first->second.get();
}

int SdlAudioDevice::ChannelOf(int voice) const {
    const auto found = m_channels.find(voice);
    if (found == m_channels.end()) return -1;
    const int channel = found->second;
    // The mixer gives a finished voice's channel to later sounds while m_channels keeps the old
    // entry. If voice 5 played on channel 2 and voice 9 got that channel later, m_owners[2] is 9,
    // so voice 5 gets -1 and cannot touch the other's sound.
    return m_owners[static_cast<size_t>(channel)] == voice ? channel : -1;
}

void SdlAudioDevice::Start(int voice, const AudioClip& clip, double offsetSeconds,
                           const VoiceSettings& settings) {
    if (!m_open) return;
    // A restarted voice gives up its old channel or stream first, or the old sound would play on
    // with nothing pointing to it.
    Stop(voice);
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) return;
    ChunkPtr view;
    Mix_Chunk* playing = chunk;
    if (offsetSeconds > 0.0 && !settings.loop) {
        // The offset is rounded to whole frames before it becomes bytes, so the cut does not fall
        // inside a sample. At 44100 Hz and 4 bytes per frame, 1.5 s is 66150 frames or 264600
        // bytes.
        const auto skip = static_cast<Uint32>(std::llround(offsetSeconds * m_frequency)) *
                          static_cast<Uint32>(m_bytesPerFrame);
        if (skip >= chunk->alen) return;  // nothing left to hear
        view.reset(Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip));
        playing = view.get();
    }
    const int channel = Mix_PlayChannel(-1, playing, settings.loop ? -1 : 0);
    if (channel < 0) {
        Log::Warning("Audio: no free channel for '{}' ({})", clip.GetName(), Mix_GetError());
        return;
    }
    Mix_Volume(channel, MixerVolume(settings.volume));
    m_channels[voice] = channel;
    m_owners[static_cast<size_t>(channel)] = voice;
    // The view has to live as long as the channel plays it. It is kept until the next start on
    // this channel replaces it, with null when the whole chunk is played.
    m_offsetChunks[static_cast<size_t>(channel)] = std::move(view);
}

// SDL's audio thread: the stream resampled (nearest frame) to the device's rate and
// channels, in the mixer's default signed 16-bit format.
void SdlAudioDevice::MixStream(void* device, uint8_t* bytes, int length) {
    auto& self = *static_cast<SdlAudioDevice*>(device);
    auto* out = reinterpret_cast<int16_t*>(bytes);
    const int outChannels = std::max(self.m_outputChannels, 1);
    const int frames = length / static_cast<int>(sizeof(int16_t)) / outChannels;
    // The buffer is filled with zeros and nothing is read, so a paused stream is not consumed.
    if (self.m_stream == nullptr || self.m_streamPaused) {
        std::fill(out, out + static_cast<ptrdiff_t>(frames) * outChannels, int16_t{0});
        return;
    }
    AudioStream& stream = *self.m_stream;
    const int inChannels = stream.GetChannels();
    // Input frames are rounded up so that the last output frame still has a source: 1024 frames at
    // 44100 Hz from a 48000 Hz stream need about 1114.6, so 1115 are read and output frame 1023
    // takes input frame 1113.
    const auto inFrames = static_cast<int>(
        (static_cast<int64_t>(frames) * stream.GetFrequency() + self.m_frequency - 1) / self.m_frequency);
    self.m_streamFrames.resize(static_cast<size_t>(inFrames) * inChannels);
    stream.Read(self.m_streamFrames);
    for (int i = 0; i < frames; ++i) {
        const int source =
            std::min(static_cast<int>(static_cast<int64_t>(i) * stream.GetFrequency() / self.m_frequency),
                     inFrames - 1);
        // A device channel beyond the stream's last one repeats it, so a mono stream is heard on
        // both sides of a stereo device.
        for (int c = 0; c < outChannels; ++c) {
            const float sample =
                self.m_streamFrames[static_cast<size_t>(source * inChannels + std::min(c, inChannels - 1))];
            out[i * outChannels + c] = static_cast<int16_t>(
                std::lround(std::clamp(sample * self.m_streamVolume, -1.0f, 1.0f) * 32767.0f));
        }
    }
}

void SdlAudioDevice::StartStream(int voice, std::shared_ptr<AudioStream> stream,
                                 const VoiceSettings& settings) {
    if (!m_open || stream == nullptr) return;
    StopStream();
    SDL_LockAudio();
    m_stream = std::move(stream);
    m_streamVoice = voice;
    m_streamPaused = false;
    m_streamVolume = std::clamp(settings.volume, 0.0f, 1.0f);
    SDL_UnlockAudio();
    // The hook goes in after the stream and its settings are in place, since MixStream can run
    // from this moment.
    Mix_HookMusic(&SdlAudioDevice::MixStream, this);
}

void SdlAudioDevice::StopStream() {
    if (m_streamVoice == 0) return;
    // Unhooking comes before the release: once this call returns, the mixer no longer calls
    // MixStream.
    Mix_HookMusic(nullptr, nullptr);
    SDL_LockAudio();
    m_stream.reset();
    m_streamVoice = 0;
    SDL_UnlockAudio();
}

void SdlAudioDevice::Stop(int voice) {
    if (voice == m_streamVoice) {
        StopStream();
        return;
    }
    const int channel = ChannelOf(voice);
    m_channels.erase(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    m_owners[static_cast<size_t>(channel)] = 0;
}

void SdlAudioDevice::Pause(int voice) {
    if (voice == m_streamVoice) {
        SDL_LockAudio();
        m_streamPaused = true;
        SDL_UnlockAudio();
        return;
    }
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void SdlAudioDevice::Resume(int voice) {
    if (voice == m_streamVoice) {
        SDL_LockAudio();
        m_streamPaused = false;
        SDL_UnlockAudio();
        return;
    }
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

// Only the volume is applied; a changed loop setting has no effect on a voice that already plays.
void SdlAudioDevice::Update(int voice, const VoiceSettings& settings) {
    if (voice == m_streamVoice) {
        SDL_LockAudio();
        m_streamVolume = std::clamp(settings.volume, 0.0f, 1.0f);
        SDL_UnlockAudio();
        return;
    }
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(settings.volume));
}

}  // namespace engine
