// Engine systems: where each phase hook runs in the frame, their order, and their
// exception boundary.
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineFixture.h"
#include "engine/core/Log.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Every hook goes through Note, which checks that the engine reports the matching phase while the
// hook runs, then journals "<name>.<hook>". Probes and recorders can share one journal, so the
// entries show their order relative to each other.
class PhaseProbe final : public EngineSystem {
public:
    PhaseProbe(Journal* journal, std::string name) : m_journal(journal), m_name(std::move(name)) {}
    std::string_view Name() const override { return m_name; }
    void OnInput() override { Note("Input", FramePhase::Input); }
    void OnFixedStep(float) override { Note("FixedStep", FramePhase::FixedStep); }
    void OnUpdate() override { Note("Update", FramePhase::Update); }
    void OnLateUpdate() override { Note("LateUpdate", FramePhase::LateUpdate); }
    void OnRender() override { Note("Render", FramePhase::Render); }
    void OnEndOfFrame() override { Note("EndOfFrame", FramePhase::EndOfFrame); }

private:
    // The streamed name tells which hook saw the wrong phase. EXPECT does not stop the test, so
    // the entry is journalled even on a mismatch.
    void Note(const char* name, FramePhase phase) {
        EXPECT_EQ(Engine::Get().CurrentPhase(), phase) << name;
        m_journal->push_back(m_name + "." + name);
    }
    Journal* m_journal;
    std::string m_name;
};

class FailingSystem final : public EngineSystem {
public:
    std::string_view Name() const override { return "physics"; }
    void OnFixedStep(float) override { throw std::runtime_error("broadphase overflow"); }
};

using Systems = EngineTest;

// The lower order number runs first although it was added second, and behaviours run before the
// systems in each phase they share. The first frame is thrown away because it holds Awake,
// OnEnable and Start but no fixed step: 1/60 s is less than the 0.02 s step.
TEST_F(Systems, PhaseHooksRunAroundTheBehaviourPhasesInOrder) {
    Journal journal;
    Engine::Get().AddSystem(std::make_shared<PhaseProbe>(&journal, "late"), 10);
    Engine::Get().AddSystem(std::make_shared<PhaseProbe>(&journal, "early"), -10);
    GameObject::Create("hero")->AddComponent<Recorder>(&journal);
    Frames(1);
    journal.clear();
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("early.Input", "late.Input", "hero.FixedUpdate", "early.FixedStep",
                                     "late.FixedStep", "hero.Update", "early.Update", "late.Update",
                                     "hero.LateUpdate", "early.LateUpdate", "late.LateUpdate", "early.Render",
                                     "late.Render", "early.EndOfFrame", "late.EndOfFrame"));
    EXPECT_NE(Engine::Get().GetSystem<PhaseProbe>(), nullptr);
    // Between ticks no phase is current, so the optional is empty again.
    EXPECT_FALSE(Engine::Get().CurrentPhase().has_value());
}

// Two frames are needed before FailingSystem throws, since the first owes no fixed step. The local
// shared_ptr keeps the probe alive after its removal, so an empty journal means that the engine
// stopped calling it.
TEST_F(Systems, RemovedSystemsStopAndThrowingOnesAreLogged) {
    Journal journal;
    auto probe = std::make_shared<PhaseProbe>(&journal, "probe");
    Engine::Get().AddSystem(probe);
    Engine::Get().AddSystem(std::make_shared<FailingSystem>());
    LogCapture capture;
    Frames(2);
    EXPECT_TRUE(
        capture.Contains(LogLevel::Exception, "OnFixedStep of system 'physics' threw: broadphase overflow"));
    Engine::Get().RemoveSystem(probe.get());
    journal.clear();
    Frames(1);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Engine::Get().GetSystem<PhaseProbe>(), nullptr);
}

}  // namespace
}  // namespace engine::testing
