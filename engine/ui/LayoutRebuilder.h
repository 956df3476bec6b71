// Deferred layout: a change that may move a layout (a new size, a new child, a text that
// grew) marks the outermost layout root above it; the UI system rebuilds the marked roots
// once before routing events and once before drawing, so a layout is recomputed only when
// something it depends on changed. A rebuild walks down through layout components only;
// a layout below a plain holder is reached through the mark its own new size makes, and
// such marks made during a rebuild are rebuilt in the same pass. Marks the rebuild makes
// inside the layout it is walking are dropped: the walk takes care of them.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Implemented by layout components whose fields are plain data: the UI system polls them
// every frame so that a field written straight (by game code or a template) marks the
// layout like a setter would.
class ILayoutPolled {
public:
    virtual ~ILayoutPolled() = default;
    virtual void PollLayoutChanges() = 0;
};

class LayoutRebuilder {
public:
    // Marks the layout that `rect` takes part in: its own controllers and every layout
    // group above it. Nothing happens when no controller is involved.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Rebuilds every marked root, and the roots those rebuilds mark; returns how many were
    // rebuilt.
    static int RebuildDirty();
    // Rebuilds the layout below `root` at once: sizes bottom-up, then placement top-down,
    // widths before heights; then the layouts that marked themselves meanwhile.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    [[nodiscard]] static bool IsRebuilding() { return s_rebuilding; }
    [[nodiscard]] static bool HasPending() { return !s_dirty.empty(); }
    // Forgets marks and polled components (the engine's world was reset).
    static void Clear();

    // Enabled layout components join the poll; PollAll runs each once.
    static void AddPolled(Behaviour& component);
    static void RemovePolled(const Behaviour& component);
    static void PollAll();

private:
    static void RebuildRoot(RectTransform& root);
    // Rebuilds the roots marked after the first `kept` until no rebuild marks another
    // (bounded, should two layouts keep moving each other); returns how many were rebuilt.
    static int RebuildMarked(std::size_t kept);

    static inline std::vector<Handle<Behaviour>> s_polled;
    static inline std::vector<Handle<RectTransform>> s_dirty;
    static inline std::vector<Handle<RectTransform>> s_working;  // reused while rebuilding
    static inline bool s_rebuilding = false;
    static inline const RectTransform* s_walking = nullptr;  // the root being rebuilt
};

// The sizes an object asks for, from every enabled layout element on it.
class LayoutUtility {
public:
    [[nodiscard]] static float GetMinSize(const RectTransform& rect, RectAxis axis);
    // Never below the minimum.
    [[nodiscard]] static float GetPreferredSize(const RectTransform& rect, RectAxis axis);
    [[nodiscard]] static float GetFlexibleSize(const RectTransform& rect, RectAxis axis);
};

}  // namespace engine
