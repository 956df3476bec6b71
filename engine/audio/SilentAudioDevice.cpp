// Command journal of the silent back end.
#include "engine/audio/SilentAudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/Time.h"

namespace engine {

// Stores one journal entry stamped with the current frame. Stop, Pause, Resume and Update pass an
// empty clip name, so only Start entries can be matched to a clip.
void SilentAudioDevice::Record(AudioCommandType type, int voice, std::string clipName,
                               const VoiceSettings& settings) {
    // The journal takes its whole length at the first command: grown on the way, it would
    // allocate in the middle of a long run each time it reached a new length.
    if (m_commands.capacity() < kJournalLimit) m_commands.reserve(kJournalLimit);
    // At the limit the older half goes in one block: of 4096 entries the first 2048 are erased and
    // the new one becomes number 2049. Dropping one at a time would shift the whole vector on each
    // command.
    if (m_commands.size() >= kJournalLimit)
        m_commands.erase(m_commands.begin(), m_commands.begin() + kJournalLimit / 2);
    m_commands.push_back({type, voice, std::move(clipName), settings, Time::FrameCount()});
}

// The voices and streams stay, so what sounds now can still be asked after a clear. The journal
// also keeps its reserved capacity.
void SilentAudioDevice::ClearCommands() {
    m_commands.clear();
    m_starts.clear();
}

void SilentAudioDevice::Start(int voice, const AudioClip& clip, double offsetSeconds,
                              const VoiceSettings& settings) {
    (void)offsetSeconds;
    SetVoice(voice, settings);
    ++m_starts[clip.GetName()];
    Record(AudioCommandType::Start, voice, clip.GetName(), settings);
}

void SilentAudioDevice::StartStream(int voice, std::shared_ptr<AudioStream> stream,
                                    const VoiceSettings& settings) {
    SetVoice(voice, settings);
    ++m_starts[stream->GetName()];
    Record(AudioCommandType::Start, voice, stream->GetName(), settings);
    // The move comes last because the lines above still read the stream's name.
    m_streams[voice] = std::move(stream);
}

void SilentAudioDevice::SetVoice(int voice, const VoiceSettings& settings) {
    // A voice started again while in the map is overwritten and loses its paused flag.
    if (auto found = m_voices.find(voice); found != m_voices.end()) {
        found->second = {settings, false};
        return;
    }
    if (m_stoppedVoices.empty()) {
        m_voices.emplace(voice, VoiceState{settings, false});
        return;
    }
    // The map node of a stopped voice is relabelled with the new number and put back. A key may
    // change only while its node is outside the map, which is why Stop extracts the node and does
    // not just erase it.
    auto entry = std::move(m_stoppedVoices.back());
    m_stoppedVoices.pop_back();
    entry.key() = voice;
    entry.mapped() = {settings, false};
    m_voices.insert(std::move(entry));
}

void SilentAudioDevice::Stop(int voice) {
    // An unknown voice gives an empty handle, so stopping twice adds no second spare node; the
    // command is journalled all the same.
    if (auto entry = m_voices.extract(voice)) m_stoppedVoices.push_back(std::move(entry));
    m_streams.erase(voice);
    Record(AudioCommandType::Stop, voice, {}, {});
}

void SilentAudioDevice::Pause(int voice) {
    if (auto found = m_voices.find(voice); found != m_voices.end()) found->second.paused = true;
    Record(AudioCommandType::Pause, voice, {}, {});
}

void SilentAudioDevice::Resume(int voice) {
    if (auto found = m_voices.find(voice); found != m_voices.end()) found->second.paused = false;
    Record(AudioCommandType::Resume, voice, {}, {});
}

void SilentAudioDevice::Update(int voice, const VoiceSettings& settings) {
    if (auto found = m_voices.find(voice); found != m_voices.end()) found->second.settings = settings;
    Record(AudioCommandType::Update, voice, {}, settings);
}

int SilentAudioDevice::CountStarts(std::string_view clipName) const {
    const auto found = m_starts.find(std::string(clipName));
    return found != m_starts.end() ? found->second : 0;
}

// A paused voice reads as 0, although its stored volume is kept for Resume.
float SilentAudioDevice::VoiceVolume(int voice) const {
    const auto found = m_voices.find(voice);
    return found != m_voices.end() && !found->second.paused ? found->second.settings.volume : 0.0f;
}

bool SilentAudioDevice::IsVoiceSounding(int voice) const {
    const auto found = m_voices.find(voice);
    return found != m_voices.end() && !found->second.paused;
}

std::shared_ptr<const AudioStream> SilentAudioDevice::StreamOf(int voice) const {
    const auto found = m_streams.find(voice);
    return found != m_streams.end() ? found->second : nullptr;
}

}  // namespace engine
