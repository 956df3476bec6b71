// PNG reading and writing through libpng's simplified API, which handles every colour
// type, bit depth and interlacing for us and reports errors without longjmp in our code.
#include "engine/render/PngCodec.h"

#include <fstream>
#include <iterator>
#include <string>

#include <png.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Larger pictures are refused rather than allocated: no texture of the game comes close.
constexpr uint32_t kMaxSide = 16384;

}  // namespace

std::optional<Image> PngCodec::Decode(std::span<const uint8_t> bytes, std::string_view what) {
    if (bytes.empty()) {
        Log::Warning("PNG: {} is empty", what);
        return std::nullopt;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) {
        Log::Warning("PNG: {} is not a readable PNG ({})", what, png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        Log::Warning("PNG: {} has an unsupported size {} x {}", what, png.width, png.height);
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    std::span<uint8_t> out = image.GetMutableBytes();
    if (png_image_finish_read(&png, nullptr, out.data(), 0, nullptr) == 0) {
        Log::Warning("PNG: {} is damaged ({})", what, png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

std::vector<uint8_t> PngCodec::Encode(const Image& image) {
    if (image.IsEmpty()) return {};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.GetWidth());
    png.height = static_cast<png_uint_32>(image.GetHeight());
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    std::span<const uint8_t> pixels = image.GetBytes();
    if (png_image_write_to_memory(&png, nullptr, &size, 0, pixels.data(), 0, nullptr) == 0) {
        Log::Error("PNG: cannot encode a {} x {} image ({})", image.GetWidth(), image.GetHeight(),
                   png.message);
        return {};
    }
    std::vector<uint8_t> encoded(size);
    if (png_image_write_to_memory(&png, encoded.data(), &size, 0, pixels.data(), 0, nullptr) == 0) {
        Log::Error("PNG: cannot encode a {} x {} image ({})", image.GetWidth(), image.GetHeight(),
                   png.message);
        return {};
    }
    encoded.resize(size);
    return encoded;
}

std::optional<Image> PngCodec::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("PNG: cannot open \"{}\"", file.string());
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Decode(bytes, fmt::format("\"{}\"", file.string()));
}

bool PngCodec::Save(const Image& image, const std::filesystem::path& file) {
    std::vector<uint8_t> encoded = Encode(image);
    if (encoded.empty()) {
        Log::Error("PNG: nothing to write to \"{}\" (empty image)", file.string());
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        Log::Error("PNG: cannot write \"{}\"", file.string());
        return false;
    }
    out.write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
    if (!out) {
        Log::Error("PNG: writing \"{}\" failed", file.string());
        return false;
    }
    return true;
}

}  // namespace engine
