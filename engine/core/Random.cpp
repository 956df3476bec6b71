/*
 * Sends each Random::Range and Value call to one process-wide current source, at first the default
 * seeded generator, which SetSource or a ScopedRandomSource can replace. The seeded generator
 * derives ints and floats from a 32-bit stream; the scripted one serves queued values and then
 * falls back to a seeded generator of its own. InitState reseeds the default, makes it current and
 * sets the offset used by ClockSeed. The shared state has no lock, so draws and source changes
 * belong on one thread.
 */
#include "engine/core/Random.h"

#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/core/Time.h"

namespace engine {
namespace {

// Advances the caller's `x` as well as returning a value, so repeated calls on one variable give a
// sequence.
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Needs k from 1 to 31: with 0 the right shift would be by 32, which is undefined.
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

// Keeps the concrete type so that InitState can call Reseed on it.
std::shared_ptr<SeededRandomSource>& DefaultSource() {
    static auto source = std::make_shared<SeededRandomSource>();
    return source;
}

uint64_t& ClockSeedOffset() {
    static uint64_t offset = 0;
    return offset;
}

std::shared_ptr<RandomSource>& CurrentSource() {
    static std::shared_ptr<RandomSource> source = DefaultSource();
    return source;
}

}  // namespace

SeededRandomSource::SeededRandomSource(uint64_t seed) {
    Reseed(seed);
}

// Two 64-bit outputs fill the four words, low half first. They come from different inputs of a
// one-to-one mix, so they can't both be zero; an all-zero state would yield zeros for ever.
void SeededRandomSource::Reseed(uint64_t seed) {
    uint64_t x = seed;
    for (int i = 0; i < 4; i += 2) {
        uint64_t v = SplitMix64(x);
        m_state[i] = static_cast<uint32_t>(v);
        m_state[i + 1] = static_cast<uint32_t>(v >> 32);
    }
}

uint32_t SeededRandomSource::NextU32() {
    const uint32_t result = Rotl(m_state[1] * 5, 7) * 9;
    const uint32_t t = m_state[1] << 9;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = Rotl(m_state[3], 11);
    return result;
}

int SeededRandomSource::RangeInt(int minInclusive, int maxExclusive) {
    // An empty range returns without a draw, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because a span such as INT_MIN to INT_MAX overflows int. For [1, 7) the span
    // is 6, and a draw of 0x80000000 picks 3, giving 4.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift maps 32 random bits onto the span without modulo bias worth noticing.
    const uint64_t pick = (static_cast<uint64_t>(NextU32()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<int64_t>(pick));
}

float SeededRandomSource::RangeFloat(float minInclusive, float maxInclusive) {
    // 24 bits give every float in [0, 1] with equal spacing, both ends included.
    const float unit = static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

int ScriptedRandomSource::RangeInt(int minInclusive, int maxExclusive) {
    if (m_ints.empty()) return m_fallback.RangeInt(minInclusive, maxExclusive);
    int value = m_ints.front();
    // The queued value is used up even when the range is empty. A queued 9 asked for in [0, 6)
    // comes back as 5.
    m_ints.pop_front();
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::clamp(value, minInclusive, maxExclusive - 1);
}

float ScriptedRandomSource::RangeFloat(float minInclusive, float maxInclusive) {
    if (m_floats.empty()) return m_fallback.RangeFloat(minInclusive, maxInclusive);
    float value = m_floats.front();
    m_floats.pop_front();
    // std::clamp needs its low bound first, so reversed arguments are put in order here.
    return std::clamp(value, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

int Random::Range(int minInclusive, int maxExclusive) {
    return CurrentSource()->RangeInt(minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return CurrentSource()->RangeFloat(minInclusive, maxInclusive);
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

void Random::InitState(uint64_t seed) {
    DefaultSource()->Reseed(seed);
    CurrentSource() = DefaultSource();
    uint64_t mixed = seed;
    ClockSeedOffset() = SplitMix64(mixed);
}

uint32_t Random::ClockSeed() {
    // At 2.5 seconds this is 2500; the sum with the offset is then cut to its low 32 bits.
    const auto milliseconds = static_cast<uint64_t>(Time::PreciseRealtime() * 1000.0);
    return static_cast<uint32_t>(ClockSeedOffset() + milliseconds);
}

void Random::SetSource(std::shared_ptr<RandomSource> source) {
    CurrentSource() = source ? std::move(source) : std::shared_ptr<RandomSource>(DefaultSource());
}

RandomSource& Random::Source() {
    return *CurrentSource();
}

void Random::FillSecureBytes(std::span<uint8_t> out) {
    size_t filled = 0;
    while (filled < out.size()) {
        // getrandom may return fewer bytes than asked or be interrupted by a signal, so the loop
        // continues from `filled`. Other failures throw, leaving the rest of the buffer unwritten.
        ssize_t n = getrandom(out.data() + filled, out.size() - filled, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error(std::string("getrandom failed: ") + std::strerror(errno));
        }
        filled += static_cast<size_t>(n);
    }
}

ScopedRandomSource::ScopedRandomSource(std::shared_ptr<RandomSource> source) : m_previous(CurrentSource()) {
    Random::SetSource(std::move(source));
}

ScopedRandomSource::~ScopedRandomSource() {
    // Puts back whatever was current at construction, so nested scopes must end in reverse order.
    CurrentSource() = m_previous;
}

}  // namespace engine
