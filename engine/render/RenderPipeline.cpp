// One frame of drawing. Renderers are collected once per frame and filtered per camera;
// each Draw and each overlay is an exception boundary, so one broken renderer costs its
// own picture, not the frame.
#include "engine/render/RenderPipeline.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/detail/CameraSpace.h"
#include "engine/render/detail/DrawOrder.h"

namespace engine {
namespace {

struct CameraOverlayEntry {
    int id = 0;
    int order = 0;
    RenderPipeline::CameraOverlay draw;
};
struct ScreenOverlayEntry {
    int id = 0;
    int order = 0;
    RenderPipeline::ScreenOverlay draw;
};

struct Overlays {
    int nextId = 1;
    std::vector<CameraOverlayEntry> camera;
    std::vector<ScreenOverlayEntry> screen;
    // What a frame draws: copies taken when the lists changed, so that an overlay may add
    // or remove overlays while it draws without a copy every frame.
    std::vector<CameraOverlayEntry> cameraSnapshot;
    std::vector<ScreenOverlayEntry> screenSnapshot;
    bool changed = true;

    void TakeSnapshot() {
        if (!changed) return;
        cameraSnapshot = camera;
        screenSnapshot = screen;
        changed = false;
    }
};

// A camera's draw order, kept while the camera draws every frame.
struct CameraDrawOrder {
    int cameraId = 0;
    uint64_t lastFrame = 0;
    detail::DrawOrder order;
};

// Scratch lists of the frame, kept between frames so that drawing allocates nothing.
struct FrameLists {
    std::vector<Renderer*> renderers;
    std::vector<Camera*> cameras;
    std::vector<detail::SortItem> items;
    // What the camera being drawn sees, with each object's position in its camera space,
    // by SortItem::index.
    std::vector<Renderer*> seen;
    std::vector<Vector3> origins;
    std::vector<CameraDrawOrder> orders;
    uint64_t frame = 0;

    detail::DrawOrder& OrderFor(const Camera& camera) {
        const int id = camera.GetInstanceId();
        for (CameraDrawOrder& kept : orders) {
            if (kept.cameraId == id) {
                kept.lastFrame = frame;
                return kept.order;
            }
        }
        orders.push_back(CameraDrawOrder{id, frame, {}});
        return orders.back().order;
    }
    // The orders of cameras that no longer draw go.
    void DropUnusedOrders() {
        std::erase_if(orders, [this](const CameraDrawOrder& kept) { return kept.lastFrame != frame; });
    }
};

Overlays& GetOverlays() {
    static Overlays overlays;
    return overlays;
}

FrameLists& GetFrameLists() {
    static FrameLists lists;
    return lists;
}

template <typename Entry>
void InsertByOrder(std::vector<Entry>& entries, Entry entry) {
    auto at = std::upper_bound(entries.begin(), entries.end(), entry.order,
                               [](int order, const Entry& other) { return order < other.order; });
    entries.insert(at, std::move(entry));
}

// True when the first camera to draw on the screen clears all of it (cameras drawing into
// textures come before it and leave the screen alone): a black fill under it would be
// replaced pixel for pixel, and a full-screen fill is most of a software frame's clearing.
bool FirstScreenCameraClearsAll(const RenderDevice& device, const std::vector<Camera*>& cameras) {
    for (const Camera* camera : cameras) {
        if (camera->targetTexture) continue;
        if (camera->clearFlags != CameraClearFlags::Skybox &&
            camera->clearFlags != CameraClearFlags::SolidColor)
            return false;
        const auto width = static_cast<float>(device.GetWidth());
        const auto height = static_cast<float>(device.GetHeight());
        const Rect rect = camera->GetProjectionFor(device.GetWidth(), device.GetHeight()).pixelRect;
        return rect.XMin() <= 0.0f && rect.YMin() <= 0.0f && rect.XMax() >= width && rect.YMax() >= height;
    }
    return false;
}

void DrawCamera(RenderDevice& device, const Camera& camera, const std::vector<Renderer*>& renderers,
                FrameLists& lists) {
    device.SetRenderTarget(camera.targetTexture.get());
    const CameraProjection projection = camera.GetProjectionFor(device.GetWidth(), device.GetHeight());
    if (projection.pixelRect.width <= 0.0f || projection.pixelRect.height <= 0.0f) return;
    device.PushClipRect(projection.pixelRect);
    if (camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::SolidColor) {
        Color background = camera.backgroundColor;
        // The screen has nothing behind it: its pixels are opaque. A render texture keeps
        // the alpha, so a model shows over the UI without a box around it.
        if (!camera.targetTexture) background.a = 1.0f;
        device.Clear(background);
    }
    // Written by place rather than pushed: three pushes per renderer cost more than what
    // they store.
    std::vector<detail::SortItem>& items = lists.items;
    items.resize(renderers.size());
    lists.seen.resize(renderers.size());
    lists.origins.resize(renderers.size());
    const detail::CameraSpace cameraSpace(projection);
    uint32_t seen = 0;
    for (Renderer* renderer : renderers) {
        if (!camera.SeesLayer(renderer->GetGameObject()->GetLayer())) continue;
        // The same point as GetSortDepth's, kept for drawing.
        const Vector3 origin = cameraSpace.FromWorld(renderer->GetTransform()->GetPosition());
        items[seen] = detail::SortItem{detail::DrawOrderKey(renderer->sortingOrder, origin.z), seen};
        lists.seen[seen] = renderer;
        lists.origins[seen] = origin;
        ++seen;
    }
    items.resize(seen);
    for (const detail::SortItem& item : lists.OrderFor(camera).Sort(items)) {
        Renderer* renderer = lists.seen[item.index];
        try {
            renderer->Draw(RenderContext{device, camera, projection, lists.origins[item.index]});
        } catch (const std::exception& error) {
            Log::Exception("Render: {} on \"{}\" failed to draw: {}", renderer->GetTypeName(),
                           renderer->GetName(), error.what());
        } catch (...) {
            Log::Exception("Render: {} on \"{}\" failed to draw", renderer->GetTypeName(),
                           renderer->GetName());
        }
    }
    for (const CameraOverlayEntry& overlay : GetOverlays().cameraSnapshot) {
        try {
            overlay.draw(device, camera, projection);
        } catch (const std::exception& error) {
            Log::Exception("Render: overlay {} failed on camera \"{}\": {}", overlay.id, camera.GetName(),
                           error.what());
        } catch (...) {
            Log::Exception("Render: overlay {} failed on camera \"{}\"", overlay.id, camera.GetName());
        }
    }
    device.PopClipRect();
}

}  // namespace

void RenderPipeline::OnRender() {
    if (m_device != nullptr) RenderFrame(*m_device);
}

RenderPipeline& RenderPipeline::Install() {
    RegisterRenderTypes();  // documents drawn by the pipeline may name any renderer
    if (RenderPipeline* existing = Engine::Get().GetSystem<RenderPipeline>()) return *existing;
    auto pipeline = std::make_shared<RenderPipeline>();
    RenderPipeline& result = *pipeline;
    Engine::Get().AddSystem(std::move(pipeline));
    return result;
}

void RenderPipeline::RenderFrame(RenderDevice& device) {
    device.SetRenderTarget(nullptr);
    // A frame drawn from inside a frame (a screenshot taken by an overlay) gets lists of its
    // own and leaves the snapshot the outer frame is walking alone.
    static int depth = 0;
    FrameLists nested;
    FrameLists& lists = depth == 0 ? GetFrameLists() : nested;
    if (depth == 0) GetOverlays().TakeSnapshot();
    ++depth;
    struct Leave {
        ~Leave() { --depth; }
    } leave;
    ++lists.frame;
    Renderer::CollectRenderers(lists.renderers);
    Camera::CollectCameras(lists.cameras);
    // Whatever no camera covers is black rather than last frame's leftovers.
    if (!FirstScreenCameraClearsAll(device, lists.cameras)) device.Clear(Color::Black());
    for (const Camera* camera : lists.cameras) DrawCamera(device, *camera, lists.renderers, lists);
    lists.DropUnusedOrders();
    device.SetRenderTarget(nullptr);
    for (const ScreenOverlayEntry& overlay : GetOverlays().screenSnapshot) {
        try {
            overlay.draw(device);
        } catch (const std::exception& error) {
            Log::Exception("Render: screen overlay {} failed: {}", overlay.id, error.what());
        } catch (...) {
            Log::Exception("Render: screen overlay {} failed", overlay.id);
        }
    }
    device.Flush();
}

int RenderPipeline::AddCameraOverlay(CameraOverlay overlay, int order) {
    Overlays& overlays = GetOverlays();
    const int id = overlays.nextId++;
    InsertByOrder(overlays.camera, CameraOverlayEntry{id, order, std::move(overlay)});
    overlays.changed = true;
    return id;
}

int RenderPipeline::AddScreenOverlay(ScreenOverlay overlay, int order) {
    Overlays& overlays = GetOverlays();
    const int id = overlays.nextId++;
    InsertByOrder(overlays.screen, ScreenOverlayEntry{id, order, std::move(overlay)});
    overlays.changed = true;
    return id;
}

void RenderPipeline::RemoveOverlay(int id) {
    Overlays& overlays = GetOverlays();
    std::erase_if(overlays.camera, [id](const CameraOverlayEntry& entry) { return entry.id == id; });
    std::erase_if(overlays.screen, [id](const ScreenOverlayEntry& entry) { return entry.id == id; });
    overlays.changed = true;
}

}  // namespace engine
