// Where frame time comes from. The desktop runner uses the real clock; the headless
// runner and every test use a stepped clock, so a run is the same on every machine.
#pragma once

#include <chrono>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock's own origin; never decreases.
    [[nodiscard]] virtual double Now() const = 0;
    // Called by the engine once at the start of every frame, before Now() is read.
    virtual void BeginFrame() {}
};

class RealClock final : public Clock {
public:
    RealClock() : m_origin(std::chrono::steady_clock::now()) {}
    [[nodiscard]] double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_origin).count();
    }

private:
    std::chrono::steady_clock::time_point m_origin;
};

// Every frame lasts exactly `stepSeconds` (1/60 s by default).
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(double stepSeconds = 1.0 / 60.0) : m_step(stepSeconds) {}
    [[nodiscard]] double Now() const override { return static_cast<double>(m_frames) * m_step; }
    void BeginFrame() override { ++m_frames; }
    [[nodiscard]] double StepSeconds() const { return m_step; }

private:
    double m_step;
    long long m_frames = 0;
};

}  // namespace engine
