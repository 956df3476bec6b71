// Sequences whose children end on times that do not add up exactly in any precision: the
// callbacks appended at the end still run, when played through and when completed early,
// and a sequence killed from inside one of its steps stops there.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

struct ChildDurations {
    float first;
    float second;
};

// The two pairs seen to lose their end callback, then pairs drawn once with a fixed seed.
std::vector<ChildDurations> DurationTable() {
    std::vector<ChildDurations> table = {{0.2f, 0.3f}, {0.15f, 0.6f}};
    std::mt19937 random(20261227u);
    std::uniform_real_distribution<float> seconds(0.01f, 1.5f);
    for (int i = 0; i < 16; ++i) {
        const float first = seconds(random);
        table.push_back({first, seconds(random)});
    }
    return table;
}

class SequenceTimingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        transform = GameObject::Create("Panel")->GetTransform();
    }
    void TearDown() override { Engine::Get().Reset(); }

    // Two moves with a callback after each and a completion, every call noted in `calls`.
    Sequence TwoMoves(ChildDurations durations) {
        Sequence sequence = Tweens::CreateSequence();
        sequence.Append(Tweens::MoveLocalX(*transform, 4.0f, durations.first));
        sequence.AppendCallback([this] { calls.push_back("after first"); });
        sequence.Append(Tweens::MoveLocalY(*transform, 3.0f, durations.second));
        sequence.AppendCallback([this] { calls.push_back("after second"); });
        sequence.OnComplete([this] { calls.push_back("complete"); });
        return sequence;
    }

    Transform* transform = nullptr;
    std::vector<std::string> calls;
};

const std::vector<std::string> kEveryCall = {"after first", "after second", "complete"};

// Played through, or completed early with Kill(true) after its first frame.
TEST_F(SequenceTimingTest, EveryAppendedCallbackRunsOnceWhateverTheDurations) {
    for (const bool completeEarly : {false, true}) {
        for (const ChildDurations durations : DurationTable()) {
            SCOPED_TRACE(std::string(completeEarly ? "completed early: " : "played through: ") +
                         std::to_string(durations.first) + " + " + std::to_string(durations.second));
            calls.clear();
            transform->SetLocalPosition({0, 0, 0});
            Sequence sequence = TwoMoves(durations);
            if (completeEarly) {
                Engine::Get().Tick();
                sequence.Kill(true);
            } else {
                Engine::Get().Tick(static_cast<int>((durations.first + durations.second) * 60.0f) + 3);
            }
            EXPECT_EQ(calls, kEveryCall);
            EXPECT_FALSE(sequence.IsActive());
            EXPECT_FLOAT_EQ(transform->GetLocalPosition().x, 4.0f);
            EXPECT_FLOAT_EQ(transform->GetLocalPosition().y, 3.0f);
        }
    }
}

TEST_F(SequenceTimingTest, LoopedSequenceRunsItsEndCallbackOnEveryLoop) {
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Tweens::MoveLocalX(*transform, 4.0f, 0.2f));
    sequence.Append(Tweens::MoveLocalY(*transform, 3.0f, 0.3f));
    int ends = 0;
    sequence.AppendCallback([&] { ++ends; });
    sequence.SetLoops(3);
    Engine::Get().Tick(100);
    EXPECT_EQ(ends, 3);
    EXPECT_FALSE(sequence.IsActive());
}

// A child's completion kills the sequence: with completion the rest of the time line is
// run to its end at once, without it nothing after that child runs.
TEST_F(SequenceTimingTest, KilledFromAChildsCompletionStopsAtOnce) {
    struct Row {
        bool complete;
        std::vector<std::string> calls;
        float endY;
    };
    const Row rows[] = {
        {false, {"first done"}, 0.0f},
        {true, {"first done", "after first", "second done", "complete"}, 3.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.complete ? "Kill(true)" : "Kill()");
        calls.clear();
        transform->SetLocalPosition({0, 0, 0});
        Sequence sequence = Tweens::CreateSequence();
        sequence.Append(Tweens::MoveLocalX(*transform, 4.0f, 0.2f).OnComplete([&] {
            calls.push_back("first done");
            sequence.Kill(row.complete);
        }));
        sequence.AppendCallback([&] { calls.push_back("after first"); });
        sequence.Append(
            Tweens::MoveLocalY(*transform, 3.0f, 0.3f).OnComplete([&] { calls.push_back("second done"); }));
        sequence.OnComplete([&] { calls.push_back("complete"); });
        Engine::Get().Tick(40);
        EXPECT_EQ(calls, row.calls);
        EXPECT_FLOAT_EQ(transform->GetLocalPosition().y, row.endY);
        EXPECT_FALSE(sequence.IsActive());
    }
}

}  // namespace
}  // namespace engine
