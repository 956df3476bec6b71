// ad_clip_generator DESCRIPTION.json OUTPUT.ogv: encodes the house ad's clip as Ogg
// Theora (4:2:0; the coded frame is the picture rounded up to whole 16-pixel blocks) with
// a Vorbis track of the count-down's ticks, its pages written beside each picture's so a
// player reading the pictures has the sound that goes with them.
#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tools/ad_clip_generator/ClipPainter.h"
#include "tools/ad_clip_generator/OggPages.h"
#include "tools/ad_clip_generator/TickTrack.h"

namespace {

// at() throws when the list has fewer than three items, and the catch in main turns that into a
// message.
std::array<uint8_t, 3> ReadColor(const nlohmann::json& value) {
    return {value.at(0).get<uint8_t>(), value.at(1).get<uint8_t>(), value.at(2).get<uint8_t>()};
}

// RGB to BT.601 studio-range planes; chroma averaged over 2 x 2 pixels.
void ToPlanes(const ClipLook& look, const std::vector<uint8_t>& rgb, int frameWidth, int frameHeight,
              std::vector<uint8_t>& luma, std::vector<uint8_t>& blue, std::vector<uint8_t>& red) {
    // The coded frame can be larger than the picture; luma outside it stays at 16, which is black
    // in studio range.
    luma.assign(static_cast<size_t>(frameWidth) * frameHeight, 16);
    blue.assign(static_cast<size_t>(frameWidth / 2) * (frameHeight / 2), 128);
    red.assign(blue.size(), 128);
    std::vector<int> sumB(blue.size(), 0), sumR(blue.size(), 0);
    for (int y = 0; y < look.height; ++y) {
        for (int x = 0; x < look.width; ++x) {
            const uint8_t* p = &rgb[(static_cast<size_t>(y) * look.width + x) * 3];
            const int r = p[0], g = p[1], b = p[2];
            // The weights add up to 220, so white gives 219 + 16 = 235 and black gives 16. Rows
            // step by frameWidth here but by look.width in the RGB source, because only the planes
            // are padded.
            luma[static_cast<size_t>(y) * frameWidth + x] =
                static_cast<uint8_t>((66 * r + 129 * g + 25 * b + 128) / 256 + 16);
            // Four neighbouring pixels share one chroma cell: the pixel at x = 5, y = 3 goes to
            // column 2 of row 1.
            const size_t c = static_cast<size_t>(y / 2) * (frameWidth / 2) + x / 2;
            // Each set of chroma weights adds up to zero, so any grey gives 128, the neutral
            // value. Pure blue gives 112 + 128 = 240 here.
            sumB[c] += (-38 * r - 74 * g + 112 * b + 128) / 256 + 128;
            sumR[c] += (112 * r - 94 * g - 18 * b + 128) / 256 + 128;
        }
    }
    for (size_t i = 0; i < blue.size(); ++i) {
        blue[i] = static_cast<uint8_t>(sumB[i] / 4);
        red[i] = static_cast<uint8_t>(sumR[i] / 4);
    }
}

}  // namespace

// Reads the description, sets up both encoders, writes the headers, then alternates sound and
// picture frame by frame. Exit code 2 means wrong arguments, 1 a failure that was reported on
// stderr and 0 a finished clip.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: ad_clip_generator DESCRIPTION.json OUTPUT.ogv\n");
        return 2;
    }
    ClipLook look;
    // Every key is required: at() throws on a missing one and parse() on bad JSON, and a file that
    // cannot be opened also ends up as a parse error. One catch reports them all before any output
    // is touched.
    try {
        std::ifstream in(argv[1]);
        const auto description = nlohmann::json::parse(in);
        look.width = description.at("width");
        look.height = description.at("height");
        look.framesPerSecond = description.at("framesPerSecond");
        look.seconds = description.at("seconds");
        look.top = ReadColor(description.at("top"));
        look.bottom = ReadColor(description.at("bottom"));
        look.accent = ReadColor(description.at("accent"));
        look.digit = ReadColor(description.at("digit"));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ad_clip_generator: %s: %s\n", argv[1], error.what());
        return 1;
    }
    // Adding 15 and clearing the low four bits rounds up to a multiple of 16: 540 becomes 544,
    // while 960 stays as it is.
    const int frameWidth = (look.width + 15) & ~15;
    const int frameHeight = (look.height + 15) & ~15;

    th_info info;
    th_info_init(&info);
    info.frame_width = static_cast<ogg_uint32_t>(frameWidth);
    info.frame_height = static_cast<ogg_uint32_t>(frameHeight);
    info.pic_width = static_cast<ogg_uint32_t>(look.width);
    info.pic_height = static_cast<ogg_uint32_t>(look.height);
    // Zero offsets match ToPlanes, which puts the picture's first pixel at the start of each
    // plane.
    info.pic_x = 0;
    info.pic_y = 0;
    info.fps_numerator = static_cast<ogg_uint32_t>(look.framesPerSecond);
    info.fps_denominator = 1;
    info.aspect_numerator = 1;
    info.aspect_denominator = 1;
    info.colorspace = TH_CS_UNSPECIFIED;
    info.pixel_fmt = TH_PF_420;
    info.quality = 40;
    // Gives six bits of each granule position to the count of frames since the last keyframe.
    info.keyframe_granule_shift = 6;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    // The encoder keeps its own copy of the settings, so the info can be cleared whether or not
    // the allocation worked.
    th_info_clear(&info);
    if (encoder == nullptr) {
        std::fprintf(stderr, "ad_clip_generator: the encoder refuses the clip's format\n");
        return 1;
    }
    std::filesystem::create_directories(std::filesystem::path(argv[2]).parent_path());
    // The clip is built under a temporary name and renamed at the end, so a failed run does not
    // leave a half-written file at the output path.
    const std::string partial = std::string(argv[2]) + ".part";
    std::FILE* out = std::fopen(partial.c_str(), "wb");
    if (out == nullptr) {
        std::fprintf(stderr, "ad_clip_generator: cannot write %s\n", partial.c_str());
        return 1;
    }
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x5641);
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    // Once false, `ok` short-circuits the later writes, while the clean-up at the end still runs.
    bool ok = true;
    TickTrack ticks(look.seconds);
    // Each stream's first header alone on its own first page, all first pages before any
    // other, as Ogg requires; the other headers flushed after.
    bool first = true;
    // The encoder must hand over all its header packets before it takes a picture. The first gets
    // its own page here; the later ones only queue up and are flushed after the loop.
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
        ogg_stream_packetin(&stream, &packet);
        if (first) ok = ok && WritePages(stream, out, true) && ticks.WriteFirstHeaderPage(out);
        first = false;
    }
    ok = ok && WritePages(stream, out, true) && ticks.WriteOtherHeaderPages(out);
    th_comment_clear(&comment);

    std::vector<uint8_t> rgb, luma, blue, red;
    const int total = look.framesPerSecond * look.seconds;
    for (int frame = 0; frame < total && ok; ++frame) {
        PaintClipFrame(look, frame, rgb);
        ToPlanes(look, rgb, frameWidth, frameHeight, luma, blue, red);
        // The planes go in the order luma, blue, red. Their stride equals their width because
        // ToPlanes packs the rows without gaps.
        th_ycbcr_buffer planes;
        planes[0] = {frameWidth, frameHeight, frameWidth, luma.data()};
        planes[1] = {frameWidth / 2, frameHeight / 2, frameWidth / 2, blue.data()};
        planes[2] = {frameWidth / 2, frameHeight / 2, frameWidth / 2, red.data()};
        if (th_encode_ycbcr_in(encoder, planes) != 0) ok = false;
        // The sound up to the end of this frame is written before the frame's own packets. For
        // frame 0 at 30 frames a second that is the first 1/30 s.
        ok = ok && ticks.WriteUntil(static_cast<double>(frame + 1) / look.framesPerSecond, out);
        // The flag on the final frame lets the encoder mark its last packet as the end of the
        // stream. Without a flush, pages go out only as they fill up, which saves page headers.
        while (ok && th_encode_packetout(encoder, frame == total - 1 ? 1 : 0, &packet) > 0) {
            ogg_stream_packetin(&stream, &packet);
            ok = WritePages(stream, out, false);
        }
    }
    ok = ok && WritePages(stream, out, true) && ticks.Finish(out);
    ogg_stream_clear(&stream);
    th_encode_free(encoder);
    // fclose comes first in the expression so the file is closed even after a failure. Its result
    // counts because buffered data may only fail to reach the disk at this point.
    ok = std::fclose(out) == 0 && ok;
    ok = ok && ticks.IsReady();
    if (!ok) {
        std::fprintf(stderr, "ad_clip_generator: encoding %s failed\n", argv[2]);
        std::filesystem::remove(partial);
        return 1;
    }
    std::filesystem::rename(partial, argv[2]);
    return 0;
}
