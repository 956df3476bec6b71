// One frame of drawing. Renderers are collected once per frame and filtered per camera;
// each Draw and each overlay is an exception boundary, so one broken renderer costs its
// own picture, not the frame.
#include "engine/render/RenderPipeline.h"

#include <algorithm>
#include <array>
#include <bit>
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

// Draw order: sorting order, then farthest first, as one unsigned number, so that sorting
// compares and moves plain keys. Renderers come in creation order and equal keys keep it.
// The index is the renderer's place in the camera's list of what it sees.
struct SortItem {
    uint64_t key = 0;
    uint32_t index = 0;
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

// Scratch lists of the frame, kept between frames so that drawing allocates nothing.
struct FrameLists {
    std::vector<Renderer*> renderers;
    std::vector<Camera*> cameras;
    std::vector<SortItem> items;
    std::vector<SortItem> sortScratch;  // the sort's other buffer
    // What the camera being drawn sees, with each object's position in its camera space,
    // by SortItem::index.
    std::vector<Renderer*> seen;
    std::vector<Vector3> origins;
};

// Quaternion's rotation of a vector, step for step: the same operations in the same order
// give the same bits (the build never fuses them). Written out here so that the loop over
// every renderer keeps the camera's rotation in registers rather than calling out.
Vector3 RotateInline(Quaternion q, Vector3 v) {
    const Vector3 u(q.x, q.y, q.z);
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

uint64_t SortKey(int sortingOrder, float depth) {
    const uint64_t order = static_cast<uint32_t>(sortingOrder) ^ 0x80000000u;  // negatives first
    // A float's bits, turned to grow with its value (adding zero makes -0 the same as 0),
    // then inverted: the farther the smaller.
    uint32_t bits = std::bit_cast<uint32_t>(depth + 0.0f);
    bits = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
    return order << 32 | static_cast<uint32_t>(~bits);
}

// A stable sort by key into a buffer kept between frames (std::stable_sort asks the heap
// for its buffer on every call, which is an allocation per camera per frame). Least
// significant byte first, a counting pass per byte, skipping the bytes every key shares
// (the sorting orders, mostly): four passes over a crowded frame instead of a merge
// sort's comparisons. A few renderers go by insertion.
void StableSortItems(std::vector<SortItem>& items, std::vector<SortItem>& scratch) {
    const std::size_t count = items.size();
    constexpr std::size_t kFewItems = 32;
    if (count <= kFewItems) {
        for (std::size_t i = 1; i < count; ++i) {
            const SortItem item = items[i];
            std::size_t j = i;
            for (; j > 0 && item.key < items[j - 1].key; --j) items[j] = items[j - 1];
            items[j] = item;
        }
        return;
    }
    // The bits in which some key differs from the first.
    uint64_t varying = 0;
    for (const SortItem& item : items) varying |= item.key ^ items[0].key;
    scratch.resize(count);
    std::array<uint32_t, 256> starts{};
    for (int shift = 0; shift < 64; shift += 8) {
        if (((varying >> shift) & 0xFF) == 0) continue;
        starts.fill(0);
        for (const SortItem& item : items) ++starts[(item.key >> shift) & 0xFF];
        uint32_t sum = 0;
        for (uint32_t& start : starts) {
            const uint32_t here = start;
            start = sum;
            sum += here;
        }
        for (const SortItem& item : items) scratch[starts[(item.key >> shift) & 0xFF]++] = item;
        items.swap(scratch);
    }
}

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
    std::vector<SortItem>& items = lists.items;
    items.resize(renderers.size());
    lists.seen.resize(renderers.size());
    lists.origins.resize(renderers.size());
    // WorldToCameraPoint's rotation (the same bits as the one it keeps), taken once.
    const Quaternion toCamera = Quaternion::Inverse(projection.rotation);
    uint32_t seen = 0;
    for (Renderer* renderer : renderers) {
        if (!camera.SeesLayer(renderer->GetGameObject()->GetLayer())) continue;
        // The same point as GetSortDepth's, kept for drawing.
        const Vector3 origin = RotateInline(toCamera, renderer->GetTransform()->GetPosition() - projection.position);
        items[seen] = SortItem{SortKey(renderer->sortingOrder, origin.z), seen};
        lists.seen[seen] = renderer;
        lists.origins[seen] = origin;
        ++seen;
    }
    items.resize(seen);
    StableSortItems(items, lists.sortScratch);
    for (const SortItem& item : items) {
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
    Renderer::CollectRenderers(lists.renderers);
    Camera::CollectCameras(lists.cameras);
    // Whatever no camera covers is black rather than last frame's leftovers.
    if (!FirstScreenCameraClearsAll(device, lists.cameras)) device.Clear(Color::Black());
    for (const Camera* camera : lists.cameras) DrawCamera(device, *camera, lists.renderers, lists);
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
