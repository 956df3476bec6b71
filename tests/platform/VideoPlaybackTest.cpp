// Theora playback of the generated ad clip: every picture at its time on a stepped
// clock, pause and loop, and damaged files that end with the error event.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "platform/video/TheoraDecoder.h"
#include "platform/video/VideoPlayer.h"
#include "tests/platform/VideoClipFiles.h"

using platform::video::DecodeResult;
using platform::video::TheoraDecoder;
using platform::video::VideoEvent;
using platform::video::VideoPlayer;

namespace {

// Steps the player on a 1/60 s clock until it stops, at most `seconds`, letting the
// worker get ahead before each step (the clock runs faster than real time here).
void Step(VideoPlayer& player, double now) {
    // Waits up to 60 s of real time, so a slow machine does not change which pictures are shown.
    // On a timeout ASSERT leaves just this function: Update is skipped and the caller's loop goes
    // on.
    ASSERT_TRUE(player.WaitUntilDecodedAhead(std::chrono::seconds(60)));
    player.Update(now);
}

std::vector<VideoEvent> PlayThrough(VideoPlayer& player, const std::filesystem::path& clip, double seconds) {
    std::vector<VideoEvent> events;
    player.SetListener([&](VideoEvent event) { events.push_back(event); });
    player.Play(clip, 0.0);
    // The time is computed from the frame number instead of being summed up, so rounding does not
    // build up. With 6 seconds the loop makes at most 361 steps, from 0.0 to 6.0.
    for (int frame = 0; frame <= static_cast<int>(seconds * 60) && player.IsPlaying(); ++frame) {
        Step(player, frame / 60.0);
    }
    return events;
}

}  // namespace

TEST(TheoraDecoderTest, TheGeneratedClipDecodesEveryPictureAtItsTime) {
    TheoraDecoder decoder;
    ASSERT_TRUE(decoder.Open(AdClip())) << decoder.Error();
    EXPECT_EQ(decoder.Width(), 540);
    EXPECT_EQ(decoder.Height(), 960);
    EXPECT_DOUBLE_EQ(decoder.FramesPerSecond(), 30.0);
    std::vector<uint8_t> rgba;
    double seconds = -1.0;
    int frames = 0;
    DecodeResult result;
    while ((result = decoder.Next(rgba, seconds)) == DecodeResult::Frame) {
        // Compared before the count goes up: the first picture is due at 0 and the last of the 150
        // at 149 / 30 s.
        EXPECT_NEAR(seconds, frames / 30.0, 1e-9);
        ++frames;
    }
    EXPECT_EQ(result, DecodeResult::EndOfClip);
    EXPECT_EQ(frames, 150);
    // The last picture: the gold band runs the whole width near three quarters down.
    const size_t band = (static_cast<size_t>(960 * 3 / 4 + 10) * 540 + 270) * 4;
    // These reads rely on the call that returned EndOfClip leaving the last picture in rgba. The
    // index is row 730, column 270: (730 * 540 + 270) * 4 = 1577880. Much red, a good deal of
    // green and little blue make the gold.
    EXPECT_GT(rgba[band], 200);
    EXPECT_GT(rgba[band + 1], 140);
    EXPECT_LT(rgba[band + 2], 90);
}

TEST(TheoraDecoderTest, AClipClaimingHugeFramesIsRefusedBeforeTheyAreReserved) {
    // A valid clip whose header claims frames 65535 macroblocks a side (kept from fuzzing).
    const auto clip = std::filesystem::path(GAME_SOURCE_CONTENT_DIR).parent_path() /
                      "tests/fuzz/regressions/theora_clip/frame-65535-macroblocks-wide.ogv";
    TheoraDecoder decoder;
    // At 16 pixels a macroblock the side would be 1048560 pixels, and one RGBA picture would take
    // about 4.4 TB, so the size has to be checked before any buffer is made.
    EXPECT_FALSE(decoder.Open(clip));
    EXPECT_NE(decoder.Error().find("larger than 4096 x 4096"), std::string::npos) << decoder.Error();
    std::vector<uint8_t> rgba;
    double seconds = 0.0;
    // After a failed Open, Next reports an error and not the end of the clip.
    EXPECT_EQ(decoder.Next(rgba, seconds), DecodeResult::Error);
}

TEST(VideoPlayerTest, PicturesAreShownOnTheClockAndTheClipEnds) {
    VideoPlayer player;
    const auto events = PlayThrough(player, AdClip(), 6.0);
    EXPECT_EQ(events, (std::vector<VideoEvent>{VideoEvent::Play, VideoEvent::End}));
    // The clock makes two steps for each picture, so none is passed over. The sixth second gives
    // the 5 s clip time to report its end.
    EXPECT_EQ(player.FramesShown(), 150);
    EXPECT_NEAR(player.LastFrameSeconds(), 149 / 30.0, 1e-9);
    ASSERT_NE(player.GetTexture(), nullptr);
    EXPECT_EQ(player.GetTexture()->GetWidth(), 540);
}

TEST(VideoPlayerTest, APausedClipHoldsItsPictureAndResumesWhereItWas) {
    VideoPlayer player;
    std::vector<VideoEvent> events;
    player.SetListener([&](VideoEvent event) { events.push_back(event); });
    player.Play(AdClip(), 0.0);
    // The clock stands at 1.0 while the player catches up, with 40 steps as the limit. Picture 30
    // is due at 30 / 30 s, which is exactly 1.0, so the next line can compare without a tolerance.
    for (int i = 0; i < 40 && player.LastFrameSeconds() < 1.0; ++i) Step(player, 1.0);
    EXPECT_EQ(player.LastFrameSeconds(), 1.0);
    const int shown = player.FramesShown();
    player.Pause(1.0);
    // Two seconds go by on the clock during the pause; a player that kept running would have
    // pictures due here.
    Step(player, 3.0);
    EXPECT_EQ(player.FramesShown(), shown);
    // Play on the paused clip resumes it and ties clip time 1.0 to clock time 3.0. The next
    // picture, due at 31 / 30 s, therefore appears one thirtieth after 3.0.
    player.Play(AdClip(), 3.0);
    Step(player, 3.0 + 1.0 / 30.0);
    EXPECT_EQ(player.FramesShown(), shown + 1);
    EXPECT_NEAR(player.LastFrameSeconds(), 1.0 + 1.0 / 30.0, 1e-9);
    player.Stop();
    EXPECT_EQ(events, (std::vector<VideoEvent>{VideoEvent::Play, VideoEvent::Pause, VideoEvent::Play,
                                               VideoEvent::Stop}));
}

TEST(VideoPlayerTest, ALoopingClipStartsOverWithTheLoopEvent) {
    VideoPlayer player;
    player.SetLooping(true);
    std::vector<VideoEvent> events;
    player.SetListener([&](VideoEvent event) { events.push_back(event); });
    player.Play(AdClip(), 0.0);
    // 160 pictures are ten more than the clip has, so the loop stops near 0.3 s of the second
    // pass, before a second Loop event can come.
    for (int frame = 0; frame < 60 * 6 && player.FramesShown() < 160; ++frame) Step(player, frame / 60.0);
    EXPECT_GE(player.FramesShown(), 160);
    EXPECT_EQ(std::count(events.begin(), events.end(), VideoEvent::Loop), 1);
    EXPECT_LT(player.LastFrameSeconds(), 1.0);
}

TEST(VideoPlayerTest, DamagedFilesEndWithTheErrorEventAndALogLine) {
    const std::vector<char> clip = ReadAll(AdClip());
    // Makes sure that the cut at byte 100 and the 64 garbled bytes from the middle on lie inside
    // the clip.
    ASSERT_GT(clip.size(), 4096u);
    struct Case {
        const char* name;
        std::vector<char> bytes;
    };
    std::vector<char> corrupted = clip;
    // XOR with a constant other than zero changes each of the 64 bytes, whatever it held.
    for (size_t i = clip.size() / 2; i < clip.size() / 2 + 64; ++i)
        corrupted[i] = static_cast<char>(corrupted[i] ^ 0x5A);
    const std::vector<Case> cases = {
        {"truncated in the middle",
         std::vector<char>(clip.begin(), clip.begin() + static_cast<long>(clip.size() / 2))},
        {"truncated in the headers", std::vector<char>(clip.begin(), clip.begin() + 100)},
        {"corrupted in the middle", corrupted},
        {"no clip at all", std::vector<char>(2000, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        // Declared before the player and so destroyed after it: the file is removed once the
        // player is gone.
        ClipFile file(c.bytes);
        VideoPlayer player;
        const auto events = PlayThrough(player, file.Path(), 6.0);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back(), VideoEvent::Error);
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "VideoPlayer: "));
    }
}
