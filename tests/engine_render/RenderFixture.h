// Shared set-up for the render tests: a fresh world with the render pipeline, a portrait
// screen, and builders for cameras and renderers.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"

namespace engine::testing {

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        SetScreenSize(1080, 1920);
        RenderPipeline::Install();
    }
    void TearDown() override { Engine::Get().Reset(); }

    static void SetScreenSize(int width, int height) { Screen::SetResolution(width, height); }

    // The battle camera: at (0, 12.7, -18), pitched 40 degrees down, 60 degrees of view.
    static Camera* MakeMainCamera(std::string name = "Main Camera") {
        GameObject* object = GameObject::Create(std::move(name));
        object->SetTag(Camera::kMainCameraTag);
        object->GetTransform()->SetPosition(Vector3(0, 12.7f, -18));
        object->GetTransform()->SetEulerAngles(Vector3(40, 0, 0));
        Camera* camera = object->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color(0.2f, 0.4f, 0.8f, 1);
        return camera;
    }

    template <typename T>
    static T* MakeRenderer(std::string name, Vector3 position) {
        GameObject* object = GameObject::Create(std::move(name));
        object->GetTransform()->SetPosition(position);
        return object->AddComponent<T>();
    }
};

}  // namespace engine::testing
