/*
 * Registers the audio listener and source component types in one call.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioTypes() {
    RegisterTypes<AudioListener, AudioSource>();
}

}  // namespace engine
