// The headless back end: plays nothing and records every command with the frame it came
// in, so tests and the headless runner's summary can tell what sounded and how loud.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

enum class AudioCommandType { Start, Stop, Pause, Resume, Update };

struct AudioCommand {
    AudioCommandType type = AudioCommandType::Start;
    int voice = 0;
    std::string clipName;    // Start only
    VoiceSettings settings;  // Start and Update
    int frame = 0;           // Time::FrameCount() when the command came
};

class SilentAudioDevice final : public AudioDevice {
public:
    // Long headless runs keep only this many commands (the start counts stay whole).
    static constexpr size_t kJournalLimit = 4096;

    [[nodiscard]] std::string_view Name() const override { return "silent"; }
    void Start(int voice, const AudioClip& clip, double offsetSeconds,
               const VoiceSettings& settings) override;
    void StartStream(int voice, std::shared_ptr<AudioStream> stream, const VoiceSettings& settings) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Update(int voice, const VoiceSettings& settings) override;

    // The latest commands, oldest first (at most kJournalLimit; older ones are dropped).
    [[nodiscard]] const std::vector<AudioCommand>& Commands() const { return m_commands; }
    void ClearCommands();
    // How many times a clip of that name was started since the last ClearCommands.
    [[nodiscard]] int CountStarts(std::string_view clipName) const;
    // The volume a sounding voice was last given; 0 for a voice that does not sound.
    [[nodiscard]] float VoiceVolume(int voice) const;
    [[nodiscard]] bool IsVoiceSounding(int voice) const;
    // The stream a voice was started with, until it stops; null for other voices. Its
    // pushed length and position tell what a real device would have played.
    [[nodiscard]] std::shared_ptr<const AudioStream> StreamOf(int voice) const;

private:
    struct VoiceState {
        VoiceSettings settings;
        bool paused = false;
    };
    void Record(AudioCommandType type, int voice, std::string clipName, const VoiceSettings& settings);
    // Every play is a new voice: the entries of stopped ones are kept and reused, so a
    // sound effect played over and over allocates nothing.
    void SetVoice(int voice, const VoiceSettings& settings);

    std::vector<AudioCommand> m_commands;
    std::unordered_map<std::string, int> m_starts;
    std::unordered_map<int, VoiceState> m_voices;  // sounding or paused voices
    std::vector<std::unordered_map<int, VoiceState>::node_type> m_stoppedVoices;
    std::unordered_map<int, std::shared_ptr<const AudioStream>> m_streams;
};

}  // namespace engine
