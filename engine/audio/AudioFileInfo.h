// What the game needs to know of a sound file without decoding it: channels, sample
// rate and length, read from the WAV header or from the Ogg stream's last granule
// position. Bad or cut files give an empty result and a reason, never a crash.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

enum class AudioFileFormat { Wav, OggVorbis };

struct AudioFileInfo {
    AudioFileFormat format = AudioFileFormat::Wav;
    int channels = 0;
    int frequency = 0;      // sample frames per second
    int bitsPerSample = 0;  // 0 for compressed formats
    int64_t samples = 0;    // sample frames (one per channel group)

    [[nodiscard]] float LengthSeconds() const {
        return frequency > 0 ? static_cast<float>(static_cast<double>(samples) / frequency) : 0.0f;
    }
};

// RIFF/WAVE with integer PCM (8 to 32 bits) or float samples. A data chunk that claims more
// than the file holds counts what is there; `warning` then says so.
[[nodiscard]] std::optional<AudioFileInfo> ReadWavInfo(std::span<const uint8_t> bytes, std::string& reason,
                                                       std::string& warning);
// Ogg Vorbis: the identification header gives channels and rate, the last page of the
// first stream gives the length.
[[nodiscard]] std::optional<AudioFileInfo> ReadOggInfo(std::span<const uint8_t> bytes, std::string& reason);

}  // namespace engine
