/*
 * Computes the tick's samples on demand and feeds them through libvorbis into one Ogg stream. The
 * calls have an order: first header page, other header pages, WriteUntil with rising times, then
 * Finish once. m_written counts the samples already given to the encoder, so each WriteUntil goes
 * on where the last one stopped, and Drain turns what the encoder has ready into packets and
 * pages.
 */
#include "tools/ad_clip_generator/TickTrack.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/ad_clip_generator/OggPages.h"

namespace {

constexpr double kTickSeconds = 0.08;
constexpr double kTickPitch = 880.0;
constexpr double kTickLoudness = 0.35;
constexpr int kChunk = 1024;

}  // namespace

TickTrack::TickTrack(int seconds) : m_total(static_cast<int64_t>(seconds) * kFrequency) {
    vorbis_info_init(&m_info);
    vorbis_comment_init(&m_comment);
    // The serial number tells this stream's pages from the picture stream's in the same file, so
    // it must differ from the one main uses.
    ogg_stream_init(&m_stream, 0x5653);
    // Leaving here means m_dsp and m_block were not set up, which is why the destructor clears
    // them only when m_ready is set.
    if (vorbis_encode_init_vbr(&m_info, 1, kFrequency, 0.1f) != 0) return;
    vorbis_analysis_init(&m_dsp, &m_info);
    vorbis_block_init(&m_dsp, &m_block);
    vorbis_analysis_headerout(&m_dsp, &m_comment, &m_headers[0], &m_headers[1], &m_headers[2]);
    m_ready = true;
}

// Clears in the reverse order of set-up, because the block refers to the encoder state and that
// state refers to m_info.
TickTrack::~TickTrack() {
    if (m_ready) {
        vorbis_block_clear(&m_block);
        vorbis_dsp_clear(&m_dsp);
    }
    ogg_stream_clear(&m_stream);
    vorbis_comment_clear(&m_comment);
    vorbis_info_clear(&m_info);
}

// A short sine with a quick fade in and an exponential fade out at each whole second.
float TickTrack::Sample(int64_t index) const {
    // The position restarts each second, so the sine starts from zero every time; 0.08 s of 44100
    // Hz leaves about 3528 samples that sound.
    const double t = static_cast<double>(index % kFrequency) / kFrequency;
    if (t >= kTickSeconds) return 0.0f;
    // At the cut-off the decay is down to exp(-4), under 2%, so the tick ends without a click.
    const double envelope = std::min(t / 0.004, 1.0) * std::exp(-t / 0.02);
    return static_cast<float>(kTickLoudness * envelope * std::sin(2.0 * std::numbers::pi * kTickPitch * t));
}

bool TickTrack::WriteFirstHeaderPage(std::FILE* out) {
    if (!m_ready) return false;
    ogg_stream_packetin(&m_stream, &m_headers[0]);
    return WritePages(m_stream, out, true);
}

bool TickTrack::WriteOtherHeaderPages(std::FILE* out) {
    if (!m_ready) return false;
    ogg_stream_packetin(&m_stream, &m_headers[1]);
    ogg_stream_packetin(&m_stream, &m_headers[2]);
    return WritePages(m_stream, out, true);
}

bool TickTrack::Drain(std::FILE* out) {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&m_dsp, &m_block) == 1) {
        vorbis_analysis(&m_block, nullptr);
        vorbis_bitrate_addblock(&m_block);
        while (vorbis_bitrate_flushpacket(&m_dsp, &packet) == 1) ogg_stream_packetin(&m_stream, &packet);
    }
    return WritePages(m_stream, out, true);
}

bool TickTrack::WriteUntil(double seconds, std::FILE* out) {
    if (!m_ready || m_finished) return false;
    // The target is worked out from the absolute time, so rounding does not add up over the
    // frames. At 30 frames a second each call adds 1470 samples, sent as 1024 and 446.
    const int64_t until = std::min(m_total, static_cast<int64_t>(std::llround(seconds * kFrequency)));
    while (m_written < until) {
        const int count = static_cast<int>(std::min<int64_t>(kChunk, until - m_written));
        float** buffer = vorbis_analysis_buffer(&m_dsp, count);
        for (int i = 0; i < count; ++i) buffer[0][i] = Sample(m_written + i);
        vorbis_analysis_wrote(&m_dsp, count);
        m_written += count;
    }
    return Drain(out);
}

bool TickTrack::Finish(std::FILE* out) {
    if (!WriteUntil(static_cast<double>(m_total) / kFrequency, out)) return false;
    // Zero samples tell libvorbis that the sound has ended, so the last packet carries the
    // end-of-stream mark. No samples may follow, hence m_finished.
    vorbis_analysis_wrote(&m_dsp, 0);
    m_finished = true;
    return Drain(out);
}
