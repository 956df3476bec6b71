// The started routines of the world, in start order, and the frame steps that resume
// them. A routine's frame is destroyed when it ends or is stopped; stopping a routine
// from inside itself waits until it suspends.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "engine/core/SmallBlockPool.h"

namespace engine {
class Behaviour;
}

namespace engine::detail {

enum class WaitKind { None, Frame, ScaledTime, Realtime, EndOfFrame, Until, While };

// Pooled like the routines' frames: both reach a new peak together.
struct RoutineState : PooledNew {
    uint64_t id = 0;
    Behaviour* owner = nullptr;
    Handle<Object> ownerHandle;
    std::string name;
    std::coroutine_handle<> root;
    std::coroutine_handle<> current;  // the innermost frame, resumed next
    WaitKind wait = WaitKind::None;
    double due = 0.0;
    int frame = 0;  // frame of the suspension
    bool suspendedAtEndOfFrame = false;
    std::function<bool()> predicate;
    std::exception_ptr error;
    bool running = false;
    bool finished = false;
    bool dead = false;  // frame destroyed; removed at the next compaction

    void Suspend(std::coroutine_handle<> at, WaitKind kind);
};

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    CoroutineHandle Start(Behaviour& owner, std::string name, Coroutine routine);
    void Stop(Behaviour& owner, CoroutineHandle handle);
    void Stop(Behaviour& owner, std::string_view name);
    void StopAll(Behaviour& owner);
    [[nodiscard]] bool IsRunning(CoroutineHandle handle) const;
    // Routines neither finished nor stopped.
    [[nodiscard]] size_t LiveCount() const;
    // Resumes every routine whose wait is over: the main step after Update, or the end-of-frame step.
    void Step(bool endOfFrame);
    // Destroys every frame without resuming (world teardown).
    void Clear();

private:
    void Resume(RoutineState& state);
    void Kill(RoutineState& state);
    void Compact();
    [[nodiscard]] bool IsReady(RoutineState& state, bool endOfFrame);

    std::vector<std::unique_ptr<RoutineState>> m_routines;
    // States of ended routines, reused by the next starts so a steady frame allocates nothing.
    std::vector<std::unique_ptr<RoutineState>> m_spare;
    uint64_t m_nextId = 1;
    int m_stepping = 0;
    size_t m_dead = 0;
};

}  // namespace engine::detail
