// Size classes of 32 bytes. Each thread keeps, per class, as many free blocks as it took
// from the heap for that class (at least kKeptPerClass, for blocks freed by a thread that
// did not make them); the rest go back to the heap. The lists are plain arrays, so a block
// freed while the thread's storage is being torn down (a static holding a routine) is never
// lost in a destroyed container: once the thread drained its lists, blocks go to the heap.
//
// A class that runs dry takes as many blocks again as it has made so far, all at once: a
// battle's routines and timers reach a new peak now and then long after its start (a few
// in a hundred over a minute), and each peak would otherwise cost the frame it comes in one
// allocation per block. Doubling, the spare blocks cover the next peaks, and a class is
// refilled only a handful of times in a whole run. Every block stays a heap block of its
// own, so any of them can still go back to the heap alone.
#include "engine/core/SmallBlockPool.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGranule = 32;
constexpr std::size_t kClasses = SmallBlockPool::kMaxBlock / kGranule;
constexpr std::size_t kKeptPerClass = 4096;
// A refill takes at most this many bytes of blocks (1,024 blocks of the largest class).
constexpr std::size_t kMaxRefillBytes = std::size_t{1} << 20;

struct FreeBlock {
    FreeBlock* next;
};

// Trivially destructible, so it stays usable for the whole life of the thread.
struct FreeLists {
    FreeBlock* head[kClasses];
    std::size_t count[kClasses];
    std::size_t made[kClasses];  // blocks of the class this thread took from the heap
    bool drained;
};

thread_local FreeLists t_lists{};

// Hands the thread's kept blocks back to the heap when the thread ends.
struct Drainer {
    ~Drainer() {
        for (std::size_t c = 0; c < kClasses; ++c) {
            while (FreeBlock* block = t_lists.head[c]) {
                t_lists.head[c] = block->next;
                ::operator delete(block, (c + 1) * kGranule);
            }
            t_lists.count[c] = 0;
        }
        t_lists.drained = true;
    }
};

thread_local Drainer t_drainer;

std::size_t ClassOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / kGranule;
}

}  // namespace

void* SmallBlockPool::Allocate(std::size_t size) {
    if (!kPooled || size > kMaxBlock) return ::operator new(size);
    const std::size_t c = ClassOf(size);
    if (FreeBlock* block = t_lists.head[c]) {
        t_lists.head[c] = block->next;
        --t_lists.count[c];
        return block;
    }
    (void)&t_drainer;  // registers the drain at thread exit with the first pooled block
    const std::size_t blockSize = (c + 1) * kGranule;
    const std::size_t spare = std::min(t_lists.made[c], kMaxRefillBytes / blockSize);
    void* taken = ::operator new(blockSize);
    t_lists.made[c] += 1 + spare;
    for (std::size_t i = 0; i < spare && !t_lists.drained; ++i) {
        auto* block = static_cast<FreeBlock*>(::operator new(blockSize));
        block->next = t_lists.head[c];
        t_lists.head[c] = block;
        ++t_lists.count[c];
    }
    return taken;
}

void SmallBlockPool::Free(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (!kPooled || size > kMaxBlock) {
        ::operator delete(block, size);
        return;
    }
    const std::size_t c = ClassOf(size);
    if (t_lists.drained || t_lists.count[c] >= std::max(kKeptPerClass, t_lists.made[c])) {
        ::operator delete(block, (c + 1) * kGranule);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = t_lists.head[c];
    t_lists.head[c] = freed;
    ++t_lists.count[c];
}

}  // namespace engine
