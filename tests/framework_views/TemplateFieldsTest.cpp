// The framework's components are set up from templates: their registered type names and
// fields, references into the template included.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "framework/DebugPanel.h"
#include "framework/ImageProcess.h"
#include "framework/ToolsTimer.h"
#include "framework/UIBase.h"
#include "framework/audio/SoundManager.h"
#include "tests/framework_views/ViewFixture.h"

namespace {

using engine::GameObject;

// Takes the engine reset, the framework's type registration and the scratch content folder from
// ViewTest. A template can name a component type only once that type is registered, which happens
// in SetUp.
class TemplateFieldsTest : public viewtest::ViewTest {};

// A template is written, loaded as a prototype and then instantiated, and the fields are read from
// the copy. No frame runs in between, so the values are those of the template and not the result
// of component updates.
TEST_F(TemplateFieldsTest, FrameworkComponentsTakeTheirFieldsFromATemplate) {
    // A reference names an object inside the template and a component type on it, as Effect and
    // Toggle do here. Whole numbers such as 3 and 420 are read into float fields.
    Write("Prefabs/UI/Fields.json", R"({
        "name": "Fields", "active": false, "transform": {"type": "RectTransform"},
        "components": [
            {"type": "UIBase", "fields": {"UILayer": "Popup"}},
            {"type": "Tools.Timer", "fields": {"timeTarget": 3, "isRepeate": true, "isIgnoreTimeScale": false}},
            {"type": "SoundManager", "fields": {"SoundLocationRootPath": "Music/", "DefaultChannelName": "switch"}},
            {"type": "DebugPanel", "fields": {"ToggleUseEffect": {"object": "Effect", "component": "Toggle"}}}
        ],
        "children": [
            {"name": "Bar", "transform": {"type": "RectTransform"}, "components": [
                {"type": "UIImage"},
                {"type": "ImageProcess", "fields": {"maxWith": 420, "image": {"object": "Bar", "component": "UIImage"}}}]},
            {"name": "Effect", "transform": {"type": "RectTransform"}, "components": [{"type": "Toggle"}]}
        ]})");
    // Capturing begins before the load, so warnings and errors from loading and from instantiating
    // both count.
    engine::LogCapture capture;

    GameObject* prototype = engine::Resources::LoadTemplate("Prefabs/UI/Fields");
    ASSERT_NE(prototype, nullptr);
    GameObject* copy = engine::Object::Instantiate(prototype);

    EXPECT_EQ(capture.Count(engine::LogLevel::Warning) + capture.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(copy->GetComponent<UIBase>()->UILayer, "Popup");
    auto* timer = copy->GetComponent<Tools::Timer>();
    ASSERT_NE(timer, nullptr);
    EXPECT_FLOAT_EQ(timer->timeTarget, 3.0f);
    EXPECT_TRUE(timer->isRepeate);
    EXPECT_FALSE(timer->isIgnoreTimeScale);
    auto* sound = copy->GetComponent<SoundManager>();
    EXPECT_EQ(sound->SoundLocationRootPath, "Music/");
    EXPECT_EQ(sound->DefaultChannelName, "switch");
    GameObject* bar = copy->GetTransform()->Find("Bar")->GetGameObject();
    auto* process = bar->GetComponent<ImageProcess>();
    EXPECT_FLOAT_EQ(process->maxWith, 420.0f);
    // The expected component is looked up in the copy. A reference that still pointed into the
    // prototype would fail here, and in use it would change the shared template object.
    EXPECT_EQ(process->image.Get(), bar->GetComponent<engine::UIImage>());
    EXPECT_EQ(copy->GetComponent<DebugPanel>()->ToggleUseEffect.Get(),
              copy->GetTransform()->Find("Effect")->GetGameObject()->GetComponent<engine::Toggle>());
}

}  // namespace
