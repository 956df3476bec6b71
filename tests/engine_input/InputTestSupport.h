// A fresh engine per test and a per-frame snapshot of what Input reports, so tests can
// compare whole frames (live feed against a replayed script) in one expression.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace engine::testing {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Get().Reset(); }
    void TearDown() override { Engine::Get().Reset(); }
    static void Frame() { Engine::Get().Tick(); }
};

struct InputSnapshot {
    Vector3 mouse;
    bool down = false;
    bool held = false;
    bool up = false;
    std::vector<Touch> touches;

    static InputSnapshot Take() {
        return {Input::GetMousePosition(), Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                Input::GetMouseButtonUp(0), Input::GetTouches()};
    }
    friend bool operator==(const InputSnapshot& a, const InputSnapshot& b) {
        if (!(a.mouse == b.mouse) || a.down != b.down || a.held != b.held || a.up != b.up ||
            a.touches.size() != b.touches.size()) {
            return false;
        }
        for (size_t i = 0; i < a.touches.size(); ++i) {
            const Touch& x = a.touches[i];
            const Touch& y = b.touches[i];
            if (x.fingerId != y.fingerId || !(x.position == y.position) ||
                !(x.deltaPosition == y.deltaPosition) || x.phase != y.phase) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace engine::testing
