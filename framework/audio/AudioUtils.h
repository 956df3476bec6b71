// The sound-effect player of the game scene: one audio source per effect template
// "Prefabs/Audio/<name>", made on the first play under the holder object "AudioEffectObj"
// and restarted on every later play; nothing plays while the sound switch is off.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "framework/SingletonMono.h"

class AudioUtils : public SingletonMono<AudioUtils> {
public:
    static constexpr std::string_view kFolder = "Prefabs/Audio/";

    // Plays the effect from its start (a playing one restarts). A missing template, or
    // one without an audio source, logs "[tq] not found audio effect:" with its path and
    // caches nothing, so the next call tries again.
    void PlayEffect(std::string_view name);

    // Effects with a live cached source.
    [[nodiscard]] int CachedCount() const;

protected:
    void Awake() override;

private:
    // The holder, made again when the scene it lived in went away.
    engine::Transform* Holder();

    std::map<std::string, engine::Handle<engine::AudioSource>, std::less<>> _dictCache;
    engine::Handle<engine::GameObject> _goSelf;
    std::string _path;
};

ENGINE_COMPONENT(AudioUtils, ::engine::Behaviour);
