// PNG reading through libpng's row interface, writing through its simplified API. Rows
// are decoded one at a time into a buffer that grows with them, so a small file whose
// header claims a large picture runs out of data long before the whole picture is
// allocated.
#include "engine/render/PngCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include <png.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The design is 1080 x 1920; no texture of the game comes close to this.
constexpr uint32_t kMaxSide = 4096;
constexpr size_t kBytesPerPixel = 4;

// The offset never passes size, because ReadFromMemory checks the remaining length before it
// advances.
struct MemorySource {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t offset = 0;
};

// libpng reports errors by jumping back to the last setjmp; the functions that set it
// hold nothing with a destructor, so the jump skips no C++ clean-up.
struct ReadState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    MemorySource source;
    std::jmp_buf jump;
    // Filled by OnPngError before it jumps, so Decode can put the reason in its log line.
    char message[160] = {};
};

// libpng requires an error handler not to return, hence the jump. The text is copied into the
// state first, cut to 159 characters if longer, and the logging is left to Decode.
[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
    auto* state = static_cast<ReadState*>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof(state->message), "%s", message ? message : "unknown error");
    std::longjmp(state->jump, 1);
}

// Warnings are dropped; decoding carries on after them.
void OnPngWarning(png_structp, png_const_charp) {}

void ReadFromMemory(png_structp png, png_bytep out, size_t length) {
    auto* source = static_cast<MemorySource*>(png_get_io_ptr(png));
    // Comparing with the bytes left, instead of adding length to offset, cannot overflow.
    // png_error does not return, so the copy runs only when the whole block is there.
    if (length > source->size - source->offset) png_error(png, "the data ends early");
    std::memcpy(out, source->data + source->offset, length);
    source->offset += length;
}

// Reads the header and asks for 8-bit RGBA rows, whatever the colour type and depth.
bool ReadHeader(ReadState& state, png_uint_32& width, png_uint_32& height, int& passes) {
    // A libpng error in the calls below lands here a second time with a non-zero value. The
    // results may then be half set, so Decode must not use them after false.
    if (setjmp(state.jump)) return false;
    png_set_read_fn(state.png, &state.source, ReadFromMemory);
    png_read_info(state.png, state.info);
    int depth = 0;
    int colour = 0;
    png_get_IHDR(state.png, state.info, &width, &height, &depth, &colour, nullptr, nullptr, nullptr);
    // A size outside the limits still counts as a header that was read; Decode repeats this test
    // and logs the size. Stopping here skips the transformations and the row size check.
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return true;
    // Transparency can come from a tRNS chunk as well as an alpha channel, so it is looked up
    // before deciding whether a filler is needed.
    const bool transparency = png_get_valid(state.png, state.info, PNG_INFO_tRNS) != 0;
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(state.png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(state.png);
    if (transparency) png_set_tRNS_to_alpha(state.png);
    // Keeps the high byte of each 16-bit sample, so 0x12FF becomes 0x12.
    if (depth == 16) png_set_strip_16(state.png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(state.png);
    // Pictures with no transparency of their own get an opaque alpha byte after each RGB triple,
    // which completes the four-byte pixel.
    if ((colour & PNG_COLOR_MASK_ALPHA) == 0 && !transparency)
        png_set_filler(state.png, 0xFF, PNG_FILLER_AFTER);
    // Gives 1 for a plain picture and 7 for an interlaced one; the caller must then read all rows
    // that many times. It has to come before png_read_update_info, which settles the row format.
    passes = png_set_interlace_handling(state.png);
    png_read_update_info(state.png, state.info);
    // Decode gives each row width * 4 bytes, and libpng writes a full row without knowing the
    // buffer's size. A width of 3 must therefore report exactly 12 bytes.
    if (png_get_rowbytes(state.png, state.info) != width * kBytesPerPixel)
        png_error(state.png, "unexpected row size");
    return true;
}

bool ReadRow(ReadState& state, uint8_t* row) {
    // The jump target must be set again for each row, because one set in a function that has
    // returned can no longer be jumped to.
    if (setjmp(state.jump)) return false;
    png_read_row(state.png, row, nullptr);
    return true;
}

// Frees the libpng structures on every return path of Decode. It refers to the state instead of
// copying the pointers, so it can be set up before they are created and still sees their final
// values.
class ReadStateOwner {
public:
    explicit ReadStateOwner(ReadState& state) : m_state(state) {}
    ~ReadStateOwner() { png_destroy_read_struct(&m_state.png, &m_state.info, nullptr); }
    ReadStateOwner(const ReadStateOwner&) = delete;
    ReadStateOwner& operator=(const ReadStateOwner&) = delete;

private:
    ReadState& m_state;
};

}  // namespace

std::optional<Image> PngCodec::Decode(std::span<const uint8_t> bytes, std::string_view what) {
    if (bytes.empty()) {
        Log::Warning("PNG: {} is empty", what);
        return std::nullopt;
    }
    ReadState state;
    state.source = {bytes.data(), bytes.size(), 0};
    ReadStateOwner owner(state);
    // The state is passed as the error pointer, which is how OnPngError finds the message buffer
    // and the jump target.
    state.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, OnPngError, OnPngWarning);
    if (state.png != nullptr) state.info = png_create_info_struct(state.png);
    // One test covers both failures, since info stays null when the read structure could not be
    // made.
    if (state.info == nullptr) {
        Log::Error("PNG: out of memory reading {}", what);
        return std::nullopt;
    }
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int passes = 1;
    if (!ReadHeader(state, width, height, passes)) {
        Log::Warning("PNG: {} is not a readable PNG ({})", what, state.message);
        return std::nullopt;
    }
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        Log::Warning("PNG: {} has an unsupported size {} x {} (at most {} x {})", what, width, height,
                     kMaxSide, kMaxSide);
        return std::nullopt;
    }
    const size_t rowBytes = static_cast<size_t>(width) * kBytesPerPixel;
    std::vector<uint8_t> pixels;
    // Later passes of an interlaced picture add pixels to rows filled by earlier ones, so every
    // pass reads into the same buffer and its contents must survive between passes.
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t row = 0; row < height; ++row) {
            // Grows during the first pass only; later passes find the full size. At width 100, row
            // 0 needs 400 bytes and row 1 needs 800.
            if (pixels.size() < (row + 1) * rowBytes) pixels.resize((row + 1) * rowBytes);
            if (!ReadRow(state, pixels.data() + row * rowBytes)) {
                Log::Warning("PNG: {} is damaged ({})", what, state.message);
                return std::nullopt;
            }
        }
    }
    Image image(static_cast<int>(width), static_cast<int>(height));
    // PNG rows arrive top first, the order Image stores them in, so one copy of height * rowBytes
    // bytes fills the picture without flipping.
    std::memcpy(image.GetMutableBytes().data(), pixels.data(), pixels.size());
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
    // A null buffer makes libpng report the size needed without writing. The zero row stride means
    // tightly packed rows, top first, which matches GetBytes.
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
    // The second call updates size to the bytes really written, so unused space at the end is cut
    // off.
    encoded.resize(size);
    return encoded;
}

std::optional<Image> PngCodec::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("PNG: cannot open \"{}\"", file.string());
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration. An empty file
    // gives an empty vector, which Decode reports.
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
    // The error code overload does not throw on a file system error; a folder that could not be
    // made shows up as the failed open below.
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
