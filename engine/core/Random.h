// Every random draw of the engine and the game goes through Random, whose source a
// test can replace: seeded for reproducible runs, scripted to force exact rolls.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>

namespace engine {

// Where random numbers come from. Implementations need not be thread-safe: draws
// happen on the main thread.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int RangeInt(int minInclusive, int maxExclusive) = 0;  // min when max <= min
    virtual float RangeFloat(float minInclusive, float maxInclusive) = 0;
};

// xoshiro128** seeded through splitmix64: fast, small state, reproducible everywhere.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(uint64_t seed = 0x9E3779B97F4A7C15ull);
    void Reseed(uint64_t seed);
    int RangeInt(int minInclusive, int maxExclusive) override;
    float RangeFloat(float minInclusive, float maxInclusive) override;
    uint32_t NextU32();

private:
    uint32_t m_state[4] = {};
};

// Answers from queued values first (clamped into the asked range), then from a
// seeded fallback. Tests use it to force a particular roll.
class ScriptedRandomSource final : public RandomSource {
public:
    explicit ScriptedRandomSource(uint64_t fallbackSeed = 1) : m_fallback(fallbackSeed) {}
    void QueueInt(int value) { m_ints.push_back(value); }
    void QueueFloat(float value) { m_floats.push_back(value); }
    int RangeInt(int minInclusive, int maxExclusive) override;
    float RangeFloat(float minInclusive, float maxInclusive) override;
    [[nodiscard]] size_t PendingInts() const { return m_ints.size(); }
    [[nodiscard]] size_t PendingFloats() const { return m_floats.size(); }

private:
    std::deque<int> m_ints;
    std::deque<float> m_floats;
    SeededRandomSource m_fallback;
};

class Random {
public:
    // Integer in [minInclusive, maxExclusive); min when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    // Real in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Real in [0, 1].
    static float Value();
    // Reseeds the default source (and makes it current), and the offset of ClockSeed.
    static void InitState(uint64_t seed);
    // What a generator made fresh "from the system clock" is seeded with: the milliseconds
    // of the engine's clock at this frame (the stepped clock of tests and headless runs,
    // the real one on the desktop) plus an offset drawn from the last InitState seed. So a
    // seeded headless run makes the same fresh generators every time, and draws made in
    // one frame share their seed as draws made in one millisecond do.
    [[nodiscard]] static uint32_t ClockSeed();

    // Replaces the source for every later draw; null restores the default seeded one.
    static void SetSource(std::shared_ptr<RandomSource> source);
    [[nodiscard]] static RandomSource& Source();

    // Cryptographically strong bytes from the operating system (never from the source above).
    static void FillSecureBytes(std::span<uint8_t> out);
};

// Swaps the random source for the lifetime of the object (tests).
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(std::shared_ptr<RandomSource> source);
    ~ScopedRandomSource();
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

private:
    std::shared_ptr<RandomSource> m_previous;
};

}  // namespace engine
