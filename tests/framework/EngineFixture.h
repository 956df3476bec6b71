// A fresh engine world per test, for the framework parts that live on scene objects.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/FrameworkInstall.h"

class FrameworkEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallFramework();
        engine::Engine::Get().Reset();
    }
    void TearDown() override { engine::Engine::Get().Reset(); }
    static void Frames(int count) { engine::Engine::Get().Tick(count); }
};
