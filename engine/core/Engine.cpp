// Engine: the process-wide owner of the world.
#include "engine/core/Engine.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/core/detail/World.h"

namespace engine {

Engine::Engine() : m_world(std::make_unique<detail::World>()), m_context(std::make_unique<GameContext>()) {}

Engine::~Engine() = default;

Engine& Engine::Get() {
    // Never destroyed: at process exit, component destructors would otherwise run after
    // statics they may use (the log, registries, other packages' singletons) are gone.
    // Runners end a run with Shutdown.
    static Engine* engine = new Engine();
    return *engine;
}

void Engine::Tick() {
    m_world->Tick();
}

bool Engine::IsInFrame() const {
    return m_world->IsInFrame();
}

std::optional<FramePhase> Engine::CurrentPhase() const {
    return m_world->CurrentPhase();
}

size_t Engine::ObjectCount() const {
    return m_world->ObjectCount();
}

void Engine::Reset() {
    // Emptied while still current, so that destructors that look the world up find it.
    m_world->DropEverything();
    m_world.reset();
    detail::World::ResetTime();
    m_world = std::make_unique<detail::World>();
    m_context->Clear();
    for (const ResetCallback& entry : m_resetCallbacks) entry.callback();
}

void Engine::AddResetCallback(std::string name, std::function<void()> callback) {
    for (ResetCallback& entry : m_resetCallbacks) {
        if (entry.name == name) {
            entry.callback = std::move(callback);
            return;
        }
    }
    m_resetCallbacks.push_back({std::move(name), std::move(callback)});
}

void Engine::Shutdown() {
    m_world->DestroyAll();
}

void Engine::SetClock(std::unique_ptr<Clock> clock) {
    if (clock) m_world->SetClock(std::move(clock));
}

Clock& Engine::GetClock() {
    return m_world->GetClock();
}

void Engine::AddSystem(std::shared_ptr<EngineSystem> system, int order) {
    m_world->AddSystem(std::move(system), order);
}

void Engine::RemoveSystem(const EngineSystem* system) {
    m_world->RemoveSystem(system);
}

const std::vector<std::shared_ptr<EngineSystem>>& Engine::Systems() const {
    return m_world->Systems();
}

}  // namespace engine
