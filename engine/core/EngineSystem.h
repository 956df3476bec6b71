// The plug-in point for engine subsystems (input, UI events, physics, tweens, audio,
// rendering): each overrides the phases it runs in. Registered on the Engine, called in
// registration order (lower `order` first) at fixed points of every frame:
//   Input       frame start, after pending Starts, before the fixed steps
//   FixedStep   once per fixed step, after every FixedUpdate (physics and its triggers)
//   Update      after every Update, before delayed calls and routines (tweens, audio)
//   LateUpdate  after every LateUpdate
//   Render      after LateUpdate systems
//   EndOfFrame  after the end-of-frame waits, before deferred destruction
// Each call is an exception boundary.
#pragma once

#include <string_view>

namespace engine {

enum class FramePhase { Input, FixedStep, Update, LateUpdate, Render, EndOfFrame };

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Used in log lines.
    [[nodiscard]] virtual std::string_view Name() const = 0;

    virtual void OnInput() {}
    virtual void OnFixedStep(float fixedDeltaSeconds) { (void)fixedDeltaSeconds; }
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnRender() {}
    virtual void OnEndOfFrame() {}
};

}  // namespace engine
