// A fresh engine per test with a portrait screen, and builders for canvases and UI
// objects; pointers are driven through the input feed as a player's finger would be.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine::testing {

class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        Screen::SetResolution(1080, 1920);
    }
    void TearDown() override { Engine::Get().Reset(); }

    static void Frame(int count = 1) { Engine::Get().Tick(count); }

    // A screen-space canvas fitted to the 1080 x 1920 design by width.
    static Canvas* MakeCanvas(std::string name = "Canvas") {
        GameObject* object = GameObject::Create<RectTransform>(std::move(name));
        object->AddComponent<CanvasScaler>();
        Canvas* canvas = object->AddComponent<Canvas>();
        UISystem::Get().UpdateCanvases();
        return canvas;
    }

    // A child rectangle of `size` at `position` from the parent's centre.
    static RectTransform* MakeRect(Transform* parent, std::string name, Vector2 position, Vector2 size) {
        GameObject* object = GameObject::Create<RectTransform>(std::move(name));
        auto* rect = static_cast<RectTransform*>(object->GetTransform());
        rect->SetParent(parent, false);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }

    template <typename T>
    static T* Make(Transform* parent, std::string name, Vector2 position, Vector2 size) {
        return MakeRect(parent, std::move(name), position, size)->GetGameObject()->template AddComponent<T>();
    }

    // Canvas units of the 1080 x 1920 design are screen pixels at that resolution; the
    // canvas's centre is (540, 960) on screen.
    static Vector2 ScreenOf(Vector2 fromCentre) { return Vector2(540.0f, 960.0f) + fromCentre; }

    static void Down(int pointer, Vector2 screen) { InputFeed::PointerDown(pointer, screen.x, screen.y); }
    static void Move(int pointer, Vector2 screen) { InputFeed::PointerMove(pointer, screen.x, screen.y); }
    static void Up(int pointer, Vector2 screen) { InputFeed::PointerUp(pointer, screen.x, screen.y); }
    // Down, a frame, up, a frame.
    static void Tap(int pointer, Vector2 screen) {
        Down(pointer, screen);
        Frame();
        Up(pointer, screen);
        Frame();
    }
};

}  // namespace engine::testing
