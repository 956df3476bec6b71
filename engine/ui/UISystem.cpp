// The UI's frame passes. The sorted canvas list is rebuilt every pass from handles, so a
// canvas destroyed without callbacks (a world reset) is simply dropped.
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gui.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/detail/UIRenderer.h"

namespace engine {
namespace {

constexpr size_t kNotedPruneSize = 1024;

// Drops the noted rects that are gone or whose fields took effect some other way.
void DropSettled(std::vector<Handle<RectTransform>>& noted) {
    std::erase_if(noted, [](const Handle<RectTransform>& handle) {
        const RectTransform* rect = handle.Get();
        return rect == nullptr || !rect->HasUnappliedFields();
    });
}

int DepthOf(const Transform& transform) {
    int depth = 0;
    for (const Transform* at = transform.GetParent(); at != nullptr; at = at->GetParent()) ++depth;
    return depth;
}

PointerPhase PhaseOf(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return PointerPhase::Pressed;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            return PointerPhase::Held;
        case TouchPhase::Ended:
            return PointerPhase::Released;
        case TouchPhase::Canceled:
            return PointerPhase::Canceled;
    }
    return PointerPhase::Held;
}

}  // namespace

UISystem::UISystem() : m_renderer(std::make_unique<detail::UIRenderer>()) {
    // Layout marks and label displays registered before the system existed stay: they
    // hold handles, which read null once a world reset dropped their objects.
    if (s_current == nullptr) s_current = this;
    RegisterUIComponents();
    m_samples.reserve(16);
    m_cameraOverlay = RenderPipeline::AddCameraOverlay(
        [this](RenderDevice& device, const Camera& camera, const CameraProjection&) {
            for (Canvas* canvas : m_sorted) {
                if (canvas->UsesCamera() && canvas->worldCamera.Get() == &camera)
                    m_renderer->DrawCanvas(device, *canvas);
            }
        });
    m_screenOverlay = RenderPipeline::AddScreenOverlay([this](RenderDevice& device) {
        for (Canvas* canvas : m_sorted) {
            if (!canvas->UsesCamera()) m_renderer->DrawCanvas(device, *canvas);
        }
        Gui::RunAndDraw(device, GetScreenSize());
    });
}

UISystem::~UISystem() {
    RenderPipeline::RemoveOverlay(m_cameraOverlay);
    RenderPipeline::RemoveOverlay(m_screenOverlay);
    if (s_current == this) s_current = nullptr;
}

Vector2 UISystem::GetScreenSize() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

UISystem& UISystem::Get() {
    if (s_current == nullptr) Engine::Get().AddSystem(std::make_shared<UISystem>(), kOrder);
    return *s_current;
}

void UISystem::AddCanvas(Canvas& canvas) {
    const Handle<Canvas> handle(&canvas);
    if (std::find(m_registered.begin(), m_registered.end(), handle) == m_registered.end()) {
        m_registered.push_back(handle);
    }
    RefreshSorted();
}

void UISystem::RemoveCanvas(const Canvas& canvas) {
    std::erase_if(m_registered, [&](const Handle<Canvas>& handle) { return handle.Get() == &canvas; });
    RefreshSorted();
}

void UISystem::RefreshSorted() {
    m_sorted.clear();
    std::erase_if(m_registered, [](const Handle<Canvas>& handle) { return !handle.IsValid(); });
    for (const Handle<Canvas>& handle : m_registered) {
        Canvas* canvas = handle.Get();
        if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
        // Insertion keeps equal orders in registration order and allocates nothing.
        auto at = m_sorted.end();
        while (at != m_sorted.begin() && (*(at - 1))->sortingOrder > canvas->sortingOrder) --at;
        m_sorted.insert(at, canvas);
    }
}

void UISystem::UpdateCanvases(bool applyAllFields) {
    LayoutRebuilder::PollAll();
    RefreshSorted();
    const bool applyFields = applyAllFields || m_fieldsAppliedGeneration != s_hierarchyGeneration;
    m_fieldsAppliedGeneration = s_hierarchyGeneration;
    for (Canvas* canvas : m_sorted) canvas->Refresh(GetScreenSize());
    if (applyFields) ApplyNotedFields();
    LayoutRebuilder::RebuildDirty();
}

void UISystem::NoteLoadedFields(RectTransform& rect) {
    // Loaders without a UI pass (tools, many worlds in a row) keep noting: the rects gone
    // or placed meanwhile are dropped before the list grows.
    if (s_fieldsNoted.size() >= kNotedPruneSize && s_fieldsNoted.size() == s_fieldsNoted.capacity()) {
        DropSettled(s_fieldsNoted);
    }
    s_fieldsNoted.emplace_back(&rect);
    s_fieldsNotedJoined = true;
}

bool UISystem::UnderSortedCanvas(const RectTransform& rect) const {
    for (const Transform* at = &rect; at != nullptr; at = at->GetParent()) {
        for (const Canvas* canvas : m_sorted) {
            if (&canvas->GetRectTransform() == at) return true;
        }
    }
    return false;
}

// Only rects a loader wrote into can hold fields not applied yet (every setter applies at
// once), so the canvases' trees need no walk. Parents go first, as a walk down would take
// them, so a child is placed in its parent's final rectangle.
void UISystem::ApplyNotedFields() {
    if (s_fieldsNoted.empty()) return;
    if (!s_fieldsNotedJoined && m_notedLookGeneration == s_hierarchyGeneration) return;
    s_fieldsNotedJoined = false;
    m_notedByDepth.clear();
    DropSettled(s_fieldsNoted);
    for (size_t i = 0; i < s_fieldsNoted.size(); ++i) {
        RectTransform* rect = s_fieldsNoted[i].Get();
        if (UnderSortedCanvas(*rect)) m_notedByDepth.push_back({DepthOf(*rect), static_cast<int>(i), rect});
    }
    // By depth, then in the order they were loaded.
    std::sort(m_notedByDepth.begin(), m_notedByDepth.end(), [](const NotedRect& a, const NotedRect& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    });
    for (const NotedRect& noted : m_notedByDepth) noted.rect->ApplyLoadedFields();
    m_notedByDepth.clear();
    DropSettled(s_fieldsNoted);
    m_notedLookGeneration = s_hierarchyGeneration;
}

void UISystem::OnInput() {
    UpdateCanvases();
    ReadInputPointers();
    m_events.ProcessPointers(m_samples);
}

void UISystem::OnLateUpdate() {
    UpdateCanvases(false);
}

void UISystem::ProcessPointers(std::span<const PointerSample> pointers) {
    UpdateCanvases();
    m_events.ProcessPointers(pointers);
}

void UISystem::ReadInputPointers() {
    m_samples.clear();
    const InputSystem* input = InputSystem::Find();
    if (input == nullptr) return;
    for (const Touch& touch : input->Touches()) {
        m_samples.push_back({touch.fingerId, touch.position, PhaseOf(touch.phase)});
        m_lastPointerId = touch.fingerId;
    }
    if (m_samples.empty() && m_lastPointerId == 0) {
        m_samples.push_back({0, input->PointerPosition(), PointerPhase::Hover});
    }
}

void UISystem::Draw(RenderDevice& device) {
    for (Canvas* canvas : m_sorted) m_renderer->DrawCanvas(device, *canvas);
    Gui::RunAndDraw(device, GetScreenSize());
}

}  // namespace engine
