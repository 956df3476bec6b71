// Replaces the program's global allocation functions with counting ones (linked into the
// tests and benchmarks that show a path allocates nothing).
#include "tests/support/AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
// Constant initialisation sets this to zero before any dynamic initialiser runs, so allocations
// made by other files' static objects are counted and not wiped later.
std::atomic<long long> g_allocations{0};
}  // namespace

long long testsupport::AllocationCount() {
    // Relaxed order is enough for a plain total: the count covers all threads but orders no other
    // memory between them.
    return g_allocations.load(std::memory_order_relaxed);
}

namespace {

// Every form of the global allocation functions goes through malloc and free, so that
// all of them agree (the sanitizers check that they pair up).
void* CountedMalloc(std::size_t size, std::size_t alignment) {
    // Counted before the memory is requested, so a failed attempt counts too.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which CountedNew would take for exhaustion and turn into
    // bad_alloc, while operator new must return a real pointer even for zero bytes.
    if (size == 0) {
        size = 1;
    }
    // The forms without an alignment argument pass 0 and so always take this branch; malloc
    // already aligns for max_align_t.
    if (alignment <= alignof(std::max_align_t)) {
        return std::malloc(size);
    }
    // aligned_alloc is given a size that is a multiple of the alignment: 100 bytes at alignment 64
    // become 163 / 64 * 64 = 128.
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    return std::aligned_alloc(alignment, rounded);
}

void* CountedNew(std::size_t size, std::size_t alignment) {
    if (void* memory = CountedMalloc(size, alignment)) {
        return memory;
    }
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return CountedNew(size, 0);
}
void* operator new[](std::size_t size) {
    return CountedNew(size, 0);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return CountedNew(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return CountedNew(size, static_cast<std::size_t>(align));
}
// The nothrow forms call CountedMalloc directly and hand its null to the caller; going through
// CountedNew would throw out of a noexcept function and end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return CountedMalloc(size, 0);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return CountedMalloc(size, 0);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return CountedMalloc(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return CountedMalloc(size, static_cast<std::size_t>(align));
}
// None of the delete forms touches the counter, so the count never falls and a window measures
// allocations made, not memory still held. free accepts null, as delete requires.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
// The language calls the nothrow deletes itself when a constructor throws inside a new
// (std::nothrow) expression.
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
