// The rebuild walks only where layout lives: sizes are gathered below objects that carry
// layout elements, placement descends only below objects that carry controllers, so the
// rest of a screen costs nothing.
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {
namespace {

void CalculateInputs(RectTransform& rect, RectAxis axis) {
    if (!rect.GetGameObject()->IsActiveInHierarchy()) return;
    const RectTransform::LayoutParts& parts = rect.GetLayoutParts();
    if (parts.elements.empty()) return;
    for (int i = 0; i < rect.GetChildCount(); ++i) {
        if (auto* child = RectTransform::Cast(rect.GetChild(i))) CalculateInputs(*child, axis);
    }
    for (ILayoutElement* element : parts.elements) {
        if (axis == RectAxis::Horizontal) {
            element->CalculateLayoutInputHorizontal();
        } else {
            element->CalculateLayoutInputVertical();
        }
    }
}

void Control(ILayoutController& controller, RectAxis axis) {
    if (axis == RectAxis::Horizontal) {
        controller.SetLayoutHorizontal();
    } else {
        controller.SetLayoutVertical();
    }
}

void PerformControl(RectTransform& rect, RectAxis axis) {
    if (!rect.GetGameObject()->IsActiveInHierarchy()) return;
    const RectTransform::LayoutParts& parts = rect.GetLayoutParts();
    if (!parts.HasControllers()) return;
    for (ILayoutController* controller : parts.selfControllers) Control(*controller, axis);
    for (ILayoutController* controller : parts.controllers) Control(*controller, axis);
    for (int i = 0; i < rect.GetChildCount(); ++i) {
        if (auto* child = RectTransform::Cast(rect.GetChild(i))) PerformControl(*child, axis);
    }
}

bool HasGroup(const RectTransform& rect) {
    return rect.GetLayoutParts().hasGroup;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    if (s_rebuilding || !rect.GetGameObject()->IsActiveInHierarchy()) return;
    RectTransform* root = rect.GetLayoutParts().HasControllers() ? &rect : nullptr;
    for (RectTransform* parent = rect.GetParentRect(); parent != nullptr && HasGroup(*parent);
         parent = parent->GetParentRect()) {
        root = parent;
    }
    if (root == nullptr) return;
    const Handle<RectTransform> handle(root);
    if (std::find(s_dirty.begin(), s_dirty.end(), handle) == s_dirty.end()) s_dirty.push_back(handle);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    // Restored however the rebuild ends: a layout element of game code may throw.
    struct Rebuilding {
        bool was;
        explicit Rebuilding(bool& flag) : was(flag), m_flag(flag) { flag = true; }
        ~Rebuilding() { m_flag = was; }
        bool& m_flag;
    } rebuilding(s_rebuilding);
    CalculateInputs(root, RectAxis::Horizontal);
    PerformControl(root, RectAxis::Horizontal);
    CalculateInputs(root, RectAxis::Vertical);
    PerformControl(root, RectAxis::Vertical);
}

int LayoutRebuilder::RebuildDirty() {
    if (s_dirty.empty() || s_rebuilding) return 0;
    s_working.swap(s_dirty);
    s_dirty.clear();
    int rebuilt = 0;
    for (const Handle<RectTransform>& handle : s_working) {
        RectTransform* root = handle.Get();
        if (root == nullptr || !root->GetGameObject()->IsActiveInHierarchy()) continue;
        try {
            ForceRebuildLayoutImmediate(*root);
        } catch (const std::exception& error) {
            Log::Exception("Layout of '{}' failed: {}", root->GetName(), error.what());
        } catch (...) {
            Log::Exception("Layout of '{}' failed", root->GetName());
        }
        ++rebuilt;
    }
    s_working.clear();
    return rebuilt;
}

void LayoutRebuilder::AddPolled(Behaviour& component) {
    const Handle<Behaviour> handle(&component);
    if (std::find(s_polled.begin(), s_polled.end(), handle) == s_polled.end()) s_polled.push_back(handle);
}

void LayoutRebuilder::RemovePolled(const Behaviour& component) {
    std::erase_if(s_polled, [&](const Handle<Behaviour>& handle) { return handle.Get() == &component; });
}

void LayoutRebuilder::PollAll() {
    std::erase_if(s_polled, [](const Handle<Behaviour>& handle) { return !handle.IsValid(); });
    // Indexing, not iterating: a poll may enable another layout component.
    for (size_t i = 0; i < s_polled.size(); ++i) {
        if (auto* polled = dynamic_cast<ILayoutPolled*>(s_polled[i].Get())) polled->PollLayoutChanges();
    }
}

void LayoutRebuilder::Clear() {
    s_polled.clear();
    s_dirty.clear();
    s_working.clear();
    s_rebuilding = false;
}

// ---- LayoutUtility ---------------------------------------------------------------------------

namespace {

template <typename Get>
float Largest(const RectTransform& rect, Get get) {
    float result = 0.0f;
    for (ILayoutElement* element : rect.GetLayoutParts().elements) result = std::max(result, get(*element));
    return result;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, RectAxis axis) {
    return axis == RectAxis::Horizontal ? Largest(rect, [](ILayoutElement& e) { return e.GetMinWidth(); })
                                        : Largest(rect, [](ILayoutElement& e) { return e.GetMinHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, RectAxis axis) {
    const float preferred = axis == RectAxis::Horizontal
                                ? Largest(rect, [](ILayoutElement& e) { return e.GetPreferredWidth(); })
                                : Largest(rect, [](ILayoutElement& e) { return e.GetPreferredHeight(); });
    return std::max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, RectAxis axis) {
    return axis == RectAxis::Horizontal
               ? Largest(rect, [](ILayoutElement& e) { return e.GetFlexibleWidth(); })
               : Largest(rect, [](ILayoutElement& e) { return e.GetFlexibleHeight(); });
}

}  // namespace engine
