// The sounds the build generates are the clips the game asks for: each one loads, the
// music loops last whole bars, and the effects are short.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/ContentPaths.h"

namespace engine {
namespace {

TEST(GeneratedSounds, EveryClipTheGamePlaysExistsWithItsLength) {
    ContentPaths::ResetRoots();
    AudioClip::ClearCache();
    const struct {
        const char* path;
        float minSeconds;
        float maxSeconds;
    } rows[] = {
        {"Sounds/BGM_Start", 19.2f, 19.2f},     // 8 bars of 4 beats at 100 per minute
        {"Sounds/BGM_Game", 14.545f, 14.546f},  // 8 bars of 4 beats at 132 per minute
        {"Sounds/effect_shoot", 0.02f, 0.5f},    {"Sounds/effect_hit", 0.02f, 0.5f},
        {"Sounds/effect_dead", 0.02f, 1.0f},     {"Sounds/effect_mutong", 0.02f, 1.0f},
        {"Sounds/effect_ui_click", 0.01f, 0.2f}, {"Sounds/effect_win", 0.5f, 4.0f},
        {"Sounds/effect_lose", 0.5f, 4.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        const auto clip = AudioClip::Load(row.path);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->GetChannels(), 1);
        EXPECT_EQ(clip->GetFrequency(), 22050);
        EXPECT_GE(clip->GetLength(), row.minSeconds - 1e-4f);
        EXPECT_LE(clip->GetLength(), row.maxSeconds + 1e-4f);
    }
    AudioClip::ClearCache();
}

}  // namespace
}  // namespace engine
