// The pushed samples of a streamed sound and the read point that follows its clock.
#include "engine/audio/AudioStream.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Holds a sliding window of pushed sound, with frames numbered from the stream's first sample.
// Push appends at the end, SetPosition moves the clock and trims the front, and Read fetches by
// frame number from its own read point. Channels and frequency are raised to at least 1 because
// later code divides by them.
AudioStream::AudioStream(std::string name, int channels, int frequency)
    : m_name(std::move(name)), m_channels(std::max(channels, 1)), m_frequency(std::max(frequency, 1)) {}

void AudioStream::Push(std::span<const float> interleaved) {
    // An incomplete last frame is left out, as it would shift the channels of all later samples: 7
    // floats in stereo append 6.
    const size_t whole = interleaved.size() - interleaved.size() % static_cast<size_t>(m_channels);
    std::lock_guard guard(m_lock);
    m_samples.insert(m_samples.end(), interleaved.begin(),
                     interleaved.begin() + static_cast<ptrdiff_t>(whole));
}

void AudioStream::SetPosition(double seconds) {
    std::lock_guard guard(m_lock);
    m_position = std::max(seconds, 0.0);
    m_clockFrame = std::llround(m_position * m_frequency);
    // One second behind the clock is kept for a device that reads late.
    DropBefore(m_clockFrame - m_frequency);
}

void AudioStream::DropBefore(int64_t frame) {
    if (frame <= m_firstFrame) return;
    const int64_t held = static_cast<int64_t>(m_samples.size()) / m_channels;
    // Dropping no more than is held keeps m_firstFrame right for the next push when the clock has
    // run past the buffer.
    const int64_t drop = std::min(frame - m_firstFrame, held);
    m_samples.erase(m_samples.begin(), m_samples.begin() + static_cast<ptrdiff_t>(drop * m_channels));
    m_firstFrame += drop;
}

void AudioStream::Read(std::span<float> out) {
    std::lock_guard guard(m_lock);
    // Small drift is left alone so that reading stays continuous; at 48000 Hz the read point jumps
    // only when more than 4800 frames off.
    if (std::llabs(m_readFrame - m_clockFrame) > MaxDriftFrames()) m_readFrame = m_clockFrame;
    const int64_t frames = static_cast<int64_t>(out.size()) / m_channels;
    const int64_t held = static_cast<int64_t>(m_samples.size()) / m_channels;
    for (int64_t i = 0; i < frames; ++i, ++m_readFrame) {
        const int64_t index = m_readFrame - m_firstFrame;
        for (int c = 0; c < m_channels; ++c) {
            out[static_cast<size_t>(i * m_channels + c)] =
                index >= 0 && index < held ? m_samples[static_cast<size_t>(index * m_channels + c)] : 0.0f;
        }
    }
}

double AudioStream::PushedSeconds() const {
    std::lock_guard guard(m_lock);
    // Dropped frames count too: 48000 dropped and 24000 held at 48000 Hz make 1.5 seconds.
    return static_cast<double>(m_firstFrame + static_cast<int64_t>(m_samples.size()) / m_channels) /
           m_frequency;
}

double AudioStream::Position() const {
    std::lock_guard guard(m_lock);
    return m_position;
}

}  // namespace engine
