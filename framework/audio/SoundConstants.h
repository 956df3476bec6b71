// Names shared by the sound players: the title music and the sound switch preference.
#pragma once

#include <string_view>

struct SoundConstants {
    static constexpr const char* LOADING = "BGM_Start";  // the title music
    // Plain preference: 1 sound on, 0 off; absent reads as on. Written by the pause screen,
    // which raises "EVENT_Audio" after each change.
    static constexpr std::string_view KEY_AUDIO = "KEY_AUDIO";

    // Whether the sound switch is on now.
    [[nodiscard]] static bool IsSoundOn();
};
