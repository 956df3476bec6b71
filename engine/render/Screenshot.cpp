// Screenshots reuse one software surface while the size stays the same, so a runner
// taking one every few frames does not allocate a full-screen image each time.
#include "engine/render/Screenshot.h"

#include <memory>

#include "engine/core/Screen.h"
#include "engine/core/Log.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SoftwareRenderDevice.h"

namespace engine {

Image Screenshot::Capture() {
    return Capture(Screen::Width(), Screen::Height());
}

Image Screenshot::Capture(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Screenshot: cannot capture a {} x {} frame", width, height);
        return Image();
    }
    static std::unique_ptr<SoftwareRenderDevice> device;
    if (!device || device->GetImage().GetWidth() != width || device->GetImage().GetHeight() != height) {
        device = std::make_unique<SoftwareRenderDevice>(width, height);
    }
    RenderPipeline::RenderFrame(*device);
    return device->GetImage();
}

bool Screenshot::Save(const std::filesystem::path& file) {
    const Image image = Capture();
    if (image.IsEmpty()) return false;
    return PngCodec::Save(image, file);
}

}  // namespace engine
