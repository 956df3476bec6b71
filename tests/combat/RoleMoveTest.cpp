// The hero's touch mover with a hero made in the test, a camera rig and two corner
// markers, driven through the input feed: a drag shifts the hero's target by the finger's
// travel scaled to the view, the hero is drawn to it, held between the markers, and the
// mover does nothing while isNewJoy is off.
#include <gtest/gtest.h>

#include <memory>

#include "app/install/InstallGame.h"
#include "combat/Player.h"
#include "combat/RoleMove.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Rigidbody.h"
#include "game/CameraAdjust.h"
#include "game/CameraFollow.h"

using namespace engine;

namespace {

class DraggedHero : public Player {
public:
    int freed = 0;
    void SetFreeType() override { ++freed; }
};

class TouchMover : public ::testing::Test {
protected:
    void SetUp() override {
        InstallGame();
        Engine::Get().Reset();
        Engine::Get().SetClock(std::make_unique<SteppedClock>(0.1));
        Screen::SetResolution(1080, 1920);

        GameObject* rig = GameObject::Create("CameraRig");
        rig->SetActive(false);
        auto* follow = rig->AddComponent<CameraFollow>();
        rig->SetActive(true);
        GameObject* corners = GameObject::Create("Main Camera");
        corners->SetActive(false);
        auto* adjust = corners->AddComponent<CameraAdjust>();
        adjust->rightTop = GameObject::Create("RightTop")->GetTransform();
        adjust->rightTop->SetPosition(Vector3(5, 0, 30));
        adjust->leftBottom = GameObject::Create("LeftBottom")->GetTransform();
        adjust->leftBottom->SetPosition(Vector3(-5, 0, 10));
        corners->SetActive(true);

        GameObject* object = GameObject::Create("Player");
        object->SetActive(false);
        object->GetTransform()->SetPosition(Vector3(0, 0, rig->GetTransform()->GetPosition().z + 18.0f));
        hero = object->AddComponent<DraggedHero>();
        hero->isNewJoy = true;
        mover = object->AddComponent<RoleMove>();
        mover->follow = follow;
        object->SetActive(true);
        Engine::Get().Tick(1);
    }
    void TearDown() override { Engine::Get().Reset(); }

    [[nodiscard]] Vector3 At() const { return hero->GetTransform()->GetPosition(); }

    DraggedHero* hero = nullptr;
    RoleMove* mover = nullptr;
};

TEST_F(TouchMover, ADragMovesTheHeroByTheFingersScaledTravel) {
    const Vector3 start = At();
    InputFeed::PointerDown(0, 540, 960);
    Engine::Get().Tick(1);
    InputFeed::PointerMove(0, 640, 1060);
    Engine::Get().Tick(1);
    // 100 pixels across is 100 x 11.9 / 1080 x (1080 x 1.7777778 / 1920) world units; 100
    // up is 100 x 27.5 / 1920. A frame of 0.1 s at rate 15 reaches the target at once.
    EXPECT_NEAR(At().x - start.x, 100.0f * 11.9f / 1080.0f, 1e-3f);
    EXPECT_NEAR(At().z - start.z, 100.0f * 27.5f / 1920.0f, 1e-3f);
    EXPECT_GE(hero->freed, 1);

    InputFeed::PointerUp(0, 640, 1060);
    Engine::Get().Tick(2);
    const Vector3 released = At();
    Engine::Get().Tick(2);
    EXPECT_NEAR(At().x, released.x, 1e-4f);  // re-anchored where it stood
}

TEST_F(TouchMover, TheHeroStaysBetweenTheCornerMarkers) {
    InputFeed::PointerDown(0, 100, 960);
    Engine::Get().Tick(1);
    InputFeed::PointerMove(0, 1070, 960);  // about 10.7 units to the right
    Engine::Get().Tick(2);
    EXPECT_FLOAT_EQ(At().x, 5.0f);
    // A new press starts from where the hero stands, not from the target beyond the edge.
    InputFeed::PointerUp(0, 1070, 960);
    Engine::Get().Tick(1);
    InputFeed::PointerDown(0, 1070, 960);
    Engine::Get().Tick(1);
    InputFeed::PointerMove(0, 600, 960);
    Engine::Get().Tick(2);
    EXPECT_NEAR(At().x, 5.0f - 470.0f * 11.9f / 1080.0f, 1e-3f);
    InputFeed::PointerMove(0, 0, 960);
    Engine::Get().Tick(2);
    EXPECT_FLOAT_EQ(At().x, -5.0f);
}

TEST_F(TouchMover, ARigidBodyIsMovedThroughItsMoves) {
    auto* body = hero->GetGameObject()->AddComponent<Rigidbody>();
    body->isKinematic = true;
    InputFeed::PointerDown(0, 540, 960);
    Engine::Get().Tick(1);
    InputFeed::PointerMove(0, 640, 960);
    Engine::Get().Tick(2);
    EXPECT_NEAR(At().x, 100.0f * 11.9f / 1080.0f, 1e-2f);
}

TEST_F(TouchMover, NothingMovesWhileTheStickControlsTheHero) {
    hero->isNewJoy = false;
    const Vector3 start = At();
    InputFeed::PointerDown(0, 540, 960);
    Engine::Get().Tick(1);
    InputFeed::PointerMove(0, 900, 960);
    Engine::Get().Tick(2);
    EXPECT_EQ(At(), start);
    EXPECT_EQ(hero->freed, 0);
}

}  // namespace
