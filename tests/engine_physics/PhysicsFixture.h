// Shared helpers for the physics tests: a fresh engine per test stepping one physics step
// per frame, objects with colliders in one call, and a behaviour that writes every
// trigger and collision callback it hears into a journal.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        Time::SetFixedDeltaTime(1.0f / 60.0f);  // one physics step per frame
    }
    void TearDown() override { Engine::Get().Reset(); }

    static void Frames(int count) { Engine::Get().Tick(count); }

    static GameObject* Spawn(const std::string& name, Vector3 position, const std::string& tag = "Untagged") {
        GameObject* object = GameObject::Create(name);
        object->SetTag(tag);
        object->GetTransform()->SetPosition(position);
        return object;
    }
    template <typename ColliderT>
    static ColliderT* AddCollider(GameObject* object, bool isTrigger) {
        auto* collider = object->AddComponent<ColliderT>();
        collider->isTrigger = isTrigger;
        return collider;
    }

    // Journal lines since the last call.
    Journal Take() {
        Journal taken;
        taken.swap(journal);
        return taken;
    }

    Journal journal;
};

// Writes "<object>.<Hook>(<other object>)" for the hooks a subclass overrides; a reaction
// may run after any entry.
class JournalBehaviour : public Behaviour {
public:
    explicit JournalBehaviour(Journal* journal) : m_journal(journal) {}
    std::function<void(const std::string& hook, Component& other)> react;

protected:
    void Note(const std::string& hook, Component& other) {
        m_journal->push_back(GetName() + "." + hook + "(" + other.GetName() + ")");
        if (react) react(hook, other);
    }

private:
    Journal* m_journal;
};

// Every trigger and collision callback.
class ContactJournal : public JournalBehaviour {
public:
    using JournalBehaviour::JournalBehaviour;

protected:
    void OnTriggerEnter(Collider& other) override { Note("Enter", other); }
    void OnTriggerStay(Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(Collider& other) override { Note("Exit", other); }
    void OnTriggerEnter2D(Collider2D& other) override { Note("Enter2D", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("Stay2D", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("Exit2D", other); }
    void OnCollisionEnter2D(Collision2D& c) override { Note("CollisionEnter2D", *c.collider); }
    void OnCollisionStay2D(Collision2D& c) override { Note("CollisionStay2D", *c.collider); }
    void OnCollisionExit2D(Collision2D& c) override { Note("CollisionExit2D", *c.collider); }
};

}  // namespace engine::testing
