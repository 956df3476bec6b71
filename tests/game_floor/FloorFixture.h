// The floor world of tests/support/FloorWorld.h as a fixture of its own.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/support/FloorWorld.h"

namespace floortest {

using testsupport::ErrorLines;

class FloorTest : public ::testing::Test, public testsupport::FloorWorld {
protected:
    void SetUp() override { OpenFloorWorld(); }
    void TearDown() override { CloseFloorWorld(); }

    static void Frame() { engine::Engine::Get().Tick(1); }
};

}  // namespace floortest
