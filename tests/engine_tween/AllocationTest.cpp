// Stepping tweens allocates nothing once the tables have grown: neither with a steady
// set of running tweens nor when tweens are made and finished every frame.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {
std::atomic<bool> g_counting{false};
std::atomic<int> g_allocations{0};
}  // namespace

namespace {

// Every form of the global allocation functions goes through malloc and free, so that
// all of them agree (the sanitizers check that they pair up).
void* CountedMalloc(std::size_t size, std::size_t alignment) {
    if (g_counting.load(std::memory_order_relaxed)) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (size == 0) {
        size = 1;
    }
    if (alignment <= alignof(std::max_align_t)) {
        return std::malloc(size);
    }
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

void* operator new(std::size_t size) { return CountedNew(size, 0); }
void* operator new[](std::size_t size) { return CountedNew(size, 0); }
void* operator new(std::size_t size, std::align_val_t align) { return CountedNew(size, static_cast<std::size_t>(align)); }
void* operator new[](std::size_t size, std::align_val_t align) { return CountedNew(size, static_cast<std::size_t>(align)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedMalloc(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedMalloc(size, 0); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return CountedMalloc(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return CountedMalloc(size, static_cast<std::size_t>(align));
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace engine {
namespace {

class CountedAllocations {
public:
    CountedAllocations() {
        g_allocations = 0;
        g_counting = true;
    }
    ~CountedAllocations() { g_counting = false; }
    [[nodiscard]] int Count() const { return g_allocations.load(); }
};

class TweenAllocation : public ::testing::Test {
protected:
    void SetUp() override { Engine::Get().Reset(); }
    void TearDown() override { Engine::Get().Reset(); }
};

TEST_F(TweenAllocation, SteppingRunningTweensAllocatesNothing) {
    for (int i = 0; i < 200; ++i) {
        Transform& transform = *GameObject::Create("Mover")->GetTransform();
        Tweens::MoveLocal(transform, Vector3(1, 2, 3), 0.3f).SetLoops(-1, LoopType::Yoyo).OnUpdate([] {});
        Sequence sequence = Tweens::CreateSequence();
        sequence.Append(Tweens::ScaleX(transform, 2.0f, 0.1f)).AppendInterval(0.1f).AppendCallback([] {});
        sequence.SetLoops(-1);
    }
    TweenManager& manager = TweenManager::Get();
    manager.Step(1.0f / 60.0f, 1.0f / 60.0f);
    CountedAllocations counted;
    for (int frame = 0; frame < 120; ++frame) {
        manager.Step(1.0f / 60.0f, 1.0f / 60.0f);
    }
    EXPECT_EQ(counted.Count(), 0);
}

TEST_F(TweenAllocation, MakingAndFinishingTweensEveryFrameReusesThem) {
    std::vector<Transform*> pickups;
    for (int i = 0; i < 20; ++i) pickups.push_back(GameObject::Create("Pickup")->GetTransform());
    TweenManager& manager = TweenManager::Get();
    int arrived = 0;
    auto frame = [&] {
        for (Transform* pickup : pickups) {
            Tweens::Move(*pickup, Vector3(0, 0, 5), 0.1f).OnComplete([&arrived] { ++arrived; });
        }
        manager.Step(1.0f / 60.0f, 1.0f / 60.0f);
    };
    for (int i = 0; i < 30; ++i) frame();  // the tables and the pool grow to their steady size
    CountedAllocations counted;
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(counted.Count(), 0);
    EXPECT_GT(arrived, 0);
}

}  // namespace
}  // namespace engine
