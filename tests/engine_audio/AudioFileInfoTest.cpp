// Sound file headers: channels, rate and length from WAV and Ogg Vorbis files, and the
// reasons bad files are refused.
#include <gtest/gtest.h>

#include "engine/audio/AudioFileInfo.h"
#include "tests/engine_audio/AudioTestFiles.h"

namespace engine::testing {
namespace {

// Feeds sound files built in memory to the WAV and Ogg readers and compares the shape and length
// they report. Both readers return an empty result and fill in a reason when a file is refused;
// the WAV reader can also succeed with a warning when the data is shorter than its header says.
// Samples are counted per channel, so 12000 stereo frames at 8000 a second are 12000 samples and
// 1.5 s, not twice that. The helpers that build the bytes set the defaults the expected numbers
// rest on, such as 11025 frames in 0.5 s for an empty shape.
TEST(WavInfo, ReadsShapeAndLengthOfEverySupportedLayout) {
    const struct {
        const char* claim;
        WavShape shape;
        int64_t samples;
        float seconds;
    } rows[] = {
        {"16-bit mono", {}, 11025, 0.5f},
        {"8-bit stereo", {.channels = 2, .frequency = 8000, .bits = 8, .frames = 12000}, 12000, 1.5f},
        {"24-bit", {.frequency = 48000, .bits = 24, .frames = 4800}, 4800, 0.1f},
        {"32-bit float",
         {.format = 3, .channels = 2, .frequency = 44100, .bits = 32, .frames = 44100},
         44100,
         1.0f},
        {"an odd chunk before the data", {.listChunkFirst = true}, 11025, 0.5f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.claim);
        std::string reason;
        std::string warning;
        const auto info = ReadWavInfo(MakeWav(row.shape), reason, warning);
        ASSERT_TRUE(info.has_value()) << reason;
        EXPECT_EQ(info->channels, row.shape.channels);
        EXPECT_EQ(info->frequency, static_cast<int>(row.shape.frequency));
        EXPECT_EQ(info->samples, row.samples);
        EXPECT_FLOAT_EQ(info->LengthSeconds(), row.seconds);
        EXPECT_TRUE(warning.empty());
    }
}

TEST(WavInfo, ACutDataChunkCountsWhatIsThereAndSaysSo) {
    std::string reason;
    std::string warning;
    // The header still claims 100 frames of 2 bytes. An odd number of bytes is cut, so 179 remain:
    // 89 frames and a single byte that must not count as a frame.
    const auto info = ReadWavInfo(MakeWav({.frames = 100, .cutDataBytes = 21}), reason, warning);
    // A shortened file is still usable, so the result is present and only the warning tells of the
    // cut.
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->samples, 89) << "(200 - 21) bytes hold 89 whole frames";
    EXPECT_NE(warning.find("claims 200 bytes"), std::string::npos);
}

TEST(WavInfo, BadFilesAreRefusedWithAReason) {
    Bytes noData = MakeWav({});
    // That is 12 bytes of RIFF header and 24 of format chunk, so the file ends exactly where the
    // next chunk would begin.
    noData.resize(36);  // RIFF header and format chunk only
    Bytes dataFirst;
    PutTag(dataFirst, "RIFF");
    // The RIFF size counts what follows it: 4 bytes of WAVE and 8 of the empty data chunk's
    // header.
    Put32(dataFirst, 12);
    PutTag(dataFirst, "WAVE");
    PutTag(dataFirst, "data");
    Put32(dataFirst, 0);
    Bytes cutFormat = MakeWav({});
    // Ends 4 bytes into the body of the format chunk, after 12 bytes of RIFF header and 8 of chunk
    // header.
    cutFormat.resize(24);
    const struct {
        const char* claim;
        Bytes bytes;
        const char* reason;
    } rows[] = {
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}, "not a RIFF/WAVE"},
        {"no data chunk", noData, "no data chunk"},
        {"data first", dataFirst, "before the format chunk"},
        {"format cut short", cutFormat, "cut short"},
        {"compressed samples", MakeWav({.format = 2, .bits = 4}), "unsupported sample format 2"},
        {"no channels", MakeWav({.channels = 0}), "inconsistent format"},
    };
    // The row without channels matters for the arithmetic: a frame would then hold 0 bytes and no
    // frame count could be worked out.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.claim);
        std::string reason;
        std::string warning;
        EXPECT_FALSE(ReadWavInfo(row.bytes, reason, warning).has_value());
        EXPECT_NE(reason.find(row.reason), std::string::npos) << reason;
    }
}

TEST(OggInfo, LengthComesFromTheLastPageOfTheStream) {
    std::string reason;
    // Each Ogg page carries the stream position reached at its end, so the last one gives the
    // total: 88200 samples at 44100 a second are 2 s.
    const auto info = ReadOggInfo(MakeOgg(2, 44100, 88200), reason);
    ASSERT_TRUE(info.has_value()) << reason;
    EXPECT_EQ(info->format, AudioFileFormat::OggVorbis);
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->frequency, 44100);
    EXPECT_EQ(info->samples, 88200);
    EXPECT_FLOAT_EQ(info->LengthSeconds(), 2.0f);
}

TEST(OggInfo, ACutLastPageFallsBackToThePageBefore) {
    Bytes bytes = MakeOgg(1, 22050, 22050);
    // Cutting 10 bytes leaves the last page incomplete, so its position may not be used.
    bytes.resize(bytes.size() - 10);
    std::string reason;
    const auto info = ReadOggInfo(bytes, reason);
    ASSERT_TRUE(info.has_value());
    // Half of the 22050 samples, the position on the page before the cut one; the file is
    // shortened, not refused.
    EXPECT_EQ(info->samples, 11025);
}

TEST(OggInfo, OtherStreamsAndOtherFilesAreRefused) {
    Bytes opus;
    // A complete page whose content starts with OpusHead gets past the check for Ogg and must be
    // refused by the check for Vorbis.
    AppendOggPage(opus, 0, 1, Bytes{'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 2, 0, 0, 0x80, 0xBB, 0,
                                    0,   0,   0,   0,   0,   0,   0,   0,   0, 0, 0, 0, 0,    0,    0});
    const struct {
        const char* claim;
        Bytes bytes;
        const char* reason;
    } rows[] = {
        {"a WAV file", MakeWav({}), "not an Ogg file"},
        {"an Opus stream", opus, "not Vorbis"},
        {"too short", Bytes{'O', 'g', 'g', 'S'}, "no complete Ogg page"},
    };
    // The shortest row has the right first four bytes but no room for a page header, so matching
    // the mark alone is not enough.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.claim);
        std::string reason;
        EXPECT_FALSE(ReadOggInfo(row.bytes, reason).has_value());
        EXPECT_NE(reason.find(row.reason), std::string::npos) << reason;
    }
}

}  // namespace
}  // namespace engine::testing
