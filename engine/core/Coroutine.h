// Resumable routines on C++20 coroutines. A routine is a member function returning
// Coroutine, started on a behaviour with StartCoroutine; it runs at once up to its first
// wait and is then resumed by the engine after Update (end-of-frame waits after
// rendering). Waits resume at the earliest in the next frame's routine step:
//   co_await NextFrame{};                  (or co_await nullptr)
//   co_await WaitForSeconds{1.3f};         scaled time: stops while the time scale is 0
//   co_await WaitForSecondsRealtime{3};    real time
//   co_await WaitForEndOfFrame{};          this frame's end, after rendering
//   co_await WaitUntil{[&] { return done; }};   checked every frame; no wait when true now
//   co_await WaitWhile{[&] { return busy; }};
//   co_await OtherRoutine();               runs the nested routine to its end
// A routine stops when it returns, is stopped (by handle, name or all at once), or its
// behaviour is disabled, deactivated or destroyed; its frame is destroyed then.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/SmallBlockPool.h"

namespace engine {

namespace detail {
struct RoutineState;
}

class Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        [[nodiscard]] bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;  // the started routine this frame runs in
        std::coroutine_handle<> continuation;   // the routine awaiting this one, if nested

        // Frames come from reused blocks: routines start and end every frame (delayed
        // calls, pooled effects' life times), and a steady frame allocates nothing.
        static void* operator new(std::size_t size) { return SmallBlockPool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            SmallBlockPool::Free(frame, size);
        }

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // `co_await nullptr` waits one frame, like NextFrame.
        auto await_transform(std::nullptr_t);
        template <typename Awaitable>
        Awaitable&& await_transform(Awaitable&& awaitable) {
            return std::forward<Awaitable>(awaitable);
        }
    };

    Coroutine() = default;
    Coroutine(Coroutine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine();

    [[nodiscard]] bool IsEmpty() const { return !m_handle; }
    // Hands the frame over (StartCoroutine takes it).
    Handle Release() { return std::exchange(m_handle, {}); }

    // Awaiting a routine runs it inside the awaiting one until it returns.
    [[nodiscard]] bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    explicit Coroutine(Handle handle) : m_handle(handle) {}
    Handle m_handle;
};

// Identifies a started routine for StopCoroutine; empty when the start was refused.
struct CoroutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const CoroutineHandle&, const CoroutineHandle&) = default;
};

struct NextFrame {
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle routine) const;
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    float seconds = 0.0f;  // scaled
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle routine) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle routine) const;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle routine) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    [[nodiscard]] bool await_ready() const { return predicate(); }
    void await_suspend(Coroutine::Handle routine);
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    [[nodiscard]] bool await_ready() const { return !predicate(); }
    void await_suspend(Coroutine::Handle routine);
    void await_resume() const noexcept {}
};

inline auto Coroutine::promise_type::await_transform(std::nullptr_t) {
    return NextFrame{};
}

}  // namespace engine
