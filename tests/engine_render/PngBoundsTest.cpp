// PNG headers that claim more than the file holds: pictures past 4096 x 4096 are refused
// at the header, and a file that runs out of data is found out row by row, before a
// buffer for the whole claimed picture exists.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>
#include <png.h>

#include "engine/core/Log.h"
#include "engine/render/PngCodec.h"

#if defined(__SANITIZE_ADDRESS__)
#define GAME_HAS_MALLOC_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GAME_HAS_MALLOC_HOOKS 1
#endif
#endif
#ifdef GAME_HAS_MALLOC_HOOKS
// The address sanitizer's runtime calls these on every allocation (its own header is not
// shipped with every compiler).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));
#endif

namespace engine {
namespace {

uint32_t Crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBigEndian(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// A real 4 x 4 picture whose header is rewritten to claim `width` x `height`.
std::vector<uint8_t> ClaimingSize(uint32_t width, uint32_t height) {
    std::vector<uint8_t> bytes = PngCodec::Encode(Image(4, 4, Color32{9, 8, 7, 255}));
    // Signature (8), IHDR length and type (8), then width and height; the CRC covers type and data.
    PutBigEndian(bytes, 16, width);
    PutBigEndian(bytes, 20, height);
    PutBigEndian(bytes, 29, Crc32(bytes.data() + 12, 17));
    return bytes;
}

TEST(PngBounds, HeadersPastTheLargestPictureAreRefusedAtOnce) {
    const struct {
        uint32_t width;
        uint32_t height;
    } sizes[] = {{16384, 16384}, {4097, 1}, {1, 4097}, {100000, 100000}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        LogCapture capture;
        EXPECT_FALSE(PngCodec::Decode(ClaimingSize(size.width, size.height), "claim").has_value());
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "unsupported size"));
    }
}

TEST(PngBounds, TheLargestPictureStillDecodes) {
    Image big(4096, 8, Color32{1, 2, 3, 4});
    const std::optional<Image> decoded = PngCodec::Decode(PngCodec::Encode(big), "big");
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->GetWidth(), 4096);
    EXPECT_EQ(decoded->GetBytes()[3], 4);
}

// A 2 x 1 picture in one of libpng's formats, written by libpng itself.
std::vector<uint8_t> WriteInFormat(png_uint_32 format, const std::vector<uint8_t>& pixels,
                                   const std::vector<uint8_t>& colourMap = {}) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = 2;
    png.height = 1;
    png.format = format;
    png.colormap_entries = static_cast<png_uint_32>(colourMap.size() / 4);
    png_alloc_size_t size = 0;
    const void* map = colourMap.empty() ? nullptr : colourMap.data();
    png_image_write_to_memory(&png, nullptr, &size, 0, pixels.data(), 0, map);
    std::vector<uint8_t> bytes(size);
    png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, map);
    bytes.resize(size);
    return bytes;
}

TEST(PngBounds, EveryColourTypeComesOutAsRgba) {
    const struct {
        const char* name;
        std::vector<uint8_t> file;
        std::vector<uint8_t> rgba;
    } rows[] = {
        {"Gray", WriteInFormat(PNG_FORMAT_GRAY, {10, 200}), {10, 10, 10, 255, 200, 200, 200, 255}},
        {"GrayAlpha",
         WriteInFormat(PNG_FORMAT_GA, {10, 128, 200, 255}),
         {10, 10, 10, 128, 200, 200, 200, 255}},
        {"Rgb", WriteInFormat(PNG_FORMAT_RGB, {1, 2, 3, 4, 5, 6}), {1, 2, 3, 255, 4, 5, 6, 255}},
        {"Palette",
         WriteInFormat(PNG_FORMAT_RGBA_COLORMAP, {1, 0}, {9, 8, 7, 255, 50, 60, 70, 0}),
         {50, 60, 70, 0, 9, 8, 7, 255}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(row.file.empty());
        const std::optional<Image> decoded = PngCodec::Decode(row.file, row.name);
        ASSERT_TRUE(decoded.has_value());
        const std::span<const uint8_t> bytes = decoded->GetBytes();
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), row.rgba);
    }
}

#ifdef GAME_HAS_MALLOC_HOOKS
size_t g_largestAllocation = 0;
bool g_recording = false;
void OnMalloc(const volatile void*, size_t size) {
    if (g_recording && size > g_largestAllocation) g_largestAllocation = size;
}
void OnFree(const volatile void*) {}
#endif

TEST(PngBounds, AFileThatRunsOutOfDataIsFoundBeforeTheWholePictureIsAllocated) {
#ifndef GAME_HAS_MALLOC_HOOKS
    GTEST_SKIP() << "needs the address sanitizer's allocation hooks";
#else
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
    ASSERT_TRUE(installed);
    const std::vector<uint8_t> claim = ClaimingSize(4096, 4096);
    LogCapture capture;
    g_largestAllocation = 0;
    g_recording = true;
    const bool decoded = PngCodec::Decode(claim, "short").has_value();
    g_recording = false;
    EXPECT_FALSE(decoded);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "short is damaged"));
    // The whole picture would be 64 MiB; a few rows are a few hundred KiB at most.
    EXPECT_LT(g_largestAllocation, 1u << 20);
#endif
}

}  // namespace
}  // namespace engine
