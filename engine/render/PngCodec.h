// PNG files to and from Images (libpng). Every failure is a log line naming the file
// and an empty result; nothing here throws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

class PngCodec {
public:
    // Any PNG colour type is converted to RGBA8. `what` names the source in log lines.
    [[nodiscard]] static std::optional<Image> Decode(std::span<const uint8_t> bytes,
                                                     std::string_view what = "memory");
    // Empty for an empty image.
    [[nodiscard]] static std::vector<uint8_t> Encode(const Image& image);

    [[nodiscard]] static std::optional<Image> Load(const std::filesystem::path& file);
    // Creates missing parent folders; false (after a log line) when the file cannot be written.
    static bool Save(const Image& image, const std::filesystem::path& file);
};

}  // namespace engine
