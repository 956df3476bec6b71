// Documents whose fields have the wrong JSON type: every one is reported with the
// document, the object's path and the type expected, the rest of the document still
// builds, and nothing throws out of the loaders.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneDocuments.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/support/TempContentFolder.h"

using namespace engine;

namespace {

class DocumentFieldTypes : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        Resources::UnloadAll();
    }
    void TearDown() override {
        Resources::UnloadAll();
        Engine::Get().Reset();
    }
    testsupport::TempContentFolder m_content{"vk-field-types"};
};

struct WrongType {
    const char* name;
    const char* json;
    const char* logged;
};

const WrongType kWrongTypes[] = {
    {"RootName", R"({"name": 5})", "Prefabs/Odd.json: \"name\" must be a text, not number"},
    {"ChildName", R"({"name": "Root", "children": [{"name": ["Arm"]}]})",
     "Prefabs/Odd.json: GameObject: \"name\" must be a text, not array"},
    {"GrandchildName", R"({"children": [{"name": "Arm", "children": [{"name": {"x": 1}}]}]})",
     "Prefabs/Odd.json: Arm/GameObject: \"name\" must be a text, not object"},
    {"InstanceName", R"({"children": [{"template": "Prefabs/Plain", "name": true}]})",
     "Prefabs/Odd.json: GameObject: \"name\" must be a text, not boolean"},
    {"HugePosition", R"({"transform": {"position": [1e300, 0, 0]}})", "\"position\" must be [x, y, z]"},
    {"LayerPastInt", R"({"layer": 4294967301})", "\"layer\" must be a whole number from 0 to 31"},
};

TEST_F(DocumentFieldTypes, AreReportedWithTheDocumentAndPathAndTheTemplateStillBuilds) {
    m_content.Write("Prefabs/Plain.json", R"({"name": "Plain"})");
    for (const WrongType& row : kWrongTypes) {
        SCOPED_TRACE(row.name);
        m_content.Write("Prefabs/Odd.json", row.json);
        Resources::UnloadAll();
        LogCapture capture;
        int errors = 0;
        EXPECT_NO_THROW(errors = Resources::CheckTemplate("Prefabs/Odd"));
        EXPECT_EQ(errors, 1);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, row.logged));
        EXPECT_NO_THROW(EXPECT_NE(Resources::LoadTemplate("Prefabs/Odd"), nullptr));
    }
}

// The loader marks a template while it builds to catch one that contains itself; a
// template that once failed must load as soon as it is mended.
TEST_F(DocumentFieldTypes, ATemplateMendedAfterAFailureLoadsAgain) {
    m_content.Write("Prefabs/Odd.json", R"({"children": [{"name": 7}]})");
    LogCapture capture;
    EXPECT_NO_THROW((void)Resources::CheckTemplate("Prefabs/Odd"));
    m_content.Write("Prefabs/Odd.json", R"({"children": [{"name": "Seven"}]})");
    EXPECT_EQ(Resources::CheckTemplate("Prefabs/Odd"), 0);
    EXPECT_FALSE(capture.Contains("contains itself"));
    GameObject* loaded = Resources::LoadTemplate("Prefabs/Odd");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetTransform()->GetChildCount(), 1);
}

TEST_F(DocumentFieldTypes, ASceneWithOneBadNameBuildsEveryOtherObject) {
    m_content.Write("Scenes/BuildList.json", R"(["Arena"])");
    m_content.Write("Scenes/Arena.json", R"({"objects": [
      {"name": "Floor"}, {"name": 12, "children": [{"name": "Inside"}]}, {"name": "Sky"}
    ]})");
    ASSERT_TRUE(SceneDocuments::Install());
    LogCapture capture;
    int errors = 0;
    EXPECT_NO_THROW(errors = SceneDocuments::Check("Arena"));
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Scenes/Arena.json: GameObject: \"name\" must be a text"));
    SceneManager::LoadScene("Arena");
    EXPECT_NO_THROW(Engine::Get().Tick());
    EXPECT_NE(GameObject::Find("Floor"), nullptr);
    EXPECT_NE(GameObject::Find("Sky"), nullptr);
    EXPECT_NE(GameObject::Find("GameObject/Inside"), nullptr);
}

}  // namespace
