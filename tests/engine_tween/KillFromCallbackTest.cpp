// A tween or sequence killed from one of its own callbacks: a plain kill ends it with no
// completion, a kill with completion jumps to the end and completes once, and neither runs
// a callback of the tween inside itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

enum class Caller {
    TweenUpdate,       // the update callback of a single tween
    SequenceUpdate,    // the update callback of a sequence of two moves
    SequenceCallback,  // a callback appended to that sequence
};

struct KillRow {
    std::string name;
    Caller caller;
    bool lastStep;  // killed on the step that reaches the end, else on the first step
    bool complete;
};

void PrintTo(const KillRow& row, std::ostream* out) {
    *out << row.name;
}

class KillFromCallbackTest : public ::testing::TestWithParam<KillRow> {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        transform = GameObject::Create("Card")->GetTransform();
    }
    void TearDown() override { Engine::Get().Reset(); }

    // Kills `tween` the first time it is asked, noting how deep the callbacks are nested.
    void KillFrom(Tween& tween, bool complete) {
        ++depth;
        deepest = std::max(deepest, depth);
        if (!killed) {
            killed = true;
            tween.Kill(complete);
        }
        --depth;
    }
    [[nodiscard]] bool AtEnd(const KillRow& row) const {
        const Vector3 position = transform->GetLocalPosition();
        return row.caller == Caller::TweenUpdate ? position.x == 4.0f : position.y == 3.0f;
    }

    Transform* transform = nullptr;
    int depth = 0;
    int deepest = 0;
    bool killed = false;
    int completions = 0;
    int tailCallbacks = 0;
};

TEST_P(KillFromCallbackTest, EndsWithoutReentryAndCompletesOnlyWhenAsked) {
    const KillRow& row = GetParam();
    Tween tween;
    const auto killer = [&] {
        if (row.lastStep == AtEnd(row)) KillFrom(tween, row.complete);
    };
    if (row.caller == Caller::TweenUpdate) {
        tween = Tweens::MoveLocalX(*transform, 4.0f, 0.5f);
    } else {
        Sequence sequence = Tweens::CreateSequence();
        // A killer callback sits at the start or at the end of the time line.
        if (row.caller == Caller::SequenceCallback && !row.lastStep) sequence.AppendCallback(killer);
        sequence.Append(Tweens::MoveLocalX(*transform, 4.0f, 0.25f));
        sequence.Append(Tweens::MoveLocalY(*transform, 3.0f, 0.25f));
        sequence.AppendCallback([&] { ++tailCallbacks; });
        if (row.caller == Caller::SequenceCallback && row.lastStep) sequence.AppendCallback(killer);
        tween = sequence;
    }
    if (row.caller != Caller::SequenceCallback) tween.OnUpdate(killer);
    tween.OnComplete([&] { ++completions; });

    Engine::Get().Tick(40);

    EXPECT_TRUE(killed);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(completions, row.complete ? 1 : 0);
    EXPECT_FALSE(tween.IsActive());
    if (row.complete || row.lastStep) {
        EXPECT_TRUE(AtEnd(row));
        if (row.caller != Caller::TweenUpdate) {
            EXPECT_EQ(tailCallbacks, 1);
        }
    } else {
        EXPECT_FALSE(AtEnd(row));
        EXPECT_EQ(tailCallbacks, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Callers, KillFromCallbackTest,
    ::testing::Values(KillRow{"TweenUpdateFirstStepKill", Caller::TweenUpdate, false, false},
                      KillRow{"TweenUpdateFirstStepComplete", Caller::TweenUpdate, false, true},
                      KillRow{"TweenUpdateLastStepKill", Caller::TweenUpdate, true, false},
                      KillRow{"TweenUpdateLastStepComplete", Caller::TweenUpdate, true, true},
                      KillRow{"SequenceUpdateFirstStepKill", Caller::SequenceUpdate, false, false},
                      KillRow{"SequenceUpdateFirstStepComplete", Caller::SequenceUpdate, false, true},
                      KillRow{"SequenceUpdateLastStepKill", Caller::SequenceUpdate, true, false},
                      KillRow{"SequenceCallbackFirstStepComplete", Caller::SequenceCallback, false, true},
                      KillRow{"SequenceCallbackFirstStepKill", Caller::SequenceCallback, false, false},
                      KillRow{"SequenceCallbackLastStepKill", Caller::SequenceCallback, true, false},
                      KillRow{"SequenceCallbackLastStepComplete", Caller::SequenceCallback, true, true}),
    [](const ::testing::TestParamInfo<KillRow>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
