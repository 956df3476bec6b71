// The sound switch as stored by the pause screen.
#include "framework/audio/SoundConstants.h"

#include "framework/save/PlayerData.h"

bool SoundConstants::IsSoundOn() {
    return PlayerData::GetInt(KEY_AUDIO, 1) == 1;
}
