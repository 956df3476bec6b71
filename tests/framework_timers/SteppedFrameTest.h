// The timer tests' world: a fresh engine whose frames are exactly 0.1 s long, so that
// seconds read as tenths of frames; the time scale is put back to 1 afterwards.
#pragma once

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/framework/EngineFixture.h"

class SteppedFrameTest : public FrameworkEngineTest {
protected:
    void SetUp() override {
        FrameworkEngineTest::SetUp();
        engine::Engine::Get().SetClock(std::make_unique<engine::SteppedClock>(0.1));
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        FrameworkEngineTest::TearDown();
    }
};
