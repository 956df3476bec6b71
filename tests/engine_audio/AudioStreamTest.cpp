// A streamed sound's read point follows its owner's clock: it reads on by itself while
// near the clock, jumps back onto it when it strays, reads silence where nothing was
// pushed and keeps only a second behind the clock.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioStream.h"

namespace engine {
namespace {

// At 100 frames a second, two channels, each frame's samples its index and its negation /1000.
void PushRamp(AudioStream& stream, int frames) {
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        samples.push_back(static_cast<float>(i) / 1000.0f);
        samples.push_back(static_cast<float>(-i) / 1000.0f);
    }
    stream.Push(samples);
}

std::vector<float> ReadFrames(AudioStream& stream, size_t frames) {
    std::vector<float> out(frames * 2, -9.0f);
    stream.Read(out);
    return out;
}

TEST(AudioStreamTest, TheReadPointFollowsTheClock) {
    struct Case {
        const char* name;
        double clockSeconds;
        int readsBefore;      // reads of 4 frames before the clock is set
        float firstExpected;  // first frame's left sample of the next read
    };
    const std::vector<Case> cases = {
        {"reads on from the start", 0.0, 2, 0.008f},
        {"stays within a tenth of a second of the clock", 0.05, 2, 0.008f},
        {"jumps forward onto a clock that ran ahead", 0.5, 1, 0.050f},
        {"jumps back onto a clock that stands behind", 0.0, 3, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioStream stream("ramp", 2, 100);
        PushRamp(stream, 200);
        for (int i = 0; i < c.readsBefore; ++i) ReadFrames(stream, 4);
        stream.SetPosition(c.clockSeconds);
        const auto frames = ReadFrames(stream, 4);
        EXPECT_FLOAT_EQ(frames[0], c.firstExpected);
        EXPECT_FLOAT_EQ(frames[1], -c.firstExpected);
        EXPECT_FLOAT_EQ(frames[2], c.firstExpected + 0.001f);
    }
}

TEST(AudioStreamTest, FramesNotPushedOrDroppedReadAsSilence) {
    AudioStream stream("ramp", 2, 100);
    PushRamp(stream, 300);
    EXPECT_DOUBLE_EQ(stream.PushedSeconds(), 3.0);
    stream.SetPosition(2.95);
    auto tail = ReadFrames(stream, 10);
    EXPECT_FLOAT_EQ(tail[0], 0.295f);
    EXPECT_FLOAT_EQ(tail[8], 0.299f);
    EXPECT_FLOAT_EQ(tail[10], 0.0f);  // past what was pushed
    EXPECT_FLOAT_EQ(tail[19], 0.0f);
    // A second behind the clock is kept, older frames are gone.
    stream.SetPosition(2.0);
    stream.SetPosition(2.0);
    EXPECT_FLOAT_EQ(ReadFrames(stream, 1)[0], 0.2f);
    stream.SetPosition(0.5);
    EXPECT_FLOAT_EQ(ReadFrames(stream, 1)[0], 0.0f);
    EXPECT_DOUBLE_EQ(stream.PushedSeconds(), 3.0);
}

}  // namespace
}  // namespace engine
