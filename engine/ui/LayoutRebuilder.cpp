// The rebuild walks only where layout lives: sizes are gathered below objects that carry
// layout elements, placement descends only below objects that carry controllers, so the
// rest of a screen costs nothing.
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cstddef>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {
namespace {

// Collects layout roots in s_dirty and recomputes them in rounds. MarkLayoutForRebuild finds and
// queues a root, RebuildMarked moves the queue into s_working, and RebuildRoot runs the passes
// over each tree. s_rebuilding stops a nested call from draining the queue, and s_walking lets
// marks for the tree in progress be ignored. The polled list is separate and feeds the queue
// through the components' own checks. LayoutUtility reads the sizes the elements report.
void CalculateInputs(RectTransform& rect, RectAxis axis) {
    if (!rect.GetGameObject()->IsActiveInHierarchy()) return;
    const RectTransform::LayoutParts& parts = rect.GetLayoutParts();
    // An object without elements ends the descent, even if objects further down have some.
    if (parts.elements.empty()) return;
    // Children go first, because a parent's element may add up the sizes its children have just
    // computed.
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
    // These run first, so whatever they change on this rectangle is in place before the other
    // controllers run. The children follow last, working from the sizes set here.
    for (ILayoutController* controller : parts.selfControllers) Control(*controller, axis);
    for (ILayoutController* controller : parts.controllers) Control(*controller, axis);
    for (int i = 0; i < rect.GetChildCount(); ++i) {
        if (auto* child = RectTransform::Cast(rect.GetChild(i))) PerformControl(*child, axis);
    }
}

bool HasGroup(const RectTransform& rect) {
    return rect.GetLayoutParts().hasGroup;
}

// Rounds of marks a single rebuild may cause; past it the rest waits for the next one.
constexpr int kMaxRebuildRounds = 8;

// Restored however the rebuild ends: a layout element of game code may throw.
template <typename T>
class ScopedValue {
public:
    // m_was copies the slot before the body overwrites it. Nested scopes unwind in reverse, so an
    // inner rebuild hands s_walking back to the outer root.
    ScopedValue(T& slot, T value) : m_slot(slot), m_was(slot) { slot = value; }
    ~ScopedValue() { m_slot = m_was; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& m_slot;
    T m_was;
};

}  // namespace

// Climbs while each parent has a group and keeps the topmost. For a plain C inside group B inside
// group A, the root is A; with a plain holder between A and B, the climb stops there and the root
// is B.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    if (!rect.GetGameObject()->IsActiveInHierarchy()) return;
    RectTransform* root = rect.GetLayoutParts().HasControllers() ? &rect : nullptr;
    for (RectTransform* parent = rect.GetParentRect(); parent != nullptr && HasGroup(*parent);
         parent = parent->GetParentRect()) {
        root = parent;
    }
    // Only marks for the very root being walked are dropped; another root marked during a rebuild
    // is queued for a later round.
    if (root == nullptr || (s_rebuilding && root == s_walking)) return;
    const Handle<RectTransform> handle(root);
    if (std::find(s_dirty.begin(), s_dirty.end(), handle) == s_dirty.end()) s_dirty.push_back(handle);
}

// Widths are placed before heights are measured, because a height can depend on the final width,
// as with wrapped text.
void LayoutRebuilder::RebuildRoot(RectTransform& root) {
    const ScopedValue<const RectTransform*> walking(s_walking, &root);
    CalculateInputs(root, RectAxis::Horizontal);
    PerformControl(root, RectAxis::Horizontal);
    CalculateInputs(root, RectAxis::Vertical);
    PerformControl(root, RectAxis::Vertical);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    if (s_rebuilding) {
        // From game code inside a rebuild: the outer rebuild takes the marks this one makes.
        RebuildRoot(root);
        return;
    }
    // Marks already waiting stay for the frame's rebuild; only the ones this rebuild makes
    // are rebuilt here.
    const std::size_t waiting = s_dirty.size();
    // With 3 marks waiting and 2 made by this rebuild, RebuildMarked(3) takes just the last 2. An
    // exception from `root` itself reaches the caller, unlike those from marked roots, and the
    // flag is still restored.
    const ScopedValue<bool> rebuilding(s_rebuilding, true);
    RebuildRoot(root);
    RebuildMarked(waiting);
}

int LayoutRebuilder::RebuildDirty() {
    if (s_dirty.empty() || s_rebuilding) return 0;
    const ScopedValue<bool> rebuilding(s_rebuilding, true);
    return RebuildMarked(0);
}

int LayoutRebuilder::RebuildMarked(std::size_t kept) {
    int rebuilt = 0;
    for (int round = 0; round < kMaxRebuildRounds && s_dirty.size() > kept; ++round) {
        // Works on a copy, because rebuilding a root may append to s_dirty and move its storage.
        // Cutting the queue back to `kept` first means that anything beyond it afterwards belongs
        // to the next round.
        s_working.assign(s_dirty.begin() + static_cast<std::ptrdiff_t>(kept), s_dirty.end());
        s_dirty.resize(kept);
        for (const Handle<RectTransform>& handle : s_working) {
            RectTransform* root = handle.Get();
            // A root destroyed or hidden since it was marked loses its mark without being counted.
            if (root == nullptr || !root->GetGameObject()->IsActiveInHierarchy()) continue;
            // Caught per root, so one failing layout does not stop the others. A failed root still
            // counts as rebuilt and is not queued again here.
            try {
                RebuildRoot(*root);
            } catch (const std::exception& error) {
                Log::Exception("Layout of '{}' failed: {}", root->GetName(), error.what());
            } catch (...) {
                Log::Exception("Layout of '{}' failed", root->GetName());
            }
            ++rebuilt;
        }
        s_working.clear();
    }
    if (s_dirty.size() > kept) {
        Log::Warning("Layout: still moving after {} rounds of rebuilds; the rest waits for the next frame",
                     kMaxRebuildRounds);
    }
    return rebuilt;
}

void LayoutRebuilder::AddPolled(Behaviour& component) {
    const Handle<Behaviour> handle(&component);
    if (std::find(s_polled.begin(), s_polled.end(), handle) == s_polled.end()) s_polled.push_back(handle);
}

// Handles whose component is already gone do not match here; PollAll removes them.
void LayoutRebuilder::RemovePolled(const Behaviour& component) {
    std::erase_if(s_polled, [&](const Handle<Behaviour>& handle) { return handle.Get() == &component; });
}

void LayoutRebuilder::PollAll() {
    std::erase_if(s_polled, [](const Handle<Behaviour>& handle) { return !handle.IsValid(); });
    // Indexing, not iterating: a poll may enable another layout component.
    for (size_t i = 0; i < s_polled.size(); ++i) {
        // The list stores Behaviour handles, so the interface is looked up at run time; an empty
        // handle or a component without the interface is skipped.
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

// Starting from 0 means no elements gives 0 and negative answers are ignored: -1, 40 and 25 give
// 40.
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
    // The two maxima can come from different elements: a preferred 30 on one and a minimum 50 on
    // another give 50.
    return std::max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, RectAxis axis) {
    return axis == RectAxis::Horizontal
               ? Largest(rect, [](ILayoutElement& e) { return e.GetFlexibleWidth(); })
               : Largest(rect, [](ILayoutElement& e) { return e.GetFlexibleHeight(); });
}

}  // namespace engine
