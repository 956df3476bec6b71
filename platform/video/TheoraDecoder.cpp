/*
 * Turns Ogg pages into RGBA pictures and float sound. Open reads the headers and must succeed
 * before Next gives pictures; Next pulls file pages as it needs them, and ReadPage sorts each into
 * the picture or the sound stream. ReadAudio never touches the file: it decodes the sound packets
 * that those reads left queued. The first error is kept in m_error, and from then on both Next and
 * ReadAudio refuse to work.
 */
#include "platform/video/TheoraDecoder.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <cstring>

namespace platform::video {

struct TheoraDecoder::Codec {
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    bool streamOpen = false;
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;

    // The sound track, when the clip has one.
    ogg_stream_state audioStream{};
    bool audioOpen = false;
    vorbis_info audioInfo{};
    vorbis_comment audioComment{};
    // Header packets accepted so far; Vorbis has three, and the synthesis state needs them all.
    int audioHeaders = 0;
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    // Set once `dsp` and `block` are both initialised; the destructor clears them only then.
    bool audioReady = false;

    bool Accept(ogg_page& page, bool& sawEndOfStream);

    Codec() {
        ogg_sync_init(&sync);
        th_info_init(&info);
        th_comment_init(&comment);
        vorbis_info_init(&audioInfo);
        vorbis_comment_init(&audioComment);
    }
    // Dependent states go first: the block belongs to `dsp`, and `dsp` refers to `audioInfo`, so
    // both are cleared before it.
    ~Codec() {
        if (audioReady) {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&audioComment);
        vorbis_info_clear(&audioInfo);
        if (audioOpen) ogg_stream_clear(&audioStream);
        if (decoder != nullptr) th_decode_free(decoder);
        if (setup != nullptr) th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        if (streamOpen) ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }
};

namespace {

constexpr long kReadChunk = 16L * 1024;
constexpr ogg_uint32_t kMaxFrameSide = 4096;

// Studio-range input can leave the byte range: luma 255 without colour gives (298 * 239 + 128) >>
// 8 = 278, which becomes 255.
uint8_t Clamp(int value) {
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

// A stream's first page holds only its identification header, which names the codec.
bool StartsVorbisStream(const ogg_page& page) {
    static constexpr char kVorbisId[] = "\x01vorbis";
    // Seven bytes are compared: the packet type 1 and the six letters, without the literal's
    // closing zero.
    return ogg_page_bos(&page) != 0 && page.body_len >= 7 && std::memcmp(page.body, kVorbisId, 7) == 0;
}

}  // namespace

// Hands a page to the Theora or the Vorbis stream; false for a page of any other stream.
bool TheoraDecoder::Codec::Accept(ogg_page& page, bool& sawEndOfStream) {
    Codec& codec = *this;
    if (!codec.streamOpen) {
        // A page that starts no stream cannot open one, so pages before the first stream start are
        // skipped.
        if (ogg_page_bos(&page) == 0) return false;
        // The first stream to start is taken as the picture whatever its codec; Open finds out
        // whether it is Theora when it parses the header.
        ogg_stream_init(&codec.stream, ogg_page_serialno(&page));
        codec.streamOpen = true;
    } else if (!codec.audioOpen && StartsVorbisStream(page)) {
        ogg_stream_init(&codec.audioStream, ogg_page_serialno(&page));
        codec.audioOpen = true;
    }
    if (ogg_page_serialno(&page) == codec.stream.serialno) {
        // Only the picture stream's last page counts as the end of the clip; a sound track may end
        // earlier or later.
        if (ogg_page_eos(&page) != 0) sawEndOfStream = true;
        // The stream copies the page's data, so the page may become invalid at the next read from
        // `sync`.
        ogg_stream_pagein(&codec.stream, &page);
        return true;
    }
    if (codec.audioOpen && ogg_page_serialno(&page) == codec.audioStream.serialno) {
        ogg_stream_pagein(&codec.audioStream, &page);
        return true;
    }
    return false;
}

TheoraDecoder::TheoraDecoder() : m_codec(std::make_unique<Codec>()) {}

TheoraDecoder::~TheoraDecoder() {
    if (m_file != nullptr) std::fclose(m_file);
}

bool TheoraDecoder::Fail(std::string error) {
    // The first message wins, so a caller's general text does not hide the precise cause reported
    // by ReadPage. Returning false lets callers fail in one statement.
    if (m_error.empty()) m_error = std::move(error);
    return false;
}

// One page of the picture or sound stream into its stream state; false at the file's end
// or when the bytes between pages are not a page (a damaged file).
bool TheoraDecoder::ReadPage() {
    Codec& codec = *m_codec;
    for (;;) {
        ogg_page page;
        // Negative means bytes had to be skipped to find a page, zero that more data is needed,
        // positive that a whole page is ready.
        const int got = ogg_sync_pageout(&codec.sync, &page);
        if (got < 0) return Fail("the file is damaged: bytes between pages are no page");
        if (got > 0) {
            if (codec.Accept(page, m_sawEndOfStream)) return true;
            continue;
        }
        char* buffer = ogg_sync_buffer(&codec.sync, kReadChunk);
        const size_t read = std::fread(buffer, 1, kReadChunk, m_file);
        // The end of the file sets no error here. Callers decide whether it came too early, and
        // tell it from damage by m_error.
        if (read == 0) return false;
        ogg_sync_wrote(&codec.sync, static_cast<long>(read));
    }
}

bool TheoraDecoder::Open(const std::filesystem::path& file) {
    m_file = std::fopen(file.c_str(), "rb");
    if (m_file == nullptr) return Fail("the file cannot be opened");
    Codec& codec = *m_codec;
    // The first stream must be Theora (the clips the tools make have it first).
    for (;;) {
        ogg_packet packet;
        // Only peeked, because the packet that ends the headers is already the first picture and
        // must stay queued.
        const int got = codec.streamOpen ? ogg_stream_packetpeek(&codec.stream, &packet) : 0;
        if (got < 0) return Fail("the file is damaged: a header page is missing");
        if (got == 0) {
            if (!ReadPage()) return Fail("the file ends inside its headers");
            continue;
        }
        // Positive means a header was taken, zero that all headers are in and this packet is
        // picture data.
        const int header = th_decode_headerin(&codec.info, &codec.comment, &codec.setup, &packet);
        if (header < 0) return Fail("the first stream is no Theora video");
        if (header == 0) break;  // the first picture packet: stays queued for Next()
        // Removes the header just parsed; without this the next peek would return it again.
        ogg_stream_packetout(&codec.stream, &packet);
    }
    // The header may claim pictures of up to a million pixels a side; the decoder would
    // reserve its frames for that before reading a single picture.
    if (codec.info.frame_width > kMaxFrameSide || codec.info.frame_height > kMaxFrameSide)
        return Fail("the clip's frames are larger than 4096 x 4096 pixels");
    codec.decoder = th_decode_alloc(&codec.info, codec.setup);
    if (codec.decoder == nullptr) return Fail("the Theora headers are incomplete");
    // Every stream starts before any picture, so a sound track is known by now.
    if (codec.audioOpen && !OpenAudio()) return false;
    // The picture size is the visible part. The coded frame is rounded up to multiples of 16, so a
    // 1080-row picture sits in 1088 coded rows.
    m_width = static_cast<int>(codec.info.pic_width);
    m_height = static_cast<int>(codec.info.pic_height);
    m_fps = codec.info.fps_denominator == 0
                ? 0.0
                : static_cast<double>(codec.info.fps_numerator) / codec.info.fps_denominator;
    // A rate of zero must be refused here, since Next divides by m_fps.
    if (m_width <= 0 || m_height <= 0 || m_fps <= 0.0) return Fail("the clip has no picture size or rate");
    return true;
}

DecodeResult TheoraDecoder::Next(std::vector<uint8_t>& rgba, double& seconds) {
    if (!m_error.empty() || m_codec->decoder == nullptr) return DecodeResult::Error;
    Codec& codec = *m_codec;
    for (;;) {
        ogg_packet packet;
        const int got = ogg_stream_packetout(&codec.stream, &packet);
        if (got < 0) {
            Fail("the file is damaged: a page is missing");
            return DecodeResult::Error;
        }
        if (got == 0) {
            // The order of the tests matters: damage comes first, then a proper end, and what
            // remains is a file cut off before the picture stream's last page.
            if (ReadPage()) continue;
            if (!m_error.empty()) return DecodeResult::Error;
            if (m_sawEndOfStream) return DecodeResult::EndOfClip;
            Fail("the file breaks off before its last page");
            return DecodeResult::Error;
        }
        ogg_int64_t granule = 0;
        const int decoded = th_decode_packetin(codec.decoder, &packet, &granule);
        // Positive results are no errors: an empty packet repeats the previous picture, which is
        // converted and returned again.
        if (decoded < 0) {
            Fail("the codec refuses a picture packet");
            return DecodeResult::Error;
        }
        // The granule position gives the picture's index counted from 0, so picture 45 at 30 per
        // second is shown at 1.5 seconds.
        seconds = static_cast<double>(th_granule_frame(codec.decoder, granule)) / m_fps;
        Convert(rgba);
        return DecodeResult::Frame;
    }
}

bool TheoraDecoder::OpenAudio() {
    Codec& codec = *m_codec;
    while (codec.audioHeaders < 3) {
        ogg_packet packet;
        const int got = ogg_stream_packetout(&codec.audioStream, &packet);
        if (got < 0) return Fail("the sound track is damaged: a header page is missing");
        if (got == 0) {
            // Picture pages met on the way are queued in their own stream by Accept, so Next loses
            // none.
            if (!ReadPage()) return Fail("the file ends inside the sound track's headers");
            continue;
        }
        if (vorbis_synthesis_headerin(&codec.audioInfo, &codec.audioComment, &packet) != 0)
            return Fail("the sound track's Vorbis headers are damaged");
        ++codec.audioHeaders;
    }
    if (vorbis_synthesis_init(&codec.dsp, &codec.audioInfo) != 0)
        return Fail("the sound track's Vorbis headers are damaged");
    vorbis_block_init(&codec.dsp, &codec.block);
    codec.audioReady = true;
    m_audioChannels = codec.audioInfo.channels;
    m_audioFrequency = static_cast<int>(codec.audioInfo.rate);
    // Tested after audioReady is set, so the destructor still releases the synthesis state on this
    // failure.
    if (m_audioChannels <= 0 || m_audioFrequency <= 0) return Fail("the sound track has no channels or rate");
    return true;
}

bool TheoraDecoder::ReadAudio(std::vector<float>& samples) {
    samples.clear();
    if (!m_error.empty()) return false;
    Codec& codec = *m_codec;
    // A clip without sound is no error: the caller gets true and no samples.
    if (!codec.audioReady) return true;
    for (;;) {
        float** channels = nullptr;
        int frames = 0;
        while ((frames = vorbis_synthesis_pcmout(&codec.dsp, &channels)) > 0) {
            const size_t start = samples.size();
            // The codec gives one array per channel, and they are interleaved here: in stereo, the
            // right sample of frame 3 lands at start + 3 * 2 + 1 = start + 7.
            samples.resize(start + static_cast<size_t>(frames) * m_audioChannels);
            for (int i = 0; i < frames; ++i)
                for (int c = 0; c < m_audioChannels; ++c)
                    samples[start + static_cast<size_t>(i) * m_audioChannels + c] = channels[c][i];
            // Marks the samples as consumed; otherwise the next call would return the same ones
            // and the loop would not end.
            vorbis_synthesis_read(&codec.dsp, frames);
        }
        ogg_packet packet;
        const int got = ogg_stream_packetout(&codec.audioStream, &packet);
        if (got < 0) return Fail("the sound track is damaged: a page is missing");
        // The queued packets are used up; the rest follows when Next has read more pages.
        if (got == 0) return true;
        if (vorbis_synthesis(&codec.block, &packet) != 0) return Fail("the codec refuses a sound packet");
        vorbis_synthesis_blockin(&codec.dsp, &codec.block);
    }
}

// BT.601 studio range to RGBA, for any of Theora's three chroma layouts.
void TheoraDecoder::Convert(std::vector<uint8_t>& rgba) const {
    const Codec& codec = *m_codec;
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(codec.decoder, planes);
    // Colour planes are halved across for 4:2:2 and 4:2:0, and halved down only for 4:2:0; 4:4:4
    // has full planes.
    const int xShift = codec.info.pixel_fmt == TH_PF_444 ? 0 : 1;
    const int yShift = codec.info.pixel_fmt == TH_PF_420 ? 1 : 0;
    const int left = static_cast<int>(codec.info.pic_x);
    const int top = static_cast<int>(codec.info.pic_y);
    rgba.resize(static_cast<size_t>(m_width) * m_height * 4);
    uint8_t* out = rgba.data();
    for (int y = 0; y < m_height; ++y) {
        // Offsets are added before the chroma shift, because the planes cover the whole coded
        // frame. With a left offset of 1, x = 1 is column 2 and uses chroma sample 1, where
        // shifting x alone would give 0.
        const int row = y + top;
        // Rows are found by stride, as a row in memory may be longer than the picture is wide.
        const uint8_t* luma = planes[0].data + static_cast<ptrdiff_t>(row) * planes[0].stride;
        const uint8_t* blue = planes[1].data + static_cast<ptrdiff_t>(row >> yShift) * planes[1].stride;
        const uint8_t* red = planes[2].data + static_cast<ptrdiff_t>(row >> yShift) * planes[2].stride;
        for (int x = 0; x < m_width; ++x) {
            const int column = x + left;
            // The factors are scaled by 256, and adding 128 before the shift rounds. Luma 126 with
            // neutral chroma 128 gives c = 298 * 110 = 32780, and (32780 + 128) >> 8 = 128 in all
            // three colours.
            const int c = 298 * (luma[column] - 16);
            const int d = blue[column >> xShift] - 128;
            const int e = red[column >> xShift] - 128;
            *out++ = Clamp((c + 409 * e + 128) >> 8);
            *out++ = Clamp((c - 100 * d - 208 * e + 128) >> 8);
            *out++ = Clamp((c + 516 * d + 128) >> 8);
            *out++ = 255;
        }
    }
}

}  // namespace platform::video
