// Renders a sound description into mono samples and writes them as 16-bit PCM WAV files.
// Deterministic: the same description always gives the same bytes (noise is seeded).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/sound_generator/SoundDescription.h"

namespace sound {

// Samples in [-1, 1] at `sampleRate`; a looping sound is exactly its bars long.
[[nodiscard]] std::vector<float> Render(const SoundDescription& spec, int sampleRate);
// The WAV file bytes of the samples (clipped to [-1, 1]).
[[nodiscard]] std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate);
// Writes the file, making its folder; false when it cannot be written.
bool WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);

}  // namespace sound
