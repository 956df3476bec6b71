// The channel-and-priority player. Sounds are kept in the order they were recorded, so
// "the first sound of a name" is the oldest one; the frame step works on a copy because
// completing a sound removes it and a completion listener may play or stop others.
#include "framework/audio/SoundManager.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/ResManager.h"
#include "framework/audio/AudioClipLoad.h"
#include "framework/audio/SoundConstants.h"
#include "framework/save/PlayerData.h"

using namespace engine;

namespace {

// How long after returning from an application pause resumingFromPause stays set, in seconds.
constexpr float kResumeWindowSeconds = 1.0f;

bool StartsWithAny(std::string_view name, const std::vector<std::string>& prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](const std::string& prefix) { return name.starts_with(prefix); });
}

}  // namespace

// Logs and returns null until a manager has woken in the scene, so callers have to check the
// result.
SoundManager* SoundManager::Instance() {
    if (SoundManager* manager = instance.Get()) return manager;
    Log::Error("you should put it on gameobject in scene!");
    return nullptr;
}

void SoundManager::Awake() {
    // A second manager, for example from a scene loaded again, removes its whole object and
    // returns before touching instance or the listener, leaving the first one and its sounds in
    // charge.
    if (SoundManager* first = instance.Get(); first != nullptr && first != this) {
        Object::Destroy(GetGameObject());
        return;
    }
    instance = this;
    if (GetComponent<AudioListener>() == nullptr) GetGameObject()->AddComponent<AudioListener>();
    Object::DontDestroyOnLoad(GetGameObject());
    // Bound to a static handler that finds the live manager, once per world (a world
    // reset clears the bus with the rest of the game context).
    static engine::ContextField<bool> listening{false};
    // The handler is static and looks up instance itself, so a later manager needs no registration
    // of its own; adding it twice would run it twice per event.
    if (!listening) {
        EventManager::Instance().AddListener(EventConfig::EVENT_Audio,
                                             EventManager::EVENT(&SoundManager::OnSoundSwitch));
        listening = true;
    }
}

void SoundManager::OnSoundSwitch(const std::any& data) {
    (void)data;  // the pause screen stores the switch before it raises the event
    if (SoundManager* manager = instance.Get()) manager->UpdateMuteStatus();
}

// Records a sound without starting it: UpdateSounds calls Play once no sound of higher priority is
// recorded on the channel. An empty channel name means the default channel. Returns null when
// neither load finds a clip, and by then an earlier sound of the same name and channel has already
// been stopped.
SoundManager::SoundPtr SoundManager::PlaySound(std::string_view soundName, std::string_view channelName,
                                               int priority, bool loop) {
    const std::string channel(channelName.empty() ? std::string_view(DefaultChannelName) : channelName);
    if (!channelMuteStatus.contains(channel)) channelMuteStatus.emplace(channel, false);
    ClearDuplicatedSounds(soundName, channel);

    std::string name(soundName);
    std::shared_ptr<const AudioClip> clip = AudioClip::TryLoad(SoundLocationRootPath + name);
    if (!clip) {
        // The second lookup drops the folders: "ui/click" is tried as "Sounds/click". From here on
        // name is "click", which the prefix test below uses, while soundName keeps "ui/click" for
        // stopping by name.
        name = SoundNameToOTA(name);
        clip = ResManager::Load<AudioClip>("Sounds/" + name);
    }
    if (!clip) return nullptr;

    AudioSource* source = GetGameObject()->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->loop = loop;

    auto sound = std::make_shared<Sound>();
    sound->soundName = std::string(soundName);
    sound->channelName = channel;
    sound->priority = priority;
    sound->loop = loop;
    sound->audioSource = source;
    const bool ignoredChannel =
        std::find(channelsToIgnoreWhenResumingFromPause.begin(), channelsToIgnoreWhenResumingFromPause.end(),
                  channel) != channelsToIgnoreWhenResumingFromPause.end();
    // An ignored sound is still recorded and returned, but UpdateSounds completes it without
    // calling Play, so whoever waits for its completion is still told.
    sound->ignore = (resumingFromPause && ignoredChannel) || StartsWithAny(name, SoundNamePrefixesToIgnore);
    sounds.emplace_back(sound, SoundRow{source, false});

    // Stored toggles are applied at each play and replace what SetChannelMuteStatus set for these
    // channels; 0 mutes. Without a stored key the channel keeps its present state.
    if (PlayerData::HasKey("music_toggle")) {
        channelMuteStatus[SoundChannel::BGM] = PlayerData::GetInt("music_toggle", 1) == 0;
    }
    if (PlayerData::HasKey("sound_toggle")) {
        const bool muted = PlayerData::GetInt("sound_toggle", 1) == 0;
        channelMuteStatus[SoundChannel::SWITCH] = muted;
        channelMuteStatus["default"] = muted;
    }
    // Runs after the sound is recorded, so the new source gets its mute flag before its first
    // Play.
    UpdateMuteStatus();

    if (channel == SoundChannel::BGM) {
        // The previous music is stopped only now that the new clip has loaded, so a missing clip
        // leaves it playing unless it had the same name and channel. StopSound clears the field,
        // hence the assignment comes after it.
        if (currentBGMSoundInstance) StopSound(currentBGMSoundInstance);
        currentBGMSoundInstance = sound;
    }
    return sound;
}

SoundManager::SoundRow* SoundManager::FindRow(const SoundPtr& sound) {
    auto it =
        std::find_if(sounds.begin(), sounds.end(), [&](const auto& entry) { return entry.first == sound; });
    return it == sounds.end() ? nullptr : &it->second;
}

// Removes the sound's own audio source component, not the shared manager object. A sound that is
// not recorded is ignored. Stopping this way raises no SoundComplete; UpdateSounds does that
// itself.
void SoundManager::StopSound(const SoundPtr& sound) {
    auto it =
        std::find_if(sounds.begin(), sounds.end(), [&](const auto& entry) { return entry.first == sound; });
    if (it == sounds.end()) return;
    if (AudioSource* source = it->second.AudioSource.Get()) {
        source->Stop();
        Object::Destroy(source);
    }
    // The argument may be a reference to currentBGMSoundInstance itself, in which case this reset
    // empties it too. The erase therefore goes by iterator, and sound is not read again.
    if (currentBGMSoundInstance == sound) currentBGMSoundInstance.reset();
    sounds.erase(it);
}

void SoundManager::StopSound(std::string_view soundName) {
    auto it = std::find_if(sounds.begin(), sounds.end(),
                           [&](const auto& entry) { return entry.first->soundName == soundName; });
    // Passes a copy of the pointer, because the entry that holds it is erased during the call.
    if (it != sounds.end()) StopSound(SoundPtr(it->first));
}

void SoundManager::StopAllSound() {
    // Names are copied first since stopping erases from sounds. A name recorded twice is listed
    // twice, and each call stops the oldest one left, so both go.
    std::vector<std::string> names;
    names.reserve(sounds.size());
    for (const auto& entry : sounds) names.push_back(entry.first->soundName);
    for (const std::string& name : names) StopSound(std::string_view(name));
}

void SoundManager::ClearDuplicatedSounds(std::string_view soundName, std::string_view channelName) {
    // Collected first, because StopSound erases from the list being walked.
    std::vector<SoundPtr> duplicates;
    for (const auto& entry : sounds) {
        if (entry.first->soundName == soundName && entry.first->channelName == channelName) {
            duplicates.push_back(entry.first);
        }
    }
    for (const SoundPtr& sound : duplicates) StopSound(sound);
}

bool SoundManager::HasChannel(std::string_view name) const {
    return channelMuteStatus.contains(name);
}

// An unknown channel counts as not muted.
bool SoundManager::GetChannelMuteStatus(std::string_view name) const {
    auto it = channelMuteStatus.find(name);
    return it != channelMuteStatus.end() && it->second;
}

void SoundManager::SetChannelMuteStatus(std::string_view name, bool muted) {
    auto it = channelMuteStatus.find(name);
    if (it == channelMuteStatus.end()) {
        channelMuteStatus.emplace(std::string(name), muted);
    } else {
        it->second = muted;
    }
    UpdateMuteStatus();
}

void SoundManager::UpdateMuteStatus() {
    // The sound switch of the pause screen silences the title music as well.
    const bool switchedOff = !SoundConstants::IsSoundOn();
    for (const auto& [sound, row] : sounds) {
        if (AudioSource* source = row.AudioSource.Get()) {
            // Sets the mute flag without stopping anything, so a muted sound still takes part in
            // priorities and completion. The switch overrides the channels: when it is off,
            // everything is muted.
            source->mute = switchedOff || GetChannelMuteStatus(sound->channelName);
        }
    }
}

// A smaller number is the higher priority: a recorded 0 holds back a 5 on the same channel, while
// two sounds of 5 do not block each other. Sounds still waiting to start count as well.
bool SoundManager::HasHigherPrioritySoundsPlaying(const Sound& sound) const {
    return std::any_of(sounds.begin(), sounds.end(), [&](const auto& entry) {
        return entry.first->channelName == sound.channelName && entry.first->priority < sound.priority;
    });
}

std::string SoundManager::SoundNameToOTA(std::string_view path) {
    // "a/b/click" gives "click"; a name without a slash is returned whole.
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

void SoundManager::Update() {
    UpdateSounds();
}

// Each recorded sound waits until its priority allows a start, is then played, and completes in a
// later pass once its source no longer plays.
void SoundManager::UpdateSounds() {
    if (sounds.empty()) return;
    m_scratch.assign(sounds.begin(), sounds.end());
    for (const auto& entry : m_scratch) {
        const SoundPtr& sound = entry.first;
        // Looked up afresh because a completion listener may have changed sounds since the copy
        // was made, so a row taken from the copy could be out of date.
        SoundRow* row = FindRow(sound);
        if (row == nullptr) continue;  // stopped earlier in this pass
        AudioSource* source = row->AudioSource.Get();
        // A sound that is ignored or whose source is gone cannot be started, so it completes here
        // instead of staying recorded and blocking lower priorities.
        if (row->Started || sound->ignore || source == nullptr) {
            if (source != nullptr && source->IsPlaying()) continue;
            sound->Complete = true;
            // Removed before listeners run, so one that replays the same name does not meet the
            // finished sound. It also frees the channel within this pass: if a 0 completes, a
            // waiting 5 recorded after it can start now, while one recorded before it waits for
            // the next frame.
            StopSound(sound);
            SoundComplete.Invoke(SoundCompleteEventArgs{sound});
            continue;
        }
        if (!HasHigherPrioritySoundsPlaying(*sound)) {
            source->Play();
            row->Started = true;
        }
    }
    // Lets go of the copy's references, so finished sounds are not kept alive until the next pass.
    m_scratch.clear();
}

void SoundManager::OnApplicationPause(bool paused) {
    // Only the return from a pause opens the window in which PlaySound marks sounds on the listed
    // channels as ignored.
    if (paused) return;
    resumingFromPause = true;
    Invoke("ClearResumingFromPauseFlag", kResumeWindowSeconds);
}
