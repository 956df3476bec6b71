// The music player of the login scene, kept for the process: sounds on named channels
// with priorities (a lower number wins; a waiting sound starts once no sound of a lower
// number is left on its channel), one sound at a time on "bgm", channel mutes, and the
// sound switch "KEY_AUDIO", which silences everything it plays while off (refreshed on
// "EVENT_Audio"). It plays the looping title music. Main thread only.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIEvent.h"
#include "framework/audio/SoundChannel.h"

class SoundManager : public engine::Behaviour {
public:
    class Sound {
    public:
        std::string soundName;
        std::string channelName;
        int priority = 0;  // a lower number wins
        bool loop = false;
        bool Complete = false;  // set when it finished
        engine::Handle<engine::AudioSource> audioSource;
        bool ignore = false;  // dropped without playing
    };
    using SoundPtr = std::shared_ptr<Sound>;

    struct SoundRow {
        engine::Handle<engine::AudioSource> AudioSource;
        bool Started = false;
    };

    struct SoundCompleteEventArgs {
        SoundPtr sound;
    };

    // The manager that woke first; null after the error "you should put it on gameobject
    // in scene!" when no scene holds one.
    static SoundManager* Instance();

    // Records a new sound (a duplicate of the name on the channel is stopped first) with
    // its own source, started by the next frame step when its priority allows. The clip
    // is SoundLocationRootPath + name, else "Sounds/" + the name's last part. No channel:
    // DefaultChannelName. Null when no clip is found.
    SoundPtr PlaySound(std::string_view soundName, std::string_view channelName = {}, int priority = 0,
                       bool loop = false);
    // Destroys the sound's source and forgets it (unknown sounds: nothing).
    void StopSound(const SoundPtr& sound);
    // The first known sound of that name.
    void StopSound(std::string_view soundName);
    void StopAllSound();
    void ClearDuplicatedSounds(std::string_view soundName, std::string_view channelName);

    [[nodiscard]] bool HasChannel(std::string_view name) const;
    // An unknown channel is not muted.
    [[nodiscard]] bool GetChannelMuteStatus(std::string_view name) const;
    void SetChannelMuteStatus(std::string_view name, bool muted);
    // Mutes each known sound's source by its channel and by the sound switch.
    void UpdateMuteStatus();
    // Whether a known sound on the same channel has a lower priority number.
    [[nodiscard]] bool HasHigherPrioritySoundsPlaying(const Sound& sound) const;
    // The last "/"-separated part of the path.
    [[nodiscard]] static std::string SoundNameToOTA(std::string_view path);
    [[nodiscard]] std::vector<std::string>& ChannelsToIgnoreWhenResumingFromPause() {
        return channelsToIgnoreWhenResumingFromPause;
    }
    // Ends the second after a resume in which new sounds of the ignored channels are dropped.
    void ClearResumingFromPauseFlag() { resumingFromPause = false; }

    // Known sounds (waiting or playing), in the order they were recorded.
    [[nodiscard]] const std::vector<std::pair<SoundPtr, SoundRow>>& Sounds() const { return sounds; }
    [[nodiscard]] const SoundPtr& CurrentBGMSoundInstance() const { return currentBGMSoundInstance; }
    [[nodiscard]] bool IsResumingFromPause() const { return resumingFromPause; }

    std::string SoundLocationRootPath;                             // resource folder prefix of the sounds
    std::string DefaultChannelName = "default";                    // channel of a sound played without one
    std::vector<std::string> SoundNamePrefixesToIgnore;            // sounds whose name starts so are dropped
    engine::UIEvent<const SoundCompleteEventArgs&> SoundComplete;  // a finished sound was removed

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    // Each frame over a copy of the known sounds: finished (or ignored) sounds are
    // completed and removed, waiting ones start when nothing outranks them.
    void UpdateSounds();
    [[nodiscard]] SoundRow* FindRow(const SoundPtr& sound);
    static void OnSoundSwitch(const std::any& data);

    static inline engine::Handle<SoundManager> instance;

    bool resumingFromPause = false;
    std::vector<std::string> channelsToIgnoreWhenResumingFromPause;
    SoundPtr currentBGMSoundInstance;
    std::vector<std::pair<SoundPtr, SoundRow>> sounds;
    std::map<std::string, bool, std::less<>> channelMuteStatus;
    std::vector<std::pair<SoundPtr, SoundRow>> m_scratch;  // UpdateSounds' copy, reused
};

ENGINE_COMPONENT(SoundManager, ::engine::Behaviour, SoundLocationRootPath, DefaultChannelName,
                 SoundNamePrefixesToIgnore);
ENGINE_METHODS(SoundManager, ClearResumingFromPauseFlag);
