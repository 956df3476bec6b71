// Builds small sound files in memory for the audio tests: WAV headers with silent data
// and Ogg Vorbis page skeletons (headers and granule positions, no audio packets).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::testing {

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}
inline void Put32(Bytes& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}
inline void PutTag(Bytes& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}
inline void PutBytes(Bytes& out, const Bytes& bytes) {
    for (const uint8_t byte : bytes) out.push_back(byte);
}

struct WavShape {
    uint16_t format = 1;
    uint16_t channels = 1;
    uint32_t frequency = 22050;
    uint16_t bits = 16;
    uint32_t frames = 11025;
    bool listChunkFirst = false;  // an odd-sized chunk between the format and the data
    int cutDataBytes = 0;         // bytes of data missing at the end of the file
};

inline Bytes MakeWav(const WavShape& shape) {
    const uint32_t block = shape.channels * shape.bits / 8u;
    const uint32_t dataBytes = shape.frames * block;
    Bytes out;
    PutTag(out, "RIFF");
    Put32(out, 0);  // patched below
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, shape.format);
    Put16(out, shape.channels);
    Put32(out, shape.frequency);
    Put32(out, shape.frequency * block);
    Put16(out, block);
    Put16(out, shape.bits);
    if (shape.listChunkFirst) {
        PutTag(out, "LIST");
        Put32(out, 3);
        PutBytes(out, {'a', 'b', 'c', 0});  // three bytes and the pad byte
    }
    PutTag(out, "data");
    Put32(out, dataBytes);
    out.resize(out.size() + dataBytes - static_cast<uint32_t>(shape.cutDataBytes), 0);
    const auto riff = static_cast<uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i) out[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(riff >> (8 * i));
    return out;
}

// One Ogg page carrying `body` as a single packet.
inline void AppendOggPage(Bytes& out, int64_t granule, uint32_t serial, const Bytes& body) {
    PutTag(out, "OggS");
    out.push_back(0);  // version
    out.push_back(0);  // header type
    const auto g = static_cast<uint64_t>(granule);
    Put32(out, static_cast<uint32_t>(g));
    Put32(out, static_cast<uint32_t>(g >> 32));
    Put32(out, serial);
    Put32(out, 0);  // sequence
    Put32(out, 0);  // checksum (not checked)
    size_t left = body.size();
    Bytes lacing;
    while (left >= 255) {
        lacing.push_back(255);
        left -= 255;
    }
    lacing.push_back(static_cast<uint8_t>(left));
    out.push_back(static_cast<uint8_t>(lacing.size()));
    PutBytes(out, lacing);
    PutBytes(out, body);
}

inline Bytes VorbisIdentification(uint8_t channels, uint32_t frequency) {
    Bytes packet = {1, 'v', 'o', 'r', 'b', 'i', 's'};
    Put32(packet, 0);  // version
    packet.push_back(channels);
    Put32(packet, frequency);
    Put32(packet, 0);
    Put32(packet, 128000);
    Put32(packet, 0);
    packet.push_back(0xB8);  // block sizes
    packet.push_back(1);     // framing
    return packet;
}

// An Ogg Vorbis file whose last page ends at `samples`.
inline Bytes MakeOgg(uint8_t channels, uint32_t frequency, int64_t samples) {
    Bytes out;
    AppendOggPage(out, 0, 7, VorbisIdentification(channels, frequency));
    AppendOggPage(out, samples / 2, 7, Bytes(300, 0x55));
    AppendOggPage(out, samples, 7, Bytes(40, 0x55));
    return out;
}

}  // namespace engine::testing
