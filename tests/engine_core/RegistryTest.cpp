// The component type registry: names, inherited fields and methods, loading fields from
// JSON, and Instantiate cloning a tree through it.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine::testing {

enum class BulletFlight { Line = 0, Paraboola = 1 };

}  // namespace engine::testing

// Documents may name the values; the specialisation must precede the registration.
template <>
struct engine::EnumNames<engine::testing::BulletFlight> {
    // These strings are what a document may write for the value. A name outside the table, such as
    // "Sideways", is refused and leaves the field as it was.
    static constexpr std::pair<std::string_view, engine::testing::BulletFlight> values[] = {
        {"Line", engine::testing::BulletFlight::Line},
        {"Paraboola", engine::testing::BulletFlight::Paraboola}};
};

namespace engine::testing {

// Carries fields of many kinds, so that one type exercises both loading and cloning. The default
// values matter too, because the tests compare against them to see that a field was left alone.
class ProbeBullet : public Behaviour {
public:
    float speed = 1.0f;
    int damage = 0;
    bool piercing = false;
    std::string label;
    Vector3 offset;
    Quaternion spin;
    Color tint = Color::White();
    BulletFlight flight = BulletFlight::Line;
    ResourcePath hitEffect;
    Handle<GameObject> muzzle;
    Handle<Transform> aim;
    std::vector<int> hits;
    nlohmann::json extra;
    // Missing from the registration list on purpose, so a clone gets the default and not the value
    // of its original.
    int notSerialized = 0;
    int clonedFrom = 0;

protected:
    // Runs on the copy and is handed the original. The id it stores lets a test see that the hook
    // ran and with which component.
    void OnCloned(const Component& original, const CloneContext&) override {
        clonedFrom = original.GetInstanceId();
    }
};
// The order of the list is the order in which the registry reports the fields. A new member that
// is to be loaded or cloned has to be added here.
ENGINE_COMPONENT(ProbeBullet, Behaviour, speed, damage, piercing, label, offset, spin, tint, flight,
                 hitEffect, muzzle, aim, hits, extra);

class ProbeHomingBullet : public ProbeBullet {
public:
    float turnRate = 90.0f;
};
// Lists only its own field. The others come through the named base, which must therefore be the
// real base class.
ENGINE_COMPONENT(ProbeHomingBullet, ProbeBullet, turnRate);

// Records its wake-up with what its fields held then.
class ProbeWaker : public Behaviour {
public:
    Handle<GameObject> partner;
    std::string seenPartner;

protected:
    // Awake is the earliest hook, so this tells whether partner was filled in before the component
    // woke: "none" means it was not. The result is not registered and so is not copied to a clone.
    void Awake() override { seenPartner = partner ? partner->GetName() : "none"; }
};
ENGINE_COMPONENT(ProbeWaker, Behaviour, partner);

namespace {

// Resolves {"path": "a/b"} against the children of a root object.
class PathContext final : public FieldLoadContext {
public:
    explicit PathContext(GameObject* root) : m_root(root) {}
    // Returns null for anything it cannot resolve: a value that is not an object, one without a
    // path, or a path that leads nowhere. "Transform" is the one component name it knows; without
    // it the caller gets the GameObject.
    Object* ResolveReference(const nlohmann::json& reference) override {
        if (!reference.is_object() || !reference.contains("path")) return nullptr;
        Transform* found = m_root->GetTransform()->Find(reference["path"].get<std::string>());
        if (found == nullptr) return nullptr;
        if (reference.value("component", "") == "Transform") return found;
        return found->GetGameObject();
    }

private:
    GameObject* m_root;
};

// Types a document could name before any code added one.
class Registry : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTypes<ProbeBullet, ProbeHomingBullet, ProbeWaker>();
    }
};

// FindField on the derived type also reaches the fields of the base, and AllFields puts base
// fields first: speed opens the list and turnRate closes it. A vector field reports the kind of
// its elements separately.
TEST_F(Registry, TypesAreFoundByNameWithTheirInheritedFields) {
    const TypeInfo* homing = TypeRegistry::Find("ProbeHomingBullet");
    ASSERT_NE(homing, nullptr);
    EXPECT_EQ(homing->base, TypeRegistry::Find("ProbeBullet"));
    EXPECT_TRUE(homing->DerivesFrom(*TypeRegistry::Find("Behaviour")));
    ASSERT_NE(homing->FindField("speed"), nullptr);
    EXPECT_EQ(homing->FindField("speed")->kind, FieldKind::Float);
    EXPECT_EQ(homing->FindField("muzzle")->kind, FieldKind::ObjectReference);
    EXPECT_EQ(homing->FindField("aim")->kind, FieldKind::ComponentReference);
    EXPECT_EQ(homing->FindField("hits")->elementKind, FieldKind::Int);
    EXPECT_EQ(homing->AllFields().front()->name, "speed");
    EXPECT_EQ(homing->AllFields().back()->name, "turnRate");
    EXPECT_EQ(TypeRegistry::Find("Transform")->isTransform, true);
    EXPECT_EQ(TypeRegistry::Find("NoSuchType"), nullptr);
}

// Creating by TypeInfo must give the derived type itself, hence the dynamic_cast. Behaviour is
// registered as a base but cannot be created, so adding it returns null and logs an error.
TEST_F(Registry, ComponentsAreCreatedByTypeName) {
    GameObject* object = GameObject::Create("bullet");
    Component* added = object->AddComponent(*TypeRegistry::Find("ProbeHomingBullet"));
    ASSERT_NE(dynamic_cast<ProbeHomingBullet*>(added), nullptr);
    EXPECT_EQ(added->GetTypeName(), "ProbeHomingBullet");
    LogCapture capture;
    EXPECT_EQ(object->AddComponent(*TypeRegistry::Find("Behaviour")), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "no factory"));
}

TEST_F(Registry, FieldsLoadFromJsonWithoutAParserPerType) {
    GameObject* root = GameObject::Create("Hero");
    GameObject* gun = GameObject::Create("Gun");
    gun->GetTransform()->SetParent(root->GetTransform());
    auto* bullet = root->AddComponent<ProbeHomingBullet>();
    // References are resolved below root, so the path "Gun" means its child.
    PathContext context(root);
    const auto fields = nlohmann::json::parse(R"({
        "speed": 12.5, "damage": 7, "piercing": true, "label": "Player_bullet",
        "offset": [0, 1.5, 2], "spin": {"euler": [0, 90, 0]}, "tint": "#ff000080",
        "flight": "Paraboola", "hitEffect": "Prefabs/Effect/Hit",
        "muzzle": {"path": "Gun"}, "aim": {"path": "Gun", "component": "Transform"},
        "hits": [1, 2, 3], "extra": {"any": ["thing"]}, "turnRate": 45
    })");
    EXPECT_TRUE(TypeRegistry::LoadFields(*bullet, fields, context, "Prefabs/Bullet"));
    EXPECT_FLOAT_EQ(bullet->speed, 12.5f);
    EXPECT_EQ(bullet->damage, 7);
    EXPECT_TRUE(bullet->piercing);
    EXPECT_EQ(bullet->label, "Player_bullet");
    EXPECT_EQ(bullet->offset, Vector3(0, 1.5f, 2));
    // A turn of 90 degrees about the y axis takes forward to right, which checks the Euler form
    // without comparing quaternion parts.
    EXPECT_EQ(bullet->spin * Vector3::Forward(), Vector3::Right());
    // The last two hex digits are alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(bullet->tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(bullet->flight, BulletFlight::Paraboola);
    EXPECT_EQ(bullet->hitEffect.path, "Prefabs/Effect/Hit");
    // Both references name the same path; the "component" key makes the second one resolve to the
    // Transform, which is what its handle type needs.
    EXPECT_EQ(bullet->muzzle.Get(), gun);
    EXPECT_EQ(bullet->aim.Get(), gun->GetTransform());
    EXPECT_THAT(bullet->hits, ::testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(bullet->extra["any"][0], "thing");
    EXPECT_FLOAT_EQ(bullet->turnRate, 45.0f);
}

TEST_F(Registry, NegativeWholeNumbersLoadIntoSignedFields) {
    auto* bullet = GameObject::Create("Hero")->AddComponent<ProbeHomingBullet>();
    PathContext context(bullet->GetGameObject());
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, so
    // negating it would give a wider type and the braces would no longer hold one common type.
    for (const int value : {-7, -2147483647 - 1, 0, 2147483647}) {
        const nlohmann::json fields = {{"damage", value}};
        EXPECT_TRUE(TypeRegistry::LoadFields(*bullet, fields, context, "Prefabs/Bullet")) << value;
        EXPECT_EQ(bullet->damage, value);
    }
    // One below the lowest int. It must be refused, because a plain cast would wrap around to a
    // large positive number.
    const nlohmann::json tooLow = {{"damage", -2147483649LL}};
    EXPECT_FALSE(TypeRegistry::LoadFields(*bullet, tooLow, context, "Prefabs/Bullet"));
}

// Loading does not stop at the first bad value. Each of the five entries gives one warning: text
// for a number, a fraction for an int, an unknown enum name, a path that finds nothing and a field
// that does not exist. One of them is enough to make the result false.
TEST_F(Registry, BadFieldValuesAreLoggedAndLeaveTheFieldAlone) {
    GameObject* root = GameObject::Create("Hero");
    auto* bullet = root->AddComponent<ProbeBullet>();
    PathContext context(root);
    LogCapture capture;
    const auto fields = nlohmann::json::parse(R"({
        "speed": "fast", "damage": 2.5, "flight": "Sideways", "muzzle": {"path": "Nowhere"}, "colour": 1
    })");
    EXPECT_FALSE(TypeRegistry::LoadFields(*bullet, fields, context, "Prefabs/Bullet"));
    EXPECT_FLOAT_EQ(bullet->speed, 1.0f);
    EXPECT_EQ(bullet->damage, 0);
    EXPECT_EQ(bullet->flight, BulletFlight::Line);
    EXPECT_FALSE(bullet->muzzle.IsValid());
    EXPECT_TRUE(
        capture.Contains(LogLevel::Warning, "Prefabs/Bullet: field 'speed' of ProbeBullet wants a number"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "ProbeBullet has no field 'colour'"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 5);
}

class Instantiation : public EngineTest {
protected:
    // The tree to be cloned is Bullet with a child Trail, and Hero stands outside it. Trail sits
    // at local (0, 0, -1) under (1, 2, 3), so its world position is (1, 2, 2). The bullet holds
    // one reference into the tree and one out of it, so that both cases of remapping are covered.
    void SetUp() override {
        EngineTest::SetUp();
        original = GameObject::Create("Bullet");
        original->SetTag("Player_bullet");
        original->SetLayer(8);
        original->GetTransform()->SetPosition({1, 2, 3});
        GameObject* trail = GameObject::Create("Trail");
        trail->GetTransform()->SetParent(original->GetTransform(), false);
        trail->GetTransform()->SetLocalPosition({0, 0, -1});
        outside = GameObject::Create("Hero");
        bullet = original->AddComponent<ProbeBullet>();
        bullet->speed = 30;
        bullet->hits = {4, 5};
        bullet->notSerialized = 99;
        bullet->muzzle = trail;                 // inside the tree: remapped
        bullet->aim = outside->GetTransform();  // outside: kept
    }
    GameObject* original = nullptr;
    GameObject* outside = nullptr;
    ProbeBullet* bullet = nullptr;
};

// The muzzle of the copy must be the new Trail and not the old one, or the clone would act on its
// original. The aim points outside the tree, where there is no copy to turn to, so it stays the
// same.
TEST_F(Instantiation, CloneCopiesTheTreeAndRegisteredFieldsAndRemapsInnerReferences) {
    GameObject* clone = Object::Instantiate(original);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetName(), "Bullet(Clone)");
    EXPECT_EQ(clone->GetTag(), "Player_bullet");
    EXPECT_EQ(clone->GetLayer(), 8);
    EXPECT_EQ(clone->GetTransform()->GetPosition(), Vector3(1, 2, 3));
    Transform* trail = clone->GetTransform()->Find("Trail");
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->GetPosition(), Vector3(1, 2, 2));

    auto* copy = clone->GetComponent<ProbeBullet>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->speed, 30.0f);
    EXPECT_EQ(copy->hits, bullet->hits);
    // The original holds 99; the copy has the default because the field is not registered.
    EXPECT_EQ(copy->notSerialized, 0);
    EXPECT_EQ(copy->muzzle.Get(), trail->GetGameObject());
    EXPECT_EQ(copy->aim.Get(), outside->GetTransform());
    EXPECT_EQ(copy->clonedFrom, bullet->GetInstanceId());
}

TEST_F(Instantiation, CloneUnderAParentKeepsLocalValuesAndWakesAfterFieldsAreSet) {
    auto* waker = original->AddComponent<ProbeWaker>();
    // Set after the waker has already woken, so the original saw "none". "Trail" in the copy can
    // therefore only come from its own Awake, run once its fields were in place.
    waker->partner = original->GetTransform()->Find("Trail")->GetGameObject();
    // Shows that the enabled flag is copied as well, and that Awake still runs on a disabled
    // component as long as its object is active.
    waker->SetEnabled(false);
    GameObject* clone = Object::Instantiate(original, outside->GetTransform());
    EXPECT_EQ(clone->GetTransform()->GetParent(), outside->GetTransform());
    EXPECT_EQ(clone->GetTransform()->GetLocalPosition(), Vector3(1, 2, 3));
    auto* wokenCopy = clone->GetComponent<ProbeWaker>();
    EXPECT_EQ(wokenCopy->seenPartner, "Trail");
    EXPECT_FALSE(wokenCopy->IsEnabled());
}

// Has no ENGINE_COMPONENT line, so the registry offers no way to create a copy.
class Unregistered : public Behaviour {};

// One component that cannot be copied does not make the whole clone fail: the object is still
// made, and the warning names the type and its owner.
TEST_F(Instantiation, UnregisteredComponentsAreSkippedWithAWarning) {
    original->AddComponent<Unregistered>();
    LogCapture capture;
    GameObject* clone = Object::Instantiate(original);
    EXPECT_EQ(clone->GetComponent<Unregistered>(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Unregistered of 'Bullet' has no registered factory"));
}

TEST_F(Instantiation, InactiveOriginalGivesAnInactiveCloneThatStaysAsleep) {
    auto* waker = original->AddComponent<ProbeWaker>();
    original->SetActive(false);
    // The waker woke when it was added and holds "none". Clearing it leaves an Awake on the clone
    // as the only possible source of text there, since that hook would write "none" again.
    waker->seenPartner.clear();
    GameObject* clone = Object::Instantiate(original);
    EXPECT_FALSE(clone->IsActiveSelf());
    EXPECT_EQ(clone->GetComponent<ProbeWaker>()->seenPartner, "");
}

}  // namespace
}  // namespace engine::testing
