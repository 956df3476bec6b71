// Templates and scene documents: built from JSON the way the game loads them, parsed once,
// cloned many times, references and resource paths resolved, bad documents reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneDocuments.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

using namespace engine;
namespace fs = std::filesystem;

// --- test components -------------------------------------------------------------

class Gun : public Behaviour {
public:
    // The defaults here differ from the values Hero.json sets (2.5, 3 and "line"), so a clone that
    // matches the document must have received its fields from it.
    float fireRate = 1.0f;
    int muzzles = 1;
    std::string bulletName;
    ResourcePath bulletTemplate;
    Handle<GameObject> muzzle;
    // Both logs are static, so they gather calls from all Guns, whichever object holds them, and
    // outlive a single test. SetUp clears them; without that, the exact counts would include
    // earlier tests in the same process.
    static inline int awakes = 0;
    static inline std::vector<std::string> events;

protected:
    void Awake() override {
        ++awakes;
        // The word before the space is what the scene test matches on, so "Awake" and "Start" must
        // stay at the front of the entry.
        events.push_back("Awake " + GetName());
    }
    void Start() override { events.push_back("Start " + GetName()); }
};
// The names listed here are the keys the JSON uses under "fields". A member left out of the list,
// such as awakes, is not offered to documents.
ENGINE_COMPONENT(Gun, Behaviour, fireRate, muzzles, bulletName, bulletTemplate, muzzle);

class Aimer : public Behaviour {
public:
    // Refers to a component rather than an object, so its JSON form carries both an object path
    // and a component type.
    Handle<Gun> gun;
};
ENGINE_COMPONENT(Aimer, Behaviour, gun);

// A transform type with a field of its own, as a RectTransform has.
class MarkedTransform : public Transform {
public:
    int mark = 0;
};
ENGINE_COMPONENT(MarkedTransform, Transform, mark);

// --- fixture -----------------------------------------------------------------------

class Templates : public ::testing::Test {
protected:
    void SetUp() override {
        // Without this call the type names in the JSON would be unknown, which is the very problem
        // the "Laser" rows provoke.
        RegisterTypes<Gun, Aimer, MarkedTransform>();  // only the documents name them
        // Process id and test name together keep the folders apart when several test processes run
        // at once. In a parameterised test the name contains a slash, so the root is then a nested
        // path and create_directories has to make the levels in between.
        m_root =
            fs::temp_directory_path() / ("vk-templates-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        ContentPaths::SetRoots({m_root});
        Engine::Get().Reset();
        // Tests reuse paths such as Prefabs/Player/Hero with their own files, and a loaded
        // template is kept after its first load, so what an earlier test loaded must be dropped
        // here.
        Resources::UnloadAll();
        Gun::awakes = 0;
        Gun::events.clear();
    }
    void TearDown() override {
        Resources::UnloadAll();
        Engine::Get().Reset();
        ContentPaths::ResetRoots();
        fs::remove_all(m_root);
    }
    // Creates the parent folders first, because an ofstream does not make them. The stream is a
    // temporary that closes at the end of its statement, so the text is on disk before the next
    // call reads it.
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((m_root / relative).parent_path());
        std::ofstream(m_root / relative) << text;
    }
    // Writes the shared sample: a root with a Gun and an Aimer, and the tree Body/Muzzle below it.
    // Bullet/Line.json must exist too, since bulletTemplate names it and a path to nothing is
    // reported as a missing resource. In references, "Body/Muzzle" is a path from the hero and an
    // empty path means the hero itself.
    void WriteHero() {
        Write("Prefabs/Bullet/Line.json", R"({"name": "Line"})");
        Write("Prefabs/Player/Hero.json", R"({
          "name": "Hero", "tag": "Player_role",
          "transform": {"position": [1, 0, 2]},
          "components": [
            {"type": "Gun", "fields": {"fireRate": 2.5, "muzzles": 3, "bulletName": "line",
                                       "bulletTemplate": "Prefabs/Bullet/Line",
                                       "muzzle": {"object": "Body/Muzzle"}}},
            {"type": "Aimer", "fields": {"gun": {"object": "", "component": "Gun"}}}
          ],
          "children": [
            {"name": "Body", "children": [{"name": "Muzzle", "transform": {"position": [0, 1, 0.5]}}]}
          ]
        })");
    }
    fs::path m_root;
};

TEST_F(Templates, CloneCarriesComponentsFieldsAndTreeOfTheDocument) {
    WriteHero();
    GameObject* prototype = Resources::LoadTemplate("Prefabs/Player/Hero");
    ASSERT_NE(prototype, nullptr);
    GameObject* hero = Object::Instantiate(prototype);
    ASSERT_NE(hero, nullptr);

    EXPECT_EQ(hero->GetTag(), "Player_role");
    // The clone has no parent, so its world position equals the position in the document.
    EXPECT_EQ(hero->GetTransform()->GetPosition(), Vector3(1, 0, 2));
    Gun* gun = hero->GetComponent<Gun>();
    ASSERT_NE(gun, nullptr);
    EXPECT_FLOAT_EQ(gun->fireRate, 2.5f);
    EXPECT_EQ(gun->muzzles, 3);
    EXPECT_EQ(gun->bulletName, "line");
    EXPECT_EQ(gun->bulletTemplate.path, "Prefabs/Bullet/Line");
    Transform* muzzle = hero->GetTransform()->Find("Body/Muzzle");
    ASSERT_NE(muzzle, nullptr);
    // References point into the clone's own tree, never at the prototype.
    EXPECT_EQ(gun->muzzle.Get(), muzzle->GetGameObject());
    // The Aimer's reference has an empty object path and the component "Gun", so it must resolve
    // to the Gun beside it on the same clone.
    EXPECT_EQ(hero->GetComponent<Aimer>()->gun.Get(), gun);
}

TEST_F(Templates, PrototypeIsParsedOnceNeverWakesAndIsInvisibleToFinds) {
    WriteHero();
    GameObject* first = Resources::LoadTemplate("Prefabs/Player/Hero");
    // Changing the file after the first load shows the document is not read again.
    Write("Prefabs/Player/Hero.json", R"({"name": "Changed"})");
    // Same pointer as before, although the file now describes an object called "Changed": the
    // second call is answered from the kept prototype.
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Player/Hero"), first);
    EXPECT_EQ(Gun::awakes, 0);
    // The prototype holds a Gun and is named Hero, yet both counts are zero, so game code that
    // searches the world does not meet it.
    EXPECT_EQ(Object::CountObjectsOfType<Gun>(true), 0);
    EXPECT_EQ(GameObject::CountWithName("Hero", true), 0);

    Object::Instantiate(first);
    Object::Instantiate(first);
    EXPECT_EQ(Gun::awakes, 2);
    // Two clones give two, not three: the prototype stays out of the count after cloning as well.
    EXPECT_EQ(Object::CountObjectsOfType<Gun>(true), 2);
}

TEST_F(Templates, PrototypesSurviveSceneLoadsAndAreRebuiltAfterAWorldReset) {
    WriteHero();
    // A scene built by an empty function, so loading it replaces the world without adding objects.
    SceneManager::RegisterScene("Empty", [](Scene&) {});
    GameObject* prototype = Resources::LoadTemplate("Prefabs/Player/Hero");
    SceneManager::LoadScene("Empty");
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Player/Hero"), prototype);

    // A reset goes further than a scene load. The new pointer is not compared with the old one, as
    // a rebuilt object could land at any address; the test asks only that it can be cloned with
    // its Gun.
    Engine::Get().Reset();
    GameObject* rebuilt = Resources::LoadTemplate("Prefabs/Player/Hero");
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(Object::Instantiate(rebuilt)->GetComponent<Gun>(), nullptr);
}

TEST_F(Templates, NestedTemplateInstancesTakeOverrides) {
    WriteHero();
    Write("Prefabs/Squad.json", R"({
      "name": "Squad",
      "children": [
        {"template": "Prefabs/Player/Hero", "name": "Left", "transform": {"position": [-3, 0, 0]}},
        {"template": "Prefabs/Player/Hero", "name": "Right", "active": false}
      ]
    })");
    // Loading Squad.json also brings in Hero.json twice, once for each child that names it as its
    // template.
    GameObject* squad = Object::Instantiate(Resources::LoadTemplate("Prefabs/Squad"));
    ASSERT_NE(squad, nullptr);
    Transform* left = squad->GetTransform()->Find("Left");
    Transform* right = squad->GetTransform()->Find("Right");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // The instance's own position replaces the (1, 0, 2) that Hero.json gives its root.
    EXPECT_EQ(left->GetLocalPosition(), Vector3(-3, 0, 0));
    EXPECT_FALSE(right->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(Gun::awakes, 1);  // the inactive one has not woken
    // Two instances of one template sit side by side, so the reference must resolve inside Left
    // and not in its sibling.
    EXPECT_EQ(left->GetGameObject()->GetComponent<Gun>()->muzzle.Get(),
              left->Find("Body/Muzzle")->GetGameObject());
}

TEST_F(Templates, InstanceOverridesSetFieldsInsideTheInstanceByPathThroughNestedInstances) {
    WriteHero();
    // A squad of heroes, then a platoon of squads: each level overrides what differs.
    Write("Prefabs/Squad.json", R"({
      "name": "Squad",
      "children": [
        {"template": "Prefabs/Player/Hero", "name": "Left",
         "overrides": [{"path": "", "component": "Gun", "fields": {"bulletName": "left", "muzzles": 5}},
                       {"path": "Body/Muzzle", "active": false},
                       {"path": "Body", "name": "Torso"}]},
        {"template": "Prefabs/Player/Hero", "name": "Right"}
      ]
    })");
    // The path "Left/Torso" exists only because Squad renames Body to Torso, so an outer override
    // has to see the result of the inner ones. Its empty "fields" changes nothing and must still
    // be accepted without an error.
    Write("Prefabs/Platoon.json", R"({
      "name": "Platoon",
      "children": [
        {"name": "Target"},
        {"template": "Prefabs/Squad", "name": "First",
         "overrides": [{"path": "Right", "component": "Gun",
                        "fields": {"fireRate": 9, "muzzle": {"object": "Target"}}},
                       {"path": "Left/Torso", "component": "Transform", "fields": {}}]},
        {"template": "Prefabs/Squad", "name": "Second"}
      ]
    })");
    // The error count is compared with its value before the load rather than with zero, so earlier
    // errors do not matter.
    const int errorsBefore = Log::ErrorCount();
    GameObject* platoon = Object::Instantiate(Resources::LoadTemplate("Prefabs/Platoon"));
    ASSERT_NE(platoon, nullptr);
    EXPECT_EQ(Log::ErrorCount(), errorsBefore);
    auto gunAt = [&](const char* path) { return platoon->GetTransform()->Find(path)->GetComponent<Gun>(); };

    struct Expected {
        const char* path;
        const char* bulletName;
        int muzzles;
        float fireRate;
    };
    // Each row mixes up to three levels. First/Right takes fireRate 9 from Platoon but keeps
    // "line" and 3 from Hero; First/Left takes "left" and 5 from Squad and keeps 2.5 from Hero.
    // The Second rows show that overrides on First do not leak into another instance of the same
    // Squad.
    for (const Expected& row :
         {Expected{"First/Left", "left", 5, 2.5f}, Expected{"First/Right", "line", 3, 9.0f},
          Expected{"Second/Left", "left", 5, 2.5f}, Expected{"Second/Right", "line", 3, 2.5f}}) {
        Gun* gun = gunAt(row.path);
        ASSERT_NE(gun, nullptr) << row.path;
        EXPECT_EQ(gun->bulletName, row.bulletName) << row.path;
        EXPECT_EQ(gun->muzzles, row.muzzles) << row.path;
        EXPECT_FLOAT_EQ(gun->fireRate, row.fireRate) << row.path;
    }
    // Find reaches Muzzle by the new name Torso and although it is inactive. On the right-hand
    // hero the part is still called Body and its Muzzle is active.
    EXPECT_FALSE(platoon->GetTransform()->Find("Second/Left/Torso/Muzzle")->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(platoon->GetTransform()->Find("Second/Right/Body/Muzzle")->GetGameObject()->IsActiveSelf());
    // A reference in an override names an object of the document that holds the instance.
    EXPECT_EQ(gunAt("First/Right")->muzzle.Get(), platoon->GetTransform()->Find("Target")->GetGameObject());
    // The untouched instance keeps its own reference into its own tree.
    EXPECT_EQ(gunAt("Second/Right")->muzzle.Get(),
              platoon->GetTransform()->Find("Second/Right/Body/Muzzle")->GetGameObject());
}

TEST_F(Templates, AnInstanceSetsTransformFieldsOfItsOwn) {
    Write("Prefabs/Marked.json",
          R"({"name": "Marked", "transform": {"type": "MarkedTransform", "fields": {"mark": 3}}})");
    // The override gives "fields" without a "type", so the instance keeps the transform type its
    // template chose.
    Write("Prefabs/Holder.json", R"({"children": [
      {"template": "Prefabs/Marked", "name": "Changed", "transform": {"fields": {"mark": 7}}},
      {"template": "Prefabs/Marked", "name": "Kept"}]})");
    GameObject* holder = Object::Instantiate(Resources::LoadTemplate("Prefabs/Holder"));
    ASSERT_NE(holder, nullptr);
    auto mark = [&](const char* name) {
        // The cast is unchecked and valid only because Marked.json makes these children's
        // transforms MarkedTransform. A child with a plain Transform must not be looked up through
        // this lambda.
        return static_cast<MarkedTransform*>(holder->GetTransform()->Find(name))->mark;
    };
    EXPECT_EQ(mark("Changed"), 7);
    EXPECT_EQ(mark("Kept"), 3);
}

// One faulty document and a piece of the message it must produce. The name also becomes part of
// the test name, so it has to be unique and made of letters, digits or underscores.
struct BrokenDocument {
    const char* name;
    const char* json;
    const char* logged;
};

// Inherits the fixture as well as the parameter, so each row gets its own fresh content root and
// cleared caches.
class BrokenTemplates : public Templates, public ::testing::WithParamInterface<BrokenDocument> {};

TEST_P(BrokenTemplates, AreReportedWithTheDocumentAndTheProblem) {
    const BrokenDocument& row = GetParam();
    WriteHero();
    // Every row is written to the same path. The self-containing row relies on it to name itself,
    // and some expected messages begin with Prefabs/Broken.json.
    Write("Prefabs/Broken.json", row.json);
    LogCapture capture;
    // Only a count above zero is required, since one fault may be reported more than once; the
    // captured text then shows that the intended fault was found.
    EXPECT_GT(Resources::CheckTemplate("Prefabs/Broken"), 0);
    EXPECT_TRUE(capture.Contains(row.logged)) << row.name;
}

// Rows that expect just a field name, such as "heat", leave the wording of the message free, while
// the longer ones pin document, instance, override and path. Overrides are numbered from 0, and
// their paths start at the instance: "Body/Barrel" is looked up below A.
INSTANTIATE_TEST_SUITE_P(
    Documents, BrokenTemplates,
    ::testing::Values(
        BrokenDocument{"NotJson", "{ nope", "is not a JSON object document"},
        BrokenDocument{"UnknownType", R"({"components": [{"type": "Laser"}]})",
                       "unknown component type \"Laser\""},
        BrokenDocument{"UnknownField", R"({"components": [{"type": "Gun", "fields": {"heat": 1}}]})", "heat"},
        BrokenDocument{"WrongValue", R"({"components": [{"type": "Gun", "fields": {"muzzles": "many"}}]})",
                       "muzzles"},
        BrokenDocument{"MissingResource",
                       R"({"components": [{"type": "Gun", "fields": {"bulletTemplate": "Prefabs/None"}}]})",
                       "missing resource \"Prefabs/None\""},
        BrokenDocument{"DanglingReference",
                       R"({"components": [{"type": "Gun", "fields": {"muzzle": {"object": "Nowhere"}}}]})",
                       "muzzle"},
        BrokenDocument{"UnknownKey", R"({"colour": "red"})", "unknown key \"colour\""},
        BrokenDocument{"SelfContaining", R"({"children": [{"template": "Prefabs/Broken"}]})",
                       "contains itself"},
        BrokenDocument{"MissingTemplate", R"({"children": [{"template": "Prefabs/Gone"}]})",
                       "no template at"},
        BrokenDocument{"OverrideOfAMissingPath",
                       R"({"children": [{"template": "Prefabs/Player/Hero", "name": "A",
                          "overrides": [{"path": "Body/Barrel", "component": "Gun", "fields": {}}]}]})",
                       "Prefabs/Broken.json: A (override 0): no object \"Body/Barrel\" in the instance"},
        BrokenDocument{"OverrideOfAnUnknownField",
                       R"({"children": [{"template": "Prefabs/Player/Hero", "name": "A",
                          "overrides": [{"path": "", "component": "Gun", "fields": {"heat": 1}}]}]})",
                       "Prefabs/Broken.json: A (override 0) at \"\" (Gun)"},
        BrokenDocument{"OverrideOfAMissingComponent",
                       R"({"children": [{"template": "Prefabs/Player/Hero", "name": "A",
                          "overrides": [{"path": "Body", "component": "Gun", "fields": {}}]}]})",
                       "A (override 0) at \"Body\": no Gun on the object"},
        BrokenDocument{"OverrideOfAnUnknownType",
                       R"({"children": [{"template": "Prefabs/Player/Hero", "name": "A",
                          "overrides": [{"path": "Body", "component": "Laser", "fields": {}}]}]})",
                       "unknown component type \"Laser\""},
        BrokenDocument{"OverridesOutsideAnInstance", R"({"overrides": []})",
                       "\"overrides\" belong to a template instance"}),
    [](const ::testing::TestParamInfo<BrokenDocument>& info) { return std::string(info.param.name); });

TEST_F(Templates, PathsLeavingTheContentFoldersAreRefused) {
    LogCapture capture;
    EXPECT_EQ(Resources::LoadTemplate("../outside"), nullptr);
    EXPECT_EQ(Resources::LoadTemplate("/etc/passwd"), nullptr);
    // A path may start inside a content folder and still leave it: Prefabs goes one level down and
    // the two ".." go two up, ending above the root.
    EXPECT_FALSE(Resources::LoadBytes("Prefabs/../../secret").has_value());
    // One error for each of the three refused calls, so a refusal is neither silent nor logged
    // twice.
    EXPECT_EQ(capture.Count(LogLevel::Error), 3);
}

TEST_F(Templates, AsynchronousLoadsFinishAtTheNextFrame) {
    WriteHero();
    // The bytes must not include a zero, because the literal becomes a std::string that would end
    // there.
    Write("PackFolder/ZData/Table", "\x01\x02\x03");
    ResourceRequest hero = Resources::LoadTemplateAsync("Prefabs/Player/Hero");
    ResourceRequest bytes = Resources::LoadBytesAsync("PackFolder/ZData/Table");
    EXPECT_FALSE(hero.IsDone());
    EXPECT_FLOAT_EQ(hero.Progress(), 0.0f);
    Engine::Get().Tick();
    ASSERT_TRUE(hero.IsDone());
    // The asynchronous and the direct load give the same prototype, not two copies.
    EXPECT_EQ(hero.GetTemplate(), Resources::LoadTemplate("Prefabs/Player/Hero"));
    ASSERT_TRUE(bytes.GetBytes().has_value());
    EXPECT_EQ(bytes.GetBytes()->size(), 3u);
}

TEST_F(Templates, SceneDocumentsLoadByNameWithEveryAwakeBeforeAnyStart) {
    WriteHero();
    Write("Scenes/BuildList.json", R"(["Login", "Arena"])");
    Write("Scenes/Arena.json", R"({"name": "Arena", "objects": [
      {"template": "Prefabs/Player/Hero", "name": "Hero"},
      {"name": "Turret", "components": [{"type": "Gun", "fields": {"muzzle": {"object": "Hero/Body"}}}]}
    ]})");
    ASSERT_TRUE(SceneDocuments::Install());
    // The index is the position in BuildList.json, counted from 0: Login is 0 and Arena is 1.
    // Login has no document here, and Install still succeeds.
    EXPECT_EQ(SceneManager::BuildIndexOf("Arena"), 1);
    SceneManager::LoadScene(1);
    Engine::Get().Tick();

    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Arena");
    GameObject* turret = GameObject::Find("Turret");
    ASSERT_NE(turret, nullptr);
    // In a scene document, references start from the scene's objects, so Turret can point into the
    // neighbouring Hero instance.
    EXPECT_EQ(turret->GetComponent<Gun>()->muzzle.Get(), GameObject::Find("Hero/Body"));
    // Two Guns, one on Hero and one on Turret, give two Awakes and two Starts. Which object comes
    // first is left open; only the grouping is checked.
    ASSERT_EQ(Gun::events.size(), 4u);
    // Searching backwards from position 0 can match only at the start of the string, so a result
    // of 0 means the entry begins with that word.
    EXPECT_EQ(Gun::events[0].rfind("Awake", 0), 0u);
    EXPECT_EQ(Gun::events[1].rfind("Awake", 0), 0u);
    EXPECT_EQ(Gun::events[2].rfind("Start", 0), 0u);
    EXPECT_EQ(SceneDocuments::Check("Arena"), 0);
}

TEST_F(Templates, ASceneWithoutADocumentIsRefusedAndTheCurrentSceneStays) {
    Write("Scenes/BuildList.json", R"(["Menu"])");
    ASSERT_TRUE(SceneDocuments::Install());
    // Capturing starts after Install, so the error counted below comes from the attempt to load
    // Menu, which is listed but has no Scenes/Menu.json.
    LogCapture capture;
    const std::string before = SceneManager::GetActiveScene().GetName();
    SceneManager::LoadScene("Menu");
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), before);
    EXPECT_GT(capture.Count(LogLevel::Error), 0);
}
