// The shared per-frame dispatcher for plain code that needs a frame, late-frame or
// fixed-step call without being a component: one Updater on a scene object "updater"
// kept across scene loads, made when the first callback is added. The scaled, late,
// fixed-step and UI lists stop while the game is paused (GamePaused, which the game
// controller sets); the unscaled lists keep running. Main thread only.
#pragma once

#include "engine/core/GameContext.h"
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "framework/BoundCallback.h"

class Updater : public engine::Behaviour {
public:
    using FrameCallback = BoundCallback<float>;  // receives the frame's delta in seconds
    using Callback = BoundCallback<>;

    // The updater, made (object "updater", kept across scene loads) when there is none
    // or the last one was destroyed.
    static Updater* GetUpdater();
    // The object's Updater component, added when missing.
    static Updater* Get(engine::GameObject* object);
    // Destroys the updater's object (at the end of the frame); the next add makes a new one.
    static void UpdaterDeinit();

    // Adding appends (a callback added twice runs twice); removing takes out the last equal
    // one. Removals never make the updater. `name` only labels the caller.
    static void AddUpdate(std::string_view name, const FrameCallback& callback, bool ignoreTimeScale);
    // Removes from both the scaled and the unscaled list.
    static void RemoveUpdate(std::string_view name, const FrameCallback& callback);
    static void AddLateUpdate(const Callback& callback);
    static void RemoveLateUpdate(const Callback& callback);
    static void AddFixedUpdate(const Callback& callback);
    static void RemoveFixedUpdate(const Callback& callback);
    // With ignoreTimeScale the callback runs every frame on unscaled time, paused or not.
    static void AddUpdateUI(const FrameCallback& callback, bool ignoreTimeScale);
    // Removes from both UI lists.
    static void RemoveUpdateUI(const FrameCallback& callback);

    // The engine's clock, read directly.
    [[nodiscard]] static float delta();             // scaled frame delta, seconds
    [[nodiscard]] static float deltaIgnoreTime();   // unscaled frame delta, seconds
    [[nodiscard]] static float AliveTime();         // scaled seconds since start-up
    [[nodiscard]] static float unscaleAliveTime();  // unscaled seconds since start-up

    // Whether the game is paused: the game controller's pause flag, read afresh for each
    // list about to be delivered. A new world starts unpaused.
    static inline engine::ContextField<bool> GamePaused{false};

protected:
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    // A list delivered through a snapshot: callbacks added or removed while it runs take
    // effect from the next delivery. Copied only when changed during a delivery, so a
    // steady frame allocates nothing.
    template <class T>
    class CallbackList {
    public:
        void Add(const T& callback);
        void Remove(const T& callback);
        [[nodiscard]] bool Empty() const { return !m_items || m_items->empty(); }
        // Callbacks whose target object is gone are skipped, then removed.
        template <class... Args>
        void Call(Args... args) {
            if (Empty()) return;
            const std::shared_ptr<const std::vector<T>> snapshot = m_items;
            bool sawGone = false;
            for (const T& callback : *snapshot) {
                if (callback.IsTargetGone()) {
                    sawGone = true;
                    continue;
                }
                callback(args...);
            }
            if (sawGone) RemoveGone();
        }

    private:
        void MakeWritable();
        void RemoveGone();
        std::shared_ptr<std::vector<T>> m_items;
    };

    static bool IsPaused();

    CallbackList<FrameCallback> onUpdate;              // scaled delta, not while paused
    CallbackList<FrameCallback> onUpdateIgnoreTime;    // unscaled delta, also while paused
    CallbackList<Callback> onLateUpdate;               // after the frame's updates, not while paused
    CallbackList<Callback> onFixedUpdate;              // each fixed step, not while paused
    CallbackList<FrameCallback> onUpdateUI;            // scaled delta, not while paused
    CallbackList<FrameCallback> onUpdateUIIgnoreTime;  // unscaled delta, also while paused

    static inline engine::Handle<Updater> updater;
    static inline engine::ContextField<bool> bCreate{
        false};  // GetUpdater made an updater that Deinit did not remove
};

ENGINE_COMPONENT(Updater, ::engine::Behaviour);
