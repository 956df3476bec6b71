// The house ad's sound: a soft tick at each second of the count-down, encoded as a mono
// Vorbis stream with libvorbisenc and written page by page beside the pictures.
#pragma once

#include <ogg/ogg.h>
#include <vorbis/codec.h>

#include <cstdint>
#include <cstdio>

class TickTrack {
public:
    static constexpr int kFrequency = 44100;

    explicit TickTrack(int seconds);
    ~TickTrack();
    TickTrack(const TickTrack&) = delete;
    TickTrack& operator=(const TickTrack&) = delete;

    // False when the encoder refused its set-up (every write then fails too).
    [[nodiscard]] bool IsReady() const { return m_ready; }
    bool WriteFirstHeaderPage(std::FILE* out);
    bool WriteOtherHeaderPages(std::FILE* out);
    // Encodes the sound up to `seconds` into the clip and writes its pages at once.
    bool WriteUntil(double seconds, std::FILE* out);
    // The rest of the track and its last page.
    bool Finish(std::FILE* out);

private:
    [[nodiscard]] float Sample(int64_t index) const;
    bool Drain(std::FILE* out);

    int64_t m_total;
    int64_t m_written = 0;
    bool m_ready = false;
    bool m_finished = false;
    vorbis_info m_info{};
    vorbis_comment m_comment{};
    vorbis_dsp_state m_dsp{};
    vorbis_block m_block{};
    ogg_stream_state m_stream{};
    ogg_packet m_headers[3]{};
};
