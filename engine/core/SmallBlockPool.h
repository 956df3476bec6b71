// Reused storage for the small blocks that come and go every frame (routine frames,
// shared timer and shot records): freed blocks are kept per size class and handed out
// again, so a steady frame allocates nothing. Each thread keeps its own blocks; a block
// may be freed on another thread than the one that took it. Blocks above kMaxBlock go
// straight to the global heap, and so does everything under a sanitizer, which should
// see every block's life.
#pragma once

#include <cstddef>
#include <new>

namespace engine {

class SmallBlockPool {
public:
    static constexpr std::size_t kMaxBlock = 1024;

    // `size` bytes aligned for any fundamental type; throws std::bad_alloc like operator new.
    [[nodiscard]] static void* Allocate(std::size_t size);
    // `size` must be the size the block was allocated with.
    static void Free(void* block, std::size_t size) noexcept;
};

// A standard allocator over the pool, for std::allocate_shared and containers.
template <typename T>
struct PooledAllocator {
    using value_type = T;

    PooledAllocator() = default;
    template <typename U>
    PooledAllocator(const PooledAllocator<U>&) noexcept {}

    [[nodiscard]] T* allocate(std::size_t count) {
        static_assert(alignof(T) <= alignof(std::max_align_t), "over-aligned types take the heap");
        return static_cast<T*>(SmallBlockPool::Allocate(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept { SmallBlockPool::Free(block, count * sizeof(T)); }

    template <typename U>
    friend bool operator==(const PooledAllocator&, const PooledAllocator<U>&) noexcept {
        return true;
    }
};

// A base that makes `new T` take pooled blocks: for small records made every frame behind
// a pointer, such as a callable too large for a std::function's own storage.
struct PooledNew {
    static void* operator new(std::size_t size) { return SmallBlockPool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { SmallBlockPool::Free(block, size); }
};

}  // namespace engine
