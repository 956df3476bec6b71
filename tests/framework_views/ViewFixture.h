// A fresh engine world over a scratch content folder for the view manager and the view
// tools: a view root "Canvas", a recording view type, and view templates written per test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/FrameworkInstall.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/UIBase.h"
#include "tests/support/TempContentFolder.h"

namespace viewtest {

// Every hook of every RecordingView, as "<object name>.<hook>".
inline std::vector<std::string>& Hooks() {
    static std::vector<std::string> hooks;
    return hooks;
}

class RecordingView : public UIBase {
protected:
    void Awake() override { Hooks().push_back(GetName() + ".awake"); }
    void OnCreate() override { Hooks().push_back(GetName() + ".create"); }
    void OnDisplay() override {
        UIBase::OnDisplay();
        Hooks().push_back(GetName() + ".display");
    }
    void OnHide() override { Hooks().push_back(GetName() + ".hide"); }
    void OnRegisterEvent() override { Hooks().push_back(GetName() + ".register"); }
    void OnUnregisterEvent() override { Hooks().push_back(GetName() + ".unregister"); }
};

ENGINE_COMPONENT(RecordingView, UIBase);

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallFramework();
        engine::RegisterType<RecordingView>();  // the view templates name it
        engine::Engine::Get().Reset();
        engine::Resources::UnloadAll();
        engine::Screen::SetResolution(1080, 1920);
        Hooks().clear();
    }
    void TearDown() override {
        engine::Resources::UnloadAll();
        engine::Engine::Get().Reset();
    }

    void Write(const std::string& relative, const std::string& text) const {
        m_content.Write(relative, text);
    }
    // A view template "Prefabs/UI/<name>" with a RecordingView on its root.
    void WriteView(const std::string& name, bool active = false) const {
        Write("Prefabs/UI/" + name + ".json",
              std::string(R"({"name": ")") + name + R"(", "active": )" + (active ? "true" : "false") +
                  R"(, "transform": {"type": "RectTransform"}, "components": [{"type": "RecordingView"}]})");
    }
    static engine::GameObject* MakeCanvas() {
        engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        return canvas;
    }
    static void Frames(int count) { engine::Engine::Get().Tick(count); }

private:
    testsupport::TempContentFolder m_content{"fw-views"};
};

}  // namespace viewtest
