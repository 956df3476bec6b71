// Channel names of the music player: "bgm" holds one sound at a time.
#pragma once

struct SoundChannel {
    static constexpr const char* BGM = "bgm";
    static constexpr const char* SWITCH = "switch";
};
