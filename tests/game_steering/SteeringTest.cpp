// The steering kit on objects made in the test, frames of 0.1 s (five fixed steps of
// 0.02 s each): the vehicle's weighted sum at its interval, the mass guard, the speed
// limit, the three ways a locomotion moves, its turning, and the wander force repeated
// exactly under one seed.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "game/AILocomotion.h"
#include "game/EntityMonsterBase.h"
#include "game/GameInstall.h"
#include "game/SteeringForWander.h"
#include "game/Vehicle.h"

using namespace engine;

namespace {

class Push : public Steering {
public:
    Vector3 force;
    Vector3 Force() override { return force; }
};

class SteeringKit : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        Engine::Get().SetClock(std::make_unique<SteppedClock>(0.1));
        InstallGameLayer();
    }
    void TearDown() override { Engine::Get().Reset(); }

    static void Frames(int count) { Engine::Get().Tick(count); }

    template <class V>
    static V* MakeVehicle(const std::vector<std::pair<Vector3, float>>& pushes, GameObject** out = nullptr) {
        GameObject* object = GameObject::Create("vehicle");
        for (const auto& [force, weight] : pushes) {
            auto* push = object->AddComponent<Push>();
            push->force = force;
            push->weight = weight;
        }
        if (out != nullptr) *out = object;
        return object->AddComponent<V>();
    }
};

TEST_F(SteeringKit, AVehicleSumsItsWeightedForcesOnlyAtItsInterval) {
    auto* vehicle = MakeVehicle<Vehicle>({{{1, 0, 0}, 2.0f}, {{0, 0, 3}, 1.0f}});
    vehicle->mass = 2.0f;
    Frames(2);  // 0.2 s: not past the interval yet
    EXPECT_EQ(vehicle->acceleration, Vector3::Zero());
    Frames(1);
    EXPECT_NEAR(vehicle->acceleration.x, 1.0f, 1e-5f);
    EXPECT_NEAR(vehicle->acceleration.z, 1.5f, 1e-5f);
    EXPECT_FLOAT_EQ(vehicle->timer, 0.0f);
    Frames(1);  // between computations the force is cleared, the acceleration kept
    EXPECT_EQ(vehicle->steeringForce, Vector3::Zero());
    EXPECT_NEAR(vehicle->acceleration.x, 1.0f, 1e-5f);
}

TEST_F(SteeringKit, TheSumIsClampedToMaxForce) {
    auto* vehicle = MakeVehicle<Vehicle>({{{300, 0, 400}, 1.0f}});
    Frames(3);
    EXPECT_NEAR(vehicle->steeringForce.Magnitude(), 100.0f, 1e-3f);
    EXPECT_NEAR(vehicle->acceleration.x, 60.0f, 1e-3f);
}

TEST_F(SteeringKit, DisabledBehavioursKeepTheLastAccelerationUntilTheNextSum) {
    GameObject* object = nullptr;
    auto* vehicle = MakeVehicle<Vehicle>({{{1, 0, 0}, 1.0f}}, &object);
    Frames(3);
    ASSERT_NEAR(vehicle->acceleration.x, 1.0f, 1e-5f);
    object->GetComponent<Push>()->SetEnabled(false);
    Frames(2);
    EXPECT_NEAR(vehicle->acceleration.x, 1.0f, 1e-5f);
    Frames(1);
    EXPECT_EQ(vehicle->acceleration, Vector3::Zero());
}

TEST_F(SteeringKit, AMassOfZeroOrLessIsReportedAndCountsAsOne) {
    for (const float mass : {0.0f, -3.0f}) {
        SCOPED_TRACE(mass);
        SetUp();
        LogCapture log;
        auto* vehicle = MakeVehicle<Vehicle>({{{2, 0, 0}, 1.0f}});
        vehicle->mass = mass;
        Frames(6);
        EXPECT_NEAR(vehicle->acceleration.x, 2.0f, 1e-5f);
        EXPECT_TRUE(std::isfinite(vehicle->acceleration.x));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);  // once, not every sum
        EXPECT_TRUE(log.Contains(LogLevel::Error, "mass"));
    }
}

TEST_F(SteeringKit, SpeedAboveMaxSpeedIsScaledToExactlyMaxSpeedBeforeMoving) {
    GameObject* object = nullptr;
    auto* locomotion = MakeVehicle<AILocomotion>({}, &object);
    locomotion->velocity = Vector3(30, 0, 40);
    Frames(1);
    EXPECT_NEAR(locomotion->velocity.Magnitude(), 10.0f, 1e-4f);
    // Five fixed steps of 0.02 s at 10 units per second along (0.6, 0, 0.8).
    EXPECT_NEAR(object->GetTransform()->GetPosition().x, 0.6f, 1e-3f);
    EXPECT_NEAR(object->GetTransform()->GetPosition().z, 0.8f, 1e-3f);
}

TEST_F(SteeringKit, TheThreeWaysOfMoving) {
    // Plain transform, kinematic rigid body, dynamic rigid body, character controller.
    enum class Body { None, Kinematic, Dynamic, Controller };
    for (const Body kind : {Body::None, Body::Kinematic, Body::Dynamic, Body::Controller}) {
        SCOPED_TRACE(static_cast<int>(kind));
        SetUp();
        GameObject* object = GameObject::Create("walker");
        object->SetActive(false);
        if (kind == Body::Kinematic || kind == Body::Dynamic)
            object->AddComponent<Rigidbody>()->isKinematic = kind == Body::Kinematic;
        if (kind == Body::Controller) object->AddComponent<CharacterController>();
        auto* locomotion = object->AddComponent<AILocomotion>();
        locomotion->velocity = Vector3(2, 0, 0);
        object->SetActive(true);
        Frames(1);
        EXPECT_EQ(locomotion->controller.Get() != nullptr, kind == Body::Controller);
        EXPECT_EQ(locomotion->theRigidbody.Get() != nullptr,
                  kind == Body::Kinematic || kind == Body::Dynamic);
        EXPECT_NEAR(locomotion->moveDistance.x, 0.04f, 1e-5f);
        Frames(1);
        const Vector3 at = object->GetTransform()->GetPosition();
        // About 2 units per second for two frames; a rigid body's moves land at physics
        // steps, which may fall behind the fixed steps that asked for them.
        EXPECT_GT(at.x, 0.15f);
        EXPECT_LT(at.x, 0.45f);
        EXPECT_NEAR(at.z, 0.0f, 1e-3f);
    }
}

TEST_F(SteeringKit, ItTurnsTowardsItsMotionButNotAtRestOrStraightBack) {
    GameObject* object = nullptr;
    auto* locomotion = MakeVehicle<AILocomotion>({}, &object);
    locomotion->velocity = Vector3::Zero();
    Frames(2);
    EXPECT_NEAR(object->GetTransform()->Forward().z, 1.0f, 1e-5f);  // at rest: no turn

    locomotion->velocity = Vector3(0, 0, -5);  // straight behind
    Frames(2);
    const Vector3 forward = object->GetTransform()->Forward();
    EXPECT_TRUE(std::isfinite(forward.x) && std::isfinite(forward.z));
    EXPECT_NEAR(forward.z, 1.0f, 1e-5f);

    locomotion->velocity = Vector3(5, 0, 0);
    Frames(3);
    const Vector3 turned = object->GetTransform()->Forward();
    EXPECT_GT(turned.x, 0.0f);
    EXPECT_NEAR(turned.y, 0.0f, 1e-5f);
}

std::vector<Vector3> WanderPath(uint64_t seed) {
    Engine::Get().Reset();
    Engine::Get().SetClock(std::make_unique<SteppedClock>(0.1));
    Random::InitState(seed);
    GameObject* object = GameObject::Create("wanderer");
    object->SetActive(false);
    auto* wander = object->AddComponent<SteeringForWander>();
    wander->wanderRadius = 2.0f;
    wander->wanderDistance = 3.0f;
    wander->wanderJitter = 1.0f;
    object->AddComponent<AILocomotion>();
    object->SetActive(true);
    std::vector<Vector3> path;
    for (int i = 0; i < 20; ++i) {
        Engine::Get().Tick(1);
        path.push_back(object->GetTransform()->GetPosition());
    }
    return path;
}

TEST_F(SteeringKit, WanderIsTheSamePathUnderTheSameSeed) {
    const std::vector<Vector3> first = WanderPath(42);
    const std::vector<Vector3> again = WanderPath(42);
    const std::vector<Vector3> other = WanderPath(7);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    EXPECT_GT(first.back().Magnitude(), 0.5f);                     // it went somewhere
    for (const Vector3& p : first) EXPECT_NEAR(p.y, 0.0f, 1e-5f);  // planar
}

TEST_F(SteeringKit, WanderStartsOnItsCircleAndCopiesTheVehicle) {
    GameObject* object = GameObject::Create("wanderer");
    object->SetActive(false);
    auto* wander = object->AddComponent<SteeringForWander>();
    wander->wanderRadius = 2.0f;
    auto* vehicle = object->AddComponent<AILocomotion>();
    vehicle->maxSpeed = 4.0f;
    object->SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(wander->maxSpeed, 4.0f);
    EXPECT_TRUE(wander->isPlanar);
    EXPECT_NEAR(wander->circleTarget.Magnitude(), 2.0f * 0.707f * std::sqrt(2.0f), 1e-4f);
}

TEST_F(SteeringKit, TheMonsterBodyMovesByItsStoredOffsetWhateverItIsGiven) {
    auto* body = GameObject::Create("monster")->AddComponent<EntityMonsterBase>();
    body->SetPositionBy_P = Vector3(1, 0, 2);
    body->SelfMoveBy(Vector3(50, 50, 50));
    body->SetPositionBy(Vector3(-9, 0, 0));
    EXPECT_EQ(body->GetTransform()->GetPosition(), Vector3(2, 0, 4));
    EXPECT_FLOAT_EQ(body->move_offset, 0.1f);
}

}  // namespace
