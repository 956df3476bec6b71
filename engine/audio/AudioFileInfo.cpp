// Header parsing of WAV and Ogg Vorbis files; all multi-byte fields are little-endian.
#include "engine/audio/AudioFileInfo.h"

#include <cstring>

#include <fmt/format.h>

namespace engine {

namespace {

// Works out channels, sample rate and length of a sound from its raw bytes without decoding
// samples. ReadWavInfo walks the RIFF chunks, takes the shape from the format chunk and the length
// from the data chunk that must follow it. ReadOggInfo walks the pages and keeps the last usable
// granule position of the first stream. The small readers below do no bounds checks, so both
// walkers compare sizes with the buffer before they read a field.
uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t U32(const uint8_t* p) {
    // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or
    // more shifted by 24 would run into the sign bit.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint64_t U64(const uint8_t* p) {
    return static_cast<uint64_t>(U32(p)) | (static_cast<uint64_t>(U32(p + 4)) << 32);
}

bool Tag(const uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;

}  // namespace

std::optional<AudioFileInfo> ReadWavInfo(std::span<const uint8_t> bytes, std::string& reason,
                                         std::string& warning) {
    if (bytes.size() < 12 || !Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE")) {
        reason = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    AudioFileInfo info;
    bool haveFormat = false;
    int blockAlign = 0;
    size_t offset = 12;
    while (offset + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + offset;
        const uint64_t size = U32(chunk + 4);
        const size_t body = offset + 8;
        const size_t available = bytes.size() - body;
        if (Tag(chunk, "fmt ")) {
            if (size < 16 || available < 16) {
                reason = "the format chunk is cut short";
                return std::nullopt;
            }
            const uint8_t* fmtData = chunk + 8;
            uint16_t format = U16(fmtData);
            info.channels = U16(fmtData + 2);
            // A rate of 0x80000000 or more turns negative here and is refused by the frequency
            // check below.
            info.frequency = static_cast<int>(U32(fmtData + 4));
            blockAlign = U16(fmtData + 12);
            info.bitsPerSample = U16(fmtData + 14);
            if (format == kExtensible) {
                if (size < 40 || available < 40) {
                    reason = "the extensible format chunk is cut short";
                    return std::nullopt;
                }
                format = U16(fmtData + 24);  // first bytes of the sub-format GUID
            }
            const bool pcm = format == kPcm && info.bitsPerSample >= 8 && info.bitsPerSample <= 32 &&
                             info.bitsPerSample % 8 == 0;
            const bool floating = format == kFloat && (info.bitsPerSample == 32 || info.bitsPerSample == 64);
            if (!pcm && !floating) {
                reason = fmt::format("unsupported sample format {} with {} bits", format, info.bitsPerSample);
                return std::nullopt;
            }
            // The block must be one frame exactly: 16-bit stereo needs 2 * 16 / 8 = 4 bytes. With
            // at least 1 channel and 8 bits this also keeps blockAlign above zero, which the
            // division in the data chunk relies on.
            if (info.channels < 1 || info.frequency < 1 ||
                blockAlign != info.channels * info.bitsPerSample / 8) {
                reason = fmt::format("inconsistent format ({} channels, {} Hz, block of {} bytes)",
                                     info.channels, info.frequency, blockAlign);
                return std::nullopt;
            }
            haveFormat = true;
        } else if (Tag(chunk, "data")) {
            if (!haveFormat) {
                reason = "the data chunk comes before the format chunk";
                return std::nullopt;
            }
            uint64_t dataBytes = size;
            if (dataBytes > available) {
                warning =
                    fmt::format("the data chunk claims {} bytes but the file holds {}", dataBytes, available);
                dataBytes = available;
            }
            // The division drops an incomplete last frame: 1003 bytes in blocks of 4 give 250
            // frames.
            info.samples = static_cast<int64_t>(dataBytes / static_cast<uint64_t>(blockAlign));
            info.format = AudioFileFormat::Wav;
            return info;
        }
        // Chunks are padded to an even size.
        const uint64_t next = static_cast<uint64_t>(body) + size + (size & 1u);
        // The sum is made in 64 bits, so a huge claimed size cannot wrap round and send the walk
        // backwards. A chunk of 5 bytes moves the offset on by 8 + 5 + 1 = 14.
        if (next > bytes.size()) break;
        offset = static_cast<size_t>(next);
    }
    reason = haveFormat ? "no data chunk" : "no format chunk";
    return std::nullopt;
}

std::optional<AudioFileInfo> ReadOggInfo(std::span<const uint8_t> bytes, std::string& reason) {
    constexpr size_t kPageHeader = 27;
    AudioFileInfo info;
    info.format = AudioFileFormat::OggVorbis;
    bool first = true;
    uint32_t serial = 0;
    int64_t lastGranule = -1;
    size_t offset = 0;
    while (offset + kPageHeader <= bytes.size()) {
        const uint8_t* page = bytes.data() + offset;
        if (!Tag(page, "OggS") || page[4] != 0) {
            if (first) {
                reason = "not an Ogg file";
                return std::nullopt;
            }
            break;  // trailing garbage: the pages read so far stand
        }
        const size_t segments = page[26];
        if (offset + kPageHeader + segments > bytes.size()) break;
        size_t bodySize = 0;
        // The body length is the sum of the segment table's bytes: entries 255, 255 and 10 make a
        // body of 520 bytes.
        for (size_t i = 0; i < segments; ++i) bodySize += page[kPageHeader + i];
        const size_t body = offset + kPageHeader + segments;
        if (body + bodySize > bytes.size()) break;  // a cut last page does not count
        const uint32_t pageSerial = U32(page + 14);
        const auto granule = static_cast<int64_t>(U64(page + 6));
        if (first) {
            serial = pageSerial;
            const uint8_t* packet = bytes.data() + body;
            // Only the first page's body is looked at. The minimum of 30 bytes covers the fields
            // read below, which end at byte 15 of the packet.
            if (bodySize < 30 || packet[0] != 1 || std::memcmp(packet + 1, "vorbis", 6) != 0) {
                reason = "the Ogg stream is not Vorbis";
                return std::nullopt;
            }
            info.channels = packet[11];
            info.frequency = static_cast<int>(U32(packet + 12));
            if (info.channels < 1 || info.frequency < 1) {
                reason = "the Vorbis header has no channels or no rate";
                return std::nullopt;
            }
            first = false;
        }
        // Pages of other streams are passed over, and so are negative positions: in Ogg, -1 marks
        // a page on which no packet ends.
        if (pageSerial == serial && granule >= 0) lastGranule = granule;
        offset = body + bodySize;
    }
    if (first) {
        reason = "no complete Ogg page";
        return std::nullopt;
    }
    if (lastGranule < 0) {
        reason = "no page with a granule position";
        return std::nullopt;
    }
    info.samples = lastGranule;
    return info;
}

}  // namespace engine
