// Sound that arrives while it plays (a video's track): its owner pushes interleaved
// samples ahead of the clock and tells it where the clock is; the back end reads from
// there. The read point follows the owner's clock, so sound and pictures stay together
// even when the device's own rate drifts. Samples far behind the clock are dropped, so
// a long or looping stream keeps a bounded buffer. Push and SetPosition come from the
// owner's thread, Read from the device's; everything is under one lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioStream {
public:
    AudioStream(std::string name, int channels, int frequency);

    [[nodiscard]] const std::string& GetName() const { return m_name; }
    [[nodiscard]] int GetChannels() const { return m_channels; }
    [[nodiscard]] int GetFrequency() const { return m_frequency; }

    // Appends whole frames of `channels` interleaved samples (-1 to 1).
    void Push(std::span<const float> interleaved);
    // Where the owner's clock stands, in seconds from the stream's first sample.
    void SetPosition(double seconds);
    // Up to `frames` frames from the read point into `out` (interleaved); frames not yet
    // pushed, or already dropped, come as silence. Advances the read point.
    void Read(std::span<float> out);

    // Seconds of sound pushed so far, and the owner's clock.
    [[nodiscard]] double PushedSeconds() const;
    [[nodiscard]] double Position() const;

private:
    // Frames the read point may stray from the clock before it is put back on it.
    [[nodiscard]] int64_t MaxDriftFrames() const { return m_frequency / 10; }
    void DropBefore(int64_t frame);

    const std::string m_name;
    const int m_channels;
    const int m_frequency;
    mutable std::mutex m_lock;
    std::vector<float> m_samples;  // frames from m_firstFrame on
    int64_t m_firstFrame = 0;
    int64_t m_clockFrame = 0;
    int64_t m_readFrame = 0;
    double m_position = 0.0;
};

}  // namespace engine
