// Playback state of a source; the AudioSystem advances it on the unscaled clock.
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Frame deltas are floats summed many times: a position this close to the end has reached it.
constexpr double kEndTolerance = 1e-6;
// Both CurrentSettings and Advance clamp to this, so the rate given to the device matches the rate
// at which the position moves.
constexpr float kMaxPitch = 3.0f;

}  // namespace

AudioSource::~AudioSource() {
    StopVoice();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

std::shared_ptr<const AudioClip> AudioSource::GetClip() {
    // Loads only when the path has changed, so a path that failed is not tried again on every
    // call. SetClip keeps both paths equal, which is why a clip set in code is not replaced here.
    if (clip.path != m_clipPath) {
        m_clipPath = clip.path;
        m_clip = m_clipPath.empty() ? nullptr : AudioClip::Load(m_clipPath);
    }
    return m_clip;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> audioClip) {
    Stop();
    m_clip = std::move(audioClip);
    clip.path = m_clip != nullptr ? m_clip->GetResourcePath() : std::string();
    m_clipPath = clip.path;
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on '{}' cannot play while it is disabled or its object inactive",
                     GetName());
        return;
    }
    const auto playing = GetClip();
    if (playing == nullptr) {
        Log::Warning("AudioSource on '{}' has no clip to play{}", GetName(),
                     clip.path.empty() ? std::string() : " (missing '" + clip.path + "')");
        return;
    }
    AudioSystem& system = AudioSystem::Get();
    // A restarting source keeps its voice; only one without a voice registers.
    if (m_voice == 0) m_voice = system.Register(*this);
    m_position = 0.0;
    m_playing = true;
    m_paused = false;
    m_startFrame = Time::FrameCount();
    const VoiceSettings settings = CurrentSettings();
    // Remembers what Start is given, so that PushSettingsIfChanged does not send the same values
    // again on the next Advance.
    m_sentVolume = settings.volume;
    m_sentPitch = settings.pitch;
    system.GetDevice().Start(m_voice, *playing, 0.0, settings);
}

void AudioSource::Stop() {
    if (!m_playing) return;
    StopVoice();
}

void AudioSource::StopVoice() {
    if (m_voice != 0) {
        // The source's own state is cleared below even when there is no audio system to tell.
        if (AudioSystem* system = AudioSystem::Find()) {
            system->GetDevice().Stop(m_voice);
            system->Unregister(*this);
        }
    }
    m_voice = 0;
    m_playing = false;
    m_paused = false;
    m_position = 0.0;
}

void AudioSource::Pause() {
    if (!m_playing || m_paused) return;
    m_paused = true;
    if (AudioSystem* system = AudioSystem::Find()) system->GetDevice().Pause(m_voice);
}

void AudioSource::UnPause() {
    if (!m_playing || !m_paused) return;
    m_paused = false;
    if (AudioSystem* system = AudioSystem::Find()) system->GetDevice().Resume(m_voice);
}

void AudioSource::SetTime(float seconds) {
    const auto current = GetClip();
    const double length = current != nullptr ? current->GetPreciseLength() : 0.0;
    m_position = std::clamp(static_cast<double>(seconds), 0.0, length);
    if (!m_playing || m_clip == nullptr) return;
    AudioSystem* system = AudioSystem::Find();
    if (system == nullptr) return;
    // A jump is a new Start at the offset. That sets the voice going, so a paused source has to be
    // paused again right after.
    system->GetDevice().Start(m_voice, *m_clip, m_position, CurrentSettings());
    if (m_paused) system->GetDevice().Pause(m_voice);
}

long long AudioSource::GetTimeSamples() const {
    if (m_clip == nullptr) return 0;
    // Rounded to the nearest frame: 1.5 seconds at 44100 Hz is frame 66150.
    return static_cast<long long>(std::llround(m_position * m_clip->GetFrequency()));
}

VoiceSettings AudioSource::CurrentSettings() {
    // The group is looked up again only when its name changes. GetGroup makes a group that does
    // not exist yet, so m_group is not null below.
    if (m_group == nullptr || m_groupName != outputAudioMixerGroup) {
        m_groupName = outputAudioMixerGroup;
        m_group = AudioMixer::GetGroup(m_groupName);
    }
    VoiceSettings settings;
    // A source at 0.5 in a group at 0.8 with the listener at 0.5 comes out at 0.2.
    settings.volume =
        mute ? 0.0f
             : std::clamp(volume, 0.0f, 1.0f) * m_group->GetEffectiveVolume() * AudioListener::GetVolume();
    settings.pitch = std::clamp(pitch, 0.0f, kMaxPitch);
    settings.loop = loop;
    return settings;
}

float AudioSource::GetEffectiveVolume() {
    return CurrentSettings().volume;
}

void AudioSource::PushSettingsIfChanged() {
    const VoiceSettings settings = CurrentSettings();
    // Unchanged inputs give exactly equal floats, so the device is called only after a real
    // change.
    if (settings.volume == m_sentVolume && settings.pitch == m_sentPitch) return;
    m_sentVolume = settings.volume;
    m_sentPitch = settings.pitch;
    if (AudioSystem* system = AudioSystem::Find()) system->GetDevice().Update(m_voice, settings);
}

bool AudioSource::Advance(double unscaledDeltaSeconds) {
    // A paused source stands still but is not over. Volume or pitch changed meanwhile is sent by
    // the first Advance after UnPause.
    if (m_paused) return true;
    const double length = m_clip != nullptr ? m_clip->GetPreciseLength() : 0.0;
    m_position += unscaledDeltaSeconds * std::clamp(pitch, 0.0f, kMaxPitch);
    if (m_position + kEndTolerance >= length) {
        // A missing clip has length 0 and ends here even when looping, which also keeps a zero
        // divisor out of fmod.
        if (loop && length > 0.0) {
            // The overshoot carries into the next round: 2.1 seconds in a clip of 2 goes on at
            // 0.1, so loops do not fall behind the clock.
            m_position = std::fmod(m_position, length);
            // A position just short of the end passes the tolerance test but is left unchanged by
            // fmod; without this it would count as the end again.
            if (m_position + kEndTolerance >= length) m_position = 0.0;
        } else {
            if (AudioSystem* system = AudioSystem::Find()) system->GetDevice().Stop(m_voice);
            // Unlike StopVoice, this path does not call Unregister; the false result tells the
            // caller that the source is done.
            m_voice = 0;
            m_playing = false;
            m_position = 0.0;
            return false;
        }
    }
    PushSettingsIfChanged();
    return true;
}

}  // namespace engine
