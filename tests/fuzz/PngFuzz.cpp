// PNG decoding: any bytes give a picture within the bounds or nothing.
#include "FuzzTarget.h"
#include "engine/render/PngCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::QuietLog();
    const std::optional<engine::Image> image = engine::PngCodec::Decode({data, size}, "fuzz");
    // An empty result is a valid refusal, so only a decoded picture is checked.
    if (image) {
        fuzzing::Require(image->GetWidth() >= 1 && image->GetWidth() <= 4096, "width within bounds");
        fuzzing::Require(image->GetHeight() >= 1 && image->GetHeight() <= 4096, "height within bounds");
        // The cast comes first so the whole product is computed in size_t; a 2 x 3 picture must
        // hold 24 bytes.
        fuzzing::Require(
            image->GetBytes().size() == static_cast<size_t>(image->GetWidth()) * image->GetHeight() * 4,
            "four bytes a pixel");
    }
    return 0;
}
