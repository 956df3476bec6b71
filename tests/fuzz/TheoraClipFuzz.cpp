// Theora/Ogg clips as downloaded or shipped: any bytes open as a clip or are refused with a
// reason, and an opened clip gives pictures of its own size and its sound until it ends
// or fails with a reason, never a crash. Every complete Ogg page of the input gets its
// checksum set before the decoder sees it: a mutated page would otherwise be dropped by
// the page reader, and the codecs' headers and packets behind it would never be reached.
#include <ogg/ogg.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "FuzzTarget.h"
#include "ScratchFolder.h"
#include "platform/video/TheoraDecoder.h"

namespace {

// Enough pictures to reach the packets behind the headers, few enough for a fast run.
constexpr int kPictures = 12;

void SetPageChecksums(std::vector<unsigned char>& bytes) {
    constexpr size_t kHeader = 27;
    for (size_t at = 0; at + kHeader <= bytes.size(); ++at) {
        if (std::memcmp(&bytes[at], "OggS", 4) != 0) continue;
        const size_t segments = bytes[at + 26];
        if (at + kHeader + segments > bytes.size()) break;
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i) body += bytes[at + kHeader + i];
        const size_t headerLength = kHeader + segments;
        if (at + headerLength + body > bytes.size()) break;
        ogg_page page{&bytes[at], static_cast<long>(headerLength), &bytes[at + headerLength],
                      static_cast<long>(body)};
        ogg_page_checksum_set(&page);
        at += headerLength + body - 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using fuzzing::Require;
    using platform::video::DecodeResult;
    fuzzing::QuietLog();
    const std::filesystem::path file = fuzzing::ScratchFolder() / "clip.ogv";
    std::vector<unsigned char> bytes(data, data + size);
    SetPageChecksums(bytes);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    platform::video::TheoraDecoder decoder;
    if (!decoder.Open(file)) {
        Require(!decoder.Error().empty(), "a refused clip says why");
        return 0;
    }
    Require(decoder.Width() > 0 && decoder.Height() > 0 && decoder.FramesPerSecond() > 0.0,
            "an opened clip has a picture size and rate");
    std::vector<uint8_t> rgba;
    std::vector<float> samples;
    for (int i = 0; i < kPictures; ++i) {
        double seconds = 0.0;
        const DecodeResult result = decoder.Next(rgba, seconds);
        if (result == DecodeResult::Error) {
            Require(!decoder.Error().empty(), "a failing clip says why");
            break;
        }
        if (result == DecodeResult::EndOfClip) break;
        Require(rgba.size() == static_cast<size_t>(decoder.Width()) * decoder.Height() * 4,
                "a picture has the clip's size");
        if (!decoder.ReadAudio(samples)) {
            Require(!decoder.Error().empty(), "a failing sound track says why");
            break;
        }
        if (decoder.AudioChannels() > 0) {
            Require(samples.size() % static_cast<size_t>(decoder.AudioChannels()) == 0,
                    "sound comes in whole frames");
        }
    }
    return 0;
}
