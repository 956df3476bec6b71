// Scene-object helpers: component lookup by child path, placing a child last among its
// siblings, scaling an object with its children, and the switchable debug log.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Logger.h"
#include "framework/MYTranfrom.h"
#include "framework/MyUtils.h"
#include "tests/framework/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Builds small object trees in a fresh engine world, calls one helper on them and checks the
// resulting links and local transforms. Label adds nothing to Behaviour and serves as the
// component that lookups and template copies have to find. Starting values are chosen to differ
// from the expected ones, so a helper that left something untouched would be noticed.
class Label : public engine::Behaviour {};

ENGINE_COMPONENT(Label, ::engine::Behaviour);

// Passing false keeps the local values, so the new object sits at its parent's origin wherever the
// parent is.
GameObject* Child(const char* name, GameObject* parent) {
    GameObject* child = GameObject::Create(name);
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    return child;
}

class SceneHelpers : public FrameworkEngineTest {
protected:
    // The override replaces the base version, so it calls that one itself, and does so before
    // registering the type.
    void SetUp() override {
        FrameworkEngineTest::SetUp();
        engine::RegisterType<Label>();  // templates name it
    }
};

TEST_F(SceneHelpers, GetCompFindsTheComponentAtAChildPath) {
    GameObject* view = GameObject::Create("View");
    Label* own = view->AddComponent<Label>();
    GameObject* panel = Child("Panel", view);
    GameObject* title = Child("Title", panel);
    Label* titleLabel = title->AddComponent<Label>();
    // An inactive object must still be found by its path.
    title->SetActive(false);

    EXPECT_EQ(MYTranfrom::GetComp<Label>(view->GetTransform(), ""), own);
    EXPECT_EQ(MYTranfrom::GetComp<Label>(view->GetTransform(), "Panel/Title"), titleLabel);
    // Panel exists but carries no Label, while Panel/Missing does not exist at all; both cases
    // give null.
    EXPECT_EQ(MYTranfrom::GetComp<Label>(view->GetTransform(), "Panel"), nullptr);
    EXPECT_EQ(MYTranfrom::GetComp<Label>(view->GetTransform(), "Panel/Missing"), nullptr);
}

TEST_F(SceneHelpers, SetChildSiblingResetsThePlacementAndPutsTheChildLast) {
    GameObject* parent = GameObject::Create("List");
    // With the parent off the origin, a child that kept its world place would end at local (-4, 2,
    // 3) instead of zero.
    parent->GetTransform()->SetPosition({5, 0, 0});
    // Takes index 0, so the index 1 expected for the item really means last.
    Child("First", parent);
    GameObject* item = GameObject::Create("Item");
    item->GetTransform()->SetPosition({1, 2, 3});
    item->GetTransform()->SetLocalScale({2, 2, 2});
    item->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));

    MyUtils::SetChildSibling(item->GetTransform(), parent->GetTransform());

    Transform* t = item->GetTransform();
    EXPECT_EQ(t->GetParent(), parent->GetTransform());
    EXPECT_EQ(t->GetSiblingIndex(), 1);
    EXPECT_EQ(t->GetLocalPosition(), Vector3::Zero());
    EXPECT_EQ(t->GetLocalScale(), Vector3::One());
    EXPECT_EQ(t->GetLocalRotation(), Quaternion::Identity());
}

TEST_F(SceneHelpers, AddChildAsLastSiblingPlacesACopyOfTheTemplate) {
    GameObject* templateObject = GameObject::Create("Cell");
    Label* templateLabel = templateObject->AddComponent<Label>();
    GameObject* parent = GameObject::Create("Grid");

    // The helper is given a component but copies the object that carries it, and returns the
    // matching component on the copy. The template itself must not be the one moved under the
    // parent.
    Label* copy = MyUtils::AddChildAsLastSibling(templateLabel, parent->GetTransform());

    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, templateLabel);
    EXPECT_EQ(copy->GetTransform()->GetParent(), parent->GetTransform());
}

TEST_F(SceneHelpers, ChangeScaleSetsTheTargetAndItsDirectChildren) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = Child("Child", root);
    GameObject* grandChild = Child("GrandChild", child);

    // Each level gets the value as its own local scale, so the child's scale in the world becomes
    // 0.5 x 0.5 = 0.25. The grandchild keeps local scale 1 and shrinks only through its parents.
    MyUtils::ChangeScale(root->GetTransform(), {0.5f, 0.5f, 0.5f});

    EXPECT_EQ(root->GetTransform()->GetLocalScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(child->GetTransform()->GetLocalScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(grandChild->GetTransform()->GetLocalScale(), Vector3::One());
}

TEST_F(SceneHelpers, DebugLogWritesOnlyWhileSwitchedOn) {
    engine::LogCapture capture;
    GameObject* button = GameObject::Create("TestButton");
    Logger::Log("=== btn click");
    // An object passed along has its name added in parentheses after the message.
    Logger::Log("with context", button);
    Logger::Is_Log = false;
    Logger::Log("hidden");
    // Is_Log is static and outlives this test, so it has to be switched back on or later tests in
    // the process would log nothing through Logger.
    Logger::Is_Log = true;

    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "=== btn click"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "with context (TestButton)"));
    EXPECT_FALSE(capture.Contains("hidden"));
}

}  // namespace
