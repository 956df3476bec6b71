// Handles that go null with their object, and the lookups by name, tag and type.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine::testing {
namespace {

// Two empty types, one derived from the other, so that a search for Marker can be seen to return
// SpecialMarker components too.
class Marker : public Behaviour {};
class SpecialMarker : public Marker {};

using Handles = EngineTest;

// A handle must follow the identity of its object and not the storage: once the first object is
// gone, a second one put in the same place must not bring the old handles back to life.
TEST_F(Handles, ReadNullOnceTheObjectIsGoneEvenWhenItsSlotIsReused) {
    GameObject* first = GameObject::Create("first");
    auto* marker = first->AddComponent<Marker>();
    const Handle<GameObject> objectHandle(first);
    const Handle<Marker> markerHandle(marker);
    // Widening the handle to a base type must keep the same link to the object, so this copy goes
    // null together with markerHandle.
    const Handle<Component> asComponent = markerHandle;
    EXPECT_EQ(objectHandle.Get(), first);
    EXPECT_EQ(asComponent.Get(), marker);

    Object::DestroyImmediate(first);
    GameObject* second = GameObject::Create("second");  // likely takes a freed slot
    second->AddComponent<Marker>();
    EXPECT_FALSE(objectHandle);
    EXPECT_EQ(markerHandle.Get(), nullptr);
    EXPECT_EQ(asComponent.Get(), nullptr);
    EXPECT_FALSE(Handle<GameObject>().IsValid());
    EXPECT_EQ(Handle<GameObject>(second)->GetName(), "second");
}

// Reset drops the world without a Destroy call for the object, and handles taken before it must
// still read null.
TEST_F(Handles, ResetWorldInvalidatesEveryHandle) {
    const Handle<GameObject> handle(GameObject::Create("kept?"));
    Engine::Get().Reset();
    EXPECT_FALSE(handle.IsValid());
}

class Lookup : public EngineTest {
protected:
    // Builds two roots named Monster, the second inactive, and a root Hero with a child Gun. Three
    // objects carry a Marker or its subclass, but one of them is inactive, so searches see two and
    // full counts see three. The inactive Monster is created before Gun, which the search by type
    // relies on.
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* a = GameObject::Create("Monster");
        a->SetTag("Enemy");
        a->AddComponent<Marker>();
        GameObject* b = GameObject::Create("Monster");
        b->SetTag("Enemy");
        b->AddComponent<SpecialMarker>();
        b->SetActive(false);
        GameObject* hero = GameObject::Create("Hero");
        hero->SetTag("Player");
        GameObject* gun = GameObject::Create("Gun");
        gun->GetTransform()->SetParent(hero->GetTransform());
        gun->AddComponent<SpecialMarker>();
        inactiveMonster = b;
    }
    GameObject* inactiveMonster = nullptr;
};

// Find skips the inactive Monster. The flag of CountWithName decides whether inactive objects
// count: 1 without them, 2 with them.
TEST_F(Lookup, ByNameFindsActiveObjectsAndCountsAll) {
    ASSERT_NE(GameObject::Find("Monster"), nullptr);
    EXPECT_NE(GameObject::Find("Monster"), inactiveMonster);
    EXPECT_EQ(GameObject::CountWithName("Monster", false), 1);
    EXPECT_EQ(GameObject::CountWithName("Monster", true), 2);
    EXPECT_EQ(GameObject::Find("Nobody"), nullptr);
}

// A leading slash demands that the first name is a root. Gun has a parent, so "/Gun" finds
// nothing, while "/Hero/Gun" starts at a root and matches. Each step must also be a real parent
// link, hence no "Monster/Gun".
TEST_F(Lookup, ByPathMatchesParentsAndAnchorsAtRoots) {
    ASSERT_NE(GameObject::Find("Hero/Gun"), nullptr);
    EXPECT_EQ(GameObject::Find("Hero/Gun")->GetName(), "Gun");
    EXPECT_NE(GameObject::Find("/Hero/Gun"), nullptr);
    EXPECT_EQ(GameObject::Find("/Gun"), nullptr);
    EXPECT_EQ(GameObject::Find("Monster/Gun"), nullptr);
}

TEST_F(Lookup, ByTagFindsActiveObjectsAndCountsAll) {
    EXPECT_EQ(GameObject::FindWithTag("Player")->GetName(), "Hero");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy").size(), 1u);
    EXPECT_EQ(GameObject::CountWithTag("Enemy", true), 2);
    EXPECT_EQ(GameObject::FindWithTag("Boss"), nullptr);
    EXPECT_TRUE(GameObject::Find("Hero")->CompareTag("Player"));
}

TEST_F(Lookup, ByTypeSeesSubclassesOnActiveObjectsAndCountsAll) {
    EXPECT_EQ(Object::FindObjectsOfType<Marker>().size(), 2u);  // Monster's and Gun's
    EXPECT_EQ(Object::CountObjectsOfType<Marker>(false), 2);
    EXPECT_EQ(Object::CountObjectsOfType<Marker>(true), 3);
    EXPECT_EQ(Object::FindObjectOfType<SpecialMarker>()->GetName(), "Gun");
    inactiveMonster->SetActive(true);
    // Now both SpecialMarkers are on active objects, and the one made first wins.
    EXPECT_EQ(Object::FindObjectOfType<SpecialMarker>()->GetName(), "Monster");
}

// Searches in children and parents begin at the object itself, so gun finds its own Transform and
// not the one of hero. Inactive children are left out unless the flag is passed: with gun off, the
// Transform search returns 1 and with the flag 2.
TEST_F(Lookup, ComponentSearchesWalkChildrenAndParents) {
    GameObject* hero = GameObject::Find("Hero");
    GameObject* gun = GameObject::Find("Hero/Gun");
    EXPECT_EQ(hero->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(hero->GetComponentInChildren<Marker>(), gun->GetComponent<Marker>());
    EXPECT_EQ(gun->GetComponentInParent<Transform>(), gun->GetTransform());
    EXPECT_EQ(gun->GetComponentInParent<Marker>(), gun->GetComponent<Marker>());
    gun->SetActive(false);
    EXPECT_EQ(hero->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_NE(hero->GetComponentInChildren<Marker>(true), nullptr);
    EXPECT_EQ(hero->GetComponentsInChildren<Transform>().size(), 1u);
    EXPECT_EQ(hero->GetComponentsInChildren<Transform>(true).size(), 2u);
}

}  // namespace
}  // namespace engine::testing
