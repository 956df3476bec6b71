// The ad clip's Vorbis track: decoded beside the pictures, streamed to the audio layer on
// the player's clock, paused, stopped and looped with the pictures; a damaged track ends
// with the error event, and a clip without one plays silently.
#include <gtest/gtest.h>
#include <ogg/ogg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/audio/AudioStream.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Log.h"
#include "platform/video/TheoraDecoder.h"
#include "platform/video/VideoPlayer.h"
#include "tests/platform/VideoClipFiles.h"

using platform::video::DecodeResult;
using platform::video::TheoraDecoder;
using platform::video::VideoEvent;
using platform::video::VideoPlayer;

namespace {

// An Ogg page inside a file's bytes.
struct PageSpan {
    size_t offset = 0;
    size_t headerLength = 0;
    size_t bodyLength = 0;
    // One past the page's last byte, which is where the next page begins.
    [[nodiscard]] size_t End() const { return offset + headerLength + bodyLength; }
};

std::vector<PageSpan> Pages(const std::vector<char>& bytes) {
    std::vector<PageSpan> pages;
    size_t at = 0;
    // An Ogg page header has 27 fixed bytes, the last of which counts the entries of the segment
    // table behind them. The walk ends where fewer than 27 bytes are left or no "OggS" stands.
    while (at + 27 <= bytes.size() && std::memcmp(&bytes[at], "OggS", 4) == 0) {
        const auto segments = static_cast<uint8_t>(bytes[at + 26]);
        PageSpan page{at, 27u + segments, 0};
        // The body length is the sum of the table's entries: 255, 255 and 10 make 520 bytes. The
        // cast is needed because char may be signed, and 255 would then count as -1.
        for (size_t i = 0; i < segments; ++i) page.bodyLength += static_cast<uint8_t>(bytes[at + 27 + i]);
        pages.push_back(page);
        at = page.End();
    }
    return pages;
}

uint32_t Serial(const std::vector<char>& bytes, const PageSpan& page) {
    uint32_t serial = 0;
    // The serial number takes 4 bytes from byte 14 of the header. memcpy copes with any alignment,
    // and as the numbers are just compared with each other, the machine's byte order does not
    // matter.
    std::memcpy(&serial, &bytes[page.offset + 14], 4);
    return serial;
}

const char* Body(const std::vector<char>& bytes, const PageSpan& page) {
    return &bytes[page.offset + page.headerLength];
}

// The serial number of the clip's sound stream (its first page opens with the Vorbis id).
uint32_t SoundSerial(const std::vector<char>& bytes) {
    for (const PageSpan& page : Pages(bytes))
        if (page.bodyLength >= 7 && std::memcmp(Body(bytes, page), "\x01vorbis", 7) == 0)
            return Serial(bytes, page);
    // ADD_FAILURE marks the test as failed but does not end it, so the caller carries on with 0.
    ADD_FAILURE() << "the clip has no Vorbis stream";
    return 0;
}

// Has to follow any change inside a page: libogg drops a page whose checksum does not fit, and the
// damage would never reach the Vorbis decoder. The ogg_page only points into the vector, so the
// new sum lands directly in the file's bytes.
void RewriteChecksum(std::vector<char>& bytes, const PageSpan& page) {
    ogg_page view;
    view.header = reinterpret_cast<unsigned char*>(&bytes[page.offset]);
    view.header_len = static_cast<long>(page.headerLength);
    view.body = reinterpret_cast<unsigned char*>(&bytes[page.offset + page.headerLength]);
    view.body_len = static_cast<long>(page.bodyLength);
    ogg_page_checksum_set(&view);
}

// Largest absolute sample between two times in seconds. Time multiplied by frequency is used as
// the index, which holds for one channel only. The end is held to the track's length, so a window
// behind it gives 0.
double Loudest(const std::vector<float>& samples, double from, double to, int frequency) {
    const auto first = static_cast<size_t>(std::max(0.0, from) * frequency);
    const auto last = std::min(samples.size(), static_cast<size_t>(to * frequency));
    float peak = 0.0f;
    for (size_t i = first; i < last; ++i) peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

// A player whose sound goes to the silent device of its own audio system.
class VideoSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The player's sound has to reach this fixture's audio system, or the checks would look at
        // a device that receives nothing.
        ASSERT_EQ(engine::AudioSystem::Find(), &m_audio);
        m_player.SetListener([this](VideoEvent event) { m_events.push_back(event); });
    }

    engine::SilentAudioDevice& Device() { return *m_audio.GetDeviceAs<engine::SilentAudioDevice>(); }
    // The caller shares ownership of the stream and can still read its position and length after
    // the player has let go of the voice.
    [[nodiscard]] std::shared_ptr<const engine::AudioStream> Sound() {
        return Device().StreamOf(m_player.AudioVoice());
    }

    // Steps the stepped clock on to `until`, letting the worker get ahead before each step.
    void RunTo(double until) {
        // m_now lasts between calls, so a second RunTo goes on where the first ended, and
        // afterwards it stands one step past the last Update. The 1e-9 keeps the step that should
        // land on the target from being lost to rounding in the summed sixtieths.
        for (; m_now <= until + 1e-9 && m_player.IsPlaying(); m_now += 1.0 / 60.0) {
            ASSERT_TRUE(m_player.WaitUntilDecodedAhead(std::chrono::seconds(60)));
            m_player.Update(m_now);
        }
    }

    // Declared before the player so that it is destroyed after it: the audio system is still there
    // when the player goes.
    engine::AudioSystem m_audio{std::make_unique<engine::SilentAudioDevice>()};
    VideoPlayer m_player;
    std::vector<VideoEvent> m_events;
    double m_now = 0.0;
};

}  // namespace

TEST(TheoraDecoderSoundTest, TheGeneratedClipsTrackHoldsATickAtEverySecond) {
    TheoraDecoder decoder;
    ASSERT_TRUE(decoder.Open(AdClip())) << decoder.Error();
    ASSERT_EQ(decoder.AudioChannels(), 1);
    const int frequency = decoder.AudioFrequency();
    ASSERT_GT(frequency, 0);
    std::vector<uint8_t> rgba;
    std::vector<float> track, chunk;
    double seconds = 0.0;
    DecodeResult result;
    // The sound is read once more after the call that reported the end, so samples decoded on the
    // way there are not lost.
    do {
        result = decoder.Next(rgba, seconds);
        ASSERT_TRUE(decoder.ReadAudio(chunk)) << decoder.Error();
        track.insert(track.end(), chunk.begin(), chunk.end());
    } while (result == DecodeResult::Frame);
    EXPECT_EQ(result, DecodeResult::EndOfClip);
    // With one channel, samples divided by frequency give seconds; 150 pictures at 30 a second
    // last the same 5 s.
    EXPECT_NEAR(static_cast<double>(track.size()) / frequency, 5.0, 0.05);
    for (int second = 0; second < 5; ++second) {
        SCOPED_TRACE(second);
        // The tick has to sound within 0.08 s of the full second. The quiet window starts at 0.3
        // to let it die away and stops at 0.9, clear of the next one.
        EXPECT_GT(Loudest(track, second, second + 0.08, frequency), 0.1);
        EXPECT_LT(Loudest(track, second + 0.3, second + 0.9, frequency), 0.02);
    }
}

TEST_F(VideoSoundTest, TheTrackStreamsAheadOfTheClockAndStopsAtTheEnd) {
    m_player.Play(AdClip(), 0.0);
    RunTo(2.5);
    ASSERT_NE(m_player.AudioVoice(), 0);
    EXPECT_TRUE(Device().IsVoiceSounding(m_player.AudioVoice()));
    EXPECT_EQ(Device().CountStarts("reward_ad"), 1);
    const auto sound = Sound();
    ASSERT_NE(sound, nullptr);
    // The sound may differ from the clock by one step of 1/60 s.
    EXPECT_NEAR(sound->Position(), 2.5, 1.0 / 60.0);
    EXPECT_GT(sound->PushedSeconds(), sound->Position());
    // Ahead by the ring of pictures and the pages between them, not the whole track.
    EXPECT_LT(sound->PushedSeconds(), sound->Position() + 2.0);
    RunTo(6.0);
    EXPECT_EQ(m_events, (std::vector<VideoEvent>{VideoEvent::Play, VideoEvent::End}));
    EXPECT_NEAR(sound->PushedSeconds(), 5.0, 0.05);
    EXPECT_EQ(m_player.AudioVoice(), 0);
    EXPECT_EQ(Device().Commands().back().type, engine::AudioCommandType::Stop);
}

TEST_F(VideoSoundTest, PauseHoldsTheSoundAndStopEndsIt) {
    m_player.Play(AdClip(), 0.0);
    RunTo(1.0);
    // Kept in a variable because AudioVoice gives 0 after Stop, and the device is still asked
    // about this voice then.
    const int voice = m_player.AudioVoice();
    ASSERT_NE(voice, 0);
    const auto sound = Sound();
    m_player.Pause(m_now);
    EXPECT_FALSE(Device().IsVoiceSounding(voice));
    m_player.Update(m_now + 2.0);
    const double held = sound->Position();
    // The Update above went past RunTo, so the fixture's clock is moved by the same two seconds.
    // Otherwise Play would be given a time that lies before that Update.
    m_now += 2.0;
    m_player.Play(AdClip(), m_now);
    EXPECT_TRUE(Device().IsVoiceSounding(voice));
    RunTo(m_now + 0.5);
    EXPECT_NEAR(sound->Position(), held + 0.5, 1.0 / 30.0);
    m_player.Stop();
    EXPECT_FALSE(Device().IsVoiceSounding(voice));
    EXPECT_EQ(Device().StreamOf(voice), nullptr);
    EXPECT_EQ(m_player.AudioVoice(), 0);
}

TEST_F(VideoSoundTest, ALoopingClipKeepsOneVoiceWithTheTrackPushedAgain) {
    m_player.SetLooping(true);
    m_player.Play(AdClip(), 0.0);
    RunTo(6.0);
    EXPECT_EQ(std::count(m_events.begin(), m_events.end(), VideoEvent::Loop), 1);
    EXPECT_EQ(Device().CountStarts("reward_ad"), 1);
    const auto sound = Sound();
    ASSERT_NE(sound, nullptr);
    // The position counts on across the loop: after 6 s it is 6.0 and not 1.0, because the same
    // voice goes on and the second pass of the track is pushed behind the first.
    EXPECT_NEAR(sound->Position(), 6.0, 1.0 / 30.0);
    EXPECT_GT(sound->PushedSeconds(), 6.0);
    m_player.Stop();
}

TEST_F(VideoSoundTest, AClipWithoutATrackPlaysSilently) {
    const std::vector<char> clip = ReadAll(AdClip());
    const uint32_t sound = SoundSerial(clip);
    std::vector<char> pictures;
    // Pages are copied whole, so their checksums still fit. Ogg numbers the pages of each stream
    // separately, so taking out the sound leaves no gap in the pictures' numbering.
    for (const PageSpan& page : Pages(clip))
        if (Serial(clip, page) != sound)
            pictures.insert(pictures.end(), clip.begin() + static_cast<long>(page.offset),
                            clip.begin() + static_cast<long>(page.End()));
    ClipFile file(pictures);
    m_player.Play(file.Path(), 0.0);
    RunTo(6.0);
    EXPECT_EQ(m_events, (std::vector<VideoEvent>{VideoEvent::Play, VideoEvent::End}));
    EXPECT_EQ(m_player.FramesShown(), 150);
    // No command at all means that no voice was started, as opposed to one that plays silence.
    EXPECT_TRUE(Device().Commands().empty());
}

TEST_F(VideoSoundTest, ADamagedVorbisHeaderEndsWithTheErrorEventAndALogLine) {
    const std::vector<char> clip = ReadAll(AdClip());
    const uint32_t sound = SoundSerial(clip);
    std::vector<PageSpan> soundPages;
    for (const PageSpan& page : Pages(clip))
        if (Serial(clip, page) == sound) soundPages.push_back(page);
    // The cases pick pages 0 and 1 of the sound: the identification header has the first page to
    // itself, and the other headers begin on the second.
    ASSERT_GE(soundPages.size(), 2u);
    struct Case {
        const char* name;
        size_t page;  // among the sound's pages
        std::function<void(char* body, size_t length)> damage;
    };
    // The identification header opens with a type byte and "vorbis", 7 bytes in all. The 4-byte
    // version follows from byte 7 and the channel count is byte 11.
    const std::vector<Case> cases = {
        {"identification with no channels", 0, [](char* body, size_t) { body[11] = 0; }},
        {"identification of another version", 0, [](char* body, size_t) { body[7] = 9; }},
        {"setup header garbled", 1,
         [](char* body, size_t length) {
             // Starts halfway because the comment header comes before the setup header, so the
             // front of the page stays as it was.
             for (size_t i = length / 2; i < length; ++i) body[i] = static_cast<char>(body[i] ^ 0x5A);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<char> damaged = clip;
        const PageSpan& page = soundPages[c.page];
        c.damage(&damaged[page.offset + page.headerLength], page.bodyLength);
        RewriteChecksum(damaged, page);
        ClipFile file(damaged);
        engine::LogCapture log;
        // A player for each case instead of the fixture's, so that nothing from the failure before
        // carries over.
        VideoPlayer player;
        std::vector<VideoEvent> events;
        player.SetListener([&](VideoEvent event) { events.push_back(event); });
        player.Play(file.Path(), 0.0);
        // One second of steps is enough, because damaged headers have to show before playback gets
        // going.
        for (int frame = 0; frame < 60 && player.IsPlaying(); ++frame) {
            ASSERT_TRUE(player.WaitUntilDecodedAhead(std::chrono::seconds(60)));
            player.Update(frame / 60.0);
        }
        EXPECT_EQ(events, (std::vector<VideoEvent>{VideoEvent::Play, VideoEvent::Error}));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Vorbis headers are damaged"));
        EXPECT_EQ(player.AudioVoice(), 0);
    }
}
