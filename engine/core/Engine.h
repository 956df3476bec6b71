// The engine: owns the world (objects, scenes, routines, delayed calls, systems) and runs
// one frame per Tick, in this order:
//   1. clock and Time advance
//   2. pending Start calls
//   3. Input systems (input and UI events)
//   4. as many fixed steps as scaled time owes: FixedUpdate, then FixedStep systems
//   5. pending Start calls (objects made during 3 and 4)
//   6. Update, then Update systems
//   7. due delayed calls (Invoke), then due routines
//   8. LateUpdate, then LateUpdate systems, then Render systems
//   9. end-of-frame waits, then EndOfFrame systems
//  10. deferred and due delayed destruction
//  11. requested scene loads and asynchronous load steps; a requested quit
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameContext.h"

namespace engine {

namespace detail {
class World;
}

class Engine {
public:
    [[nodiscard]] static Engine& Get();

    // Runs one frame (see above). Re-entrant calls are refused with a log line.
    void Tick();
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) Tick();
    }
    [[nodiscard]] bool IsInFrame() const;
    // The phase the frame is in (Update also covers delayed calls and routines, EndOfFrame
    // the end-of-frame waits); empty outside a frame and while Start calls or destruction run.
    [[nodiscard]] std::optional<FramePhase> CurrentPhase() const;

    // A fresh world for tests and runners: every object is dropped without callbacks
    // (destructors only), then systems, routines, delayed calls and scenes; then the game
    // context is cleared and the reset callbacks run; Time starts over on a new stepped
    // clock at 1/60 s.
    void Reset();
    // The game state of this world (managers, static fields of game classes).
    [[nodiscard]] GameContext& Context() { return *m_context; }
    // Run by every Reset() after the game context is cleared, in the order added: for state
    // a package keeps outside the context (caches). A name added again replaces its callback.
    void AddResetCallback(std::string name, std::function<void()> callback);
    // Ends the run properly: OnApplicationQuit is not sent here (see Application::Quit),
    // but every object gets OnDisable and OnDestroy before it goes.
    void Shutdown();

    // Replaces the clock; Time's real time starts over from the new clock's present.
    void SetClock(std::unique_ptr<Clock> clock);
    [[nodiscard]] Clock& GetClock();

    // Systems run in ascending `order`, then in the order they were added.
    void AddSystem(std::shared_ptr<EngineSystem> system, int order = 0);
    void RemoveSystem(const EngineSystem* system);
    template <typename T>
    [[nodiscard]] T* GetSystem() const {
        for (const auto& system : Systems()) {
            if (auto* match = dynamic_cast<T*>(system.get())) return match;
        }
        return nullptr;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<EngineSystem>>& Systems() const;

    // Live game objects, prototypes of loaded templates included.
    [[nodiscard]] size_t ObjectCount() const;

    // Engine internal.
    [[nodiscard]] detail::World& GetWorld() { return *m_world; }

private:
    Engine();
    ~Engine();
    struct ResetCallback {
        std::string name;
        std::function<void()> callback;
    };

    std::unique_ptr<detail::World> m_world;
    std::unique_ptr<GameContext> m_context;
    std::vector<ResetCallback> m_resetCallbacks;
};

}  // namespace engine
