// Effect sources are made from their templates once and kept; a source whose object went
// away (its scene was unloaded) counts as not cached.
#include "framework/audio/AudioUtils.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/MyUtils.h"
#include "framework/audio/SoundConstants.h"

using namespace engine;

void AudioUtils::Awake() {
    SingletonMono<AudioUtils>::Awake();
    Holder();
}

Transform* AudioUtils::Holder() {
    if (!_goSelf) _goSelf = GameObject::Create("AudioEffectObj");
    return _goSelf->GetTransform();
}

void AudioUtils::PlayEffect(std::string_view name) {
    if (!SoundConstants::IsSoundOn()) return;
    // The joined path keeps its storage from play to play: a hit sound plays on every hit.
    _path.assign(kFolder).append(name);

    auto cached = _dictCache.find(_path);
    AudioSource* source = cached != _dictCache.end() ? cached->second.Get() : nullptr;
    if (source == nullptr) {
        // Its own copy: the new effect waking up may play a sound of its own.
        const std::string path = _path;
        GameObject* effect = MyUtils::AddPrefabByName(path, Holder());
        source = effect != nullptr ? effect->GetComponentInChildren<AudioSource>(true) : nullptr;
        if (source == nullptr) {
            Log::Warning("[tq] not found audio effect:{}", path);
            if (effect != nullptr) Object::Destroy(effect);
            return;
        }
        _dictCache.insert_or_assign(path, Handle<AudioSource>(source));
    }
    source->Play();
}

int AudioUtils::CachedCount() const {
    return static_cast<int>(std::count_if(_dictCache.begin(), _dictCache.end(),
                                          [](const auto& entry) { return entry.second.IsValid(); }));
}
