// The monsters' behaviour-tree tasks, each alone as the root of a monster's tree: the
// walking runs and their stop tests, the view rules, the conditions, the attack and the
// apply-skill task.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "combat/BulletFacory.h"
#include "combat/MainCameraView.h"
#include "combat/MonsterActionTasks.h"
#include "combat/MonsterConditions.h"
#include "combat/MonsterMoveTasks.h"
#include "combat/SkillFactory.h"
#include "combat/SkillInfo.h"
#include "engine/bt/BehaviourTreeComponent.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "tests/combat/MonsterFixture.h"

namespace monstertest {
namespace {

using engine::TaskStatus;
using engine::Vector3;

// Each task is run as the root of a spawned monster's tree, frames are ticked, and the outcome is
// read from the task's status, the monster's position or the list of bullets. The view is
// simulated: two combat hooks read the fixture's edges and on-screen flag whenever they are
// called, so a test can change the view in mid-run by assigning a field. A test first builds the
// tree, then adjusts the role's numbers, and only then lets time pass, so the first tick already
// sees them. Where a task must run just once, the tree's restart is switched off. The main camera
// test stands apart and asks the real camera.
class Tasks : public MonsterWorld {
protected:
    void SetUp() override {
        // The base set-up goes first, so that the two hooks below replace whatever it leaves in
        // place.
        MonsterWorld::SetUp();
        CombatHooks::Current().GetViewEdges = [this] { return edges; };
        CombatHooks::Current().IsOnScreen = [this](Vector3) { return onScreen; };
    }
    // A walker at `at` whose tree is the one task `node` (type and fields).
    template <class T>
    T* Alone(const nlohmann::json& node, Vector3 at, OrdinaryMonster** owner = nullptr) {
        OrdinaryMonster* monster = Spawn("101", at);
        auto* tree = monster->GetComponent<engine::BehaviourTreeComponent>();
        tree->graph.json = nlohmann::json{{"root", node}};
        // The tree is built from the json just assigned. This is an EXPECT because an ASSERT can't
        // be used in a function that returns a value.
        EXPECT_TRUE(tree->RebuildFromGraph());
        if (owner != nullptr) *owner = monster;
        // The cast gives null if the root is of another type than the one asked for, so the json's
        // type and T must agree.
        return dynamic_cast<T*>(tree->GetTree().GetRoot());
    }
    // Writes to the spawned monster's own role, so it is called after the tree is built and before
    // the first tick. A speed of 0 pins the monster, which leaves only the task's own jumps and
    // aims to be seen.
    static void SetReach(OrdinaryMonster* monster, float attackDistance, float moveSpeed) {
        monster->RoleInfo->RoleAttributes->AttackDistance = attackDistance;
        monster->RoleInfo->RoleAttributes->MoveSpeed = moveSpeed;
    }
    // The order is left, right, top, bottom. The default is wide enough that the monsters of the
    // walking tests stay well inside it unless a test narrows it.
    ViewEdges edges{-50.0f, 50.0f, 50.0f, -50.0f};
    bool onScreen = true;
};

// Starting 3 from the hero with a reach of 5, the monster has to retreat about 2 units, roughly
// one second at speed 2. The three seconds watched leave time to see that it then stays put, and
// the attack interval of 6 is longer still.
TEST_F(Tasks, TooCloseTheMonsterBacksOffToItsAttackDistanceFromWhereTheHeroStood) {
    OrdinaryMonster* monster = nullptr;
    auto* task = Alone<AIMoveToTarget>({{"type", "AIMoveToTarget"}, {"fields", {{"attackInterval", 6.0}}}},
                                       kHeroAt + Vector3{0, 0, 3}, &monster);
    SetReach(monster, 5.0f, 2.0f);
    Frames(1);
    EXPECT_EQ(task->_moveType, AIMoveType::far);
    Seconds(3.0f);
    // One frame's walk at 60 frames a second, about 0.033. The run ends that much and another 0.1
    // short of the full reach, so the expected distance is near 4.867, give or take 0.05.
    const float step = 2.0f / 60.0f;
    EXPECT_NEAR(HeroDistance(*monster), 5.0f - step - 0.1f, 0.05f);
}

// From 8 down to 5 is 3 units, or 1.5 seconds at speed 2. The walk stops on the first tick inside
// the reach, and since one tick covers only 0.033, the monster can't end up much below 5; hence
// the narrow band from 4.9 to 5.
TEST_F(Tasks, TooFarTheMonsterWalksInUntilItIsWithinItsAttackDistance) {
    OrdinaryMonster* monster = nullptr;
    auto* task = Alone<AIMoveToTarget>({{"type", "AIMoveToTarget"}, {"fields", {{"attackInterval", 6.0}}}},
                                       kHeroAt + Vector3{0, 0, 8}, &monster);
    SetReach(monster, 5.0f, 2.0f);
    Frames(1);
    EXPECT_EQ(task->_moveType, AIMoveType::near);
    Seconds(3.0f);
    EXPECT_LT(HeroDistance(*monster), 5.0f);
    EXPECT_GT(HeroDistance(*monster), 4.9f);
}

TEST_F(Tasks, OffScreenBelowTheHeroTheMonsterComesBackAheadInsteadOfBackingOff) {
    onScreen = false;
    OrdinaryMonster* monster = nullptr;
    Alone<AIMoveToTarget>({{"type", "AIMoveToTarget"}, {"fields", {{"attackInterval", 6.0}}}},
                          kHeroAt + Vector3{0.5f, 0, -3}, &monster);
    SetReach(monster, 5.0f, 3.0f);
    Seconds(1.0f);
    // At speed 3 one second covers 3 units, and at least 2.5 of them must go toward +z. Backing
    // off from the hero would have lowered z instead.
    EXPECT_GT(monster->GetTransform()->GetPosition().z, kHeroAt.z - 3.0f + 2.5f);  // up, not away
    onScreen = true;  // in view again: the ordinary rule
    Seconds(3.0f);
    EXPECT_NEAR(HeroDistance(*monster), 5.0f, 0.3f);
}

TEST_F(Tasks, AMonsterLeftFarBelowTheViewIsBroughtUpJustBelowIt) {
    // The bottom edge is -10, so the monster at -16 is 6 below it and is set down at -12, 2 below
    // the edge. With a speed of 0 the change can't come from walking.
    edges = ViewEdges{-50.0f, 50.0f, 30.0f, -10.0f};
    OrdinaryMonster* monster = nullptr;
    Alone<AIMoveToTarget>({{"type", "AIMoveToTarget"}}, Vector3{0, 0, -16}, &monster);
    SetReach(monster, 5.0f, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(monster->GetTransform()->GetPosition().z, -12.0f);
    monster->GetTransform()->SetPosition(Vector3{0, 0, -14});  // 4 below: left where it is
    Frames(1);
    EXPECT_FLOAT_EQ(monster->GetTransform()->GetPosition().z, -14.0f);
}

TEST_F(Tasks, RightOfTheViewAndAboveItTheMonsterReAimsBackEveryTick) {
    edges = ViewEdges{-5.0f, 5.0f, 10.0f, -10.0f};
    OrdinaryMonster* monster = nullptr;
    auto* task = Alone<AIMoveToTarget>({{"type", "AIMoveToTarget"}}, Vector3{9, 0, 14}, &monster);
    // Standing still at (9, 14), the monster stays past both the right edge 5 and the top edge 10,
    // so each of the 30 ticks has to aim it back. The angle is drawn at random, which is why the
    // range is checked every frame.
    SetReach(monster, 5.0f, 0.0f);
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        EXPECT_EQ(task->_moveType, AIMoveType::outScreen);
        EXPECT_GE(task->angle, 181.0f);
        EXPECT_LT(task->angle, 268.0f);
    }
}

// The main camera's view is kept for the frame, yet every change to the camera shows at
// once: a move, a new field of view, a camera switched off or replaced within the frame.
TEST_F(MonsterWorld, TheKeptMainCameraViewFollowsEveryChangeOfTheCameraWithinAFrame) {
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // These edges are the yardstick for the whole test: later views are compared with them within
    // the same frame, with no tick between.
    const ViewEdges first = MainCameraView::GetViewEdges();
    EXPECT_LT(first.left, first.right);
    EXPECT_TRUE(MainCameraView::IsOnScreen(Vector3{0, 0, 0}));

    // Only the sideways position changes, so both edges must shift by exactly 30 and the world's
    // origin falls out of view.
    camera->GetTransform()->SetPosition(Vector3{30.0f, 12.7f, -18.0f});
    const ViewEdges moved = MainCameraView::GetViewEdges();
    EXPECT_NEAR(moved.left, first.left + 30.0f, 1e-3f);
    EXPECT_NEAR(moved.right, first.right + 30.0f, 1e-3f);
    EXPECT_FALSE(MainCameraView::IsOnScreen(Vector3{0, 0, 0}));

    camera->fieldOfView = 20.0f;
    const ViewEdges narrower = MainCameraView::GetViewEdges();
    EXPECT_LT(narrower.right - narrower.left, moved.right - moved.left);

    camera->SetEnabled(false);
    EXPECT_EQ(MainCameraView::MainCamera(), nullptr);
    // The point lies where the camera was looking a moment ago. With no enabled camera nothing
    // counts as on screen, and a view kept from before must not answer instead.
    EXPECT_FALSE(MainCameraView::IsOnScreen(Vector3{30, 0, 0}));

    engine::GameObject* other = engine::GameObject::Create("Other Camera");
    // The main camera is found by its tag, and the old one still exists but is switched off, so
    // the lookup has to pass over it and take this one.
    other->SetTag(engine::Camera::kMainCameraTag);
    other->GetTransform()->SetPosition(Vector3{0.0f, 12.7f, -18.0f});
    other->GetTransform()->SetLocalEulerAngles(Vector3{50.0f, 0.0f, 0.0f});
    auto* replacement = other->AddComponent<engine::Camera>();
    // Together with the position and tilt above, this rebuilds the first camera's view, so the
    // edges must equal the first ones again.
    replacement->fieldOfView = 40.0f;
    EXPECT_EQ(MainCameraView::MainCamera(), replacement);
    const ViewEdges back = MainCameraView::GetViewEdges();
    EXPECT_FLOAT_EQ(back.left, first.left);
    EXPECT_FLOAT_EQ(back.right, first.right);
    EXPECT_TRUE(MainCameraView::IsOnScreen(Vector3{0, 0, 0}));
}

// The angle drawn for a position must lie from low, included, up to high, excluded.
struct AimCase {
    Vector3 at;
    float low;
    float high;
};

class ReAimTable : public Tasks, public ::testing::WithParamInterface<AimCase> {};

TEST_P(ReAimTable, DrawsTheAngleByWhereTheMonsterLeftTheView) {
    edges = ViewEdges{-5.0f, 5.0f, 10.0f, -10.0f};
    // The angle is random, so one draw proves little; fifty make a value outside the range likely
    // to show.
    for (int i = 0; i < 50; ++i) {
        // A start value that no aim produces. For a monster inside the view the angle must be left
        // untouched, which the last row checks with the range from -1 to 0.
        float angle = -1.0f;
        MonsterTaskWorld::ReAim(GetParam().at, angle);
        EXPECT_GE(angle, GetParam().low);
        EXPECT_LT(angle, GetParam().high);
    }
}

// The ranges fit angles counted clockwise from +z. Past the left edge the aim is rightward, 1 to
// 178, and past the right edge leftward, 181 to 358. Being above the view as well keeps only the
// downward half, such as 91 to 178, and being below it the upward half, such as 1 to 88.
INSTANTIATE_TEST_SUITE_P(Edges, ReAimTable,
                         ::testing::Values(AimCase{{-6, 0, 11}, 91, 178}, AimCase{{-6, 0, -11}, 1, 88},
                                           AimCase{{-6, 0, 0}, 1, 178}, AimCase{{6, 0, 11}, 181, 268},
                                           AimCase{{6, 0, -11}, 271, 358}, AimCase{{6, 0, 0}, 181, 358},
                                           AimCase{{0, 0, 0}, -1, 0}));

TEST_F(Tasks, TheRoamingRunHeadsForAPointOnItsCircleAboutTheHero) {
    OrdinaryMonster* monster = nullptr;
    auto* task = Alone<AIMoveRandom>(
        {{"type", "AIMoveRandom"}, {"fields", {{"radius", 3.0}, {"attackInterval", 30.0}}}},
        kHeroAt + Vector3{0, 0, 12}, &monster);
    SetReach(monster, 5.0f, 4.0f);
    Frames(1);
    // The first tick draws the angle and notes the hero's position, so both can be read only after
    // it.
    const float angle = task->angle;
    EXPECT_GE(angle, 1.0f);
    EXPECT_LT(angle, 358.0f);
    auto toGoal = [&] {
        // The goal is rebuilt from the position the task noted, not from where the hero is now.
        // Height is dropped because the walk is measured along the floor.
        Vector3 off =
            monster->GetTransform()->GetPosition() - MonsterTaskWorld::OnCircle(task->playerPos, 3.0f, angle);
        off.y = 0.0f;
        return off.Magnitude();
    };
    const float before = toGoal();
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(task->angle, angle);  // one run, one goal
    // The goal is at least 9 away, so in one second at speed 4 the monster can't arrive early.
    // Coming 4 units nearer means that it walked straight at the goal.
    EXPECT_NEAR(before - toGoal(), 4.0f, 0.15f);
}

// The two tasks treat a monster out of sight differently: AIOut keeps running, AI fails at once.
TEST_F(Tasks, AIOutWaitsWhileTheHeroIsNearAndAIFailsOffScreen) {
    OrdinaryMonster* monster = nullptr;
    auto* out = Alone<AIOut>({{"type", "AIOut"}}, kHeroAt + Vector3{0, 0, 4}, &monster);
    Frames(1);
    EXPECT_EQ(out->GetStatus(), TaskStatus::Running);
    monster->GetTransform()->SetPosition(kHeroAt + Vector3{0, 0, 9});
    Frames(1);
    EXPECT_EQ(out->GetStatus(), TaskStatus::Success);
    onScreen = false;
    Frames(1);
    // The tree has started over after its success, so the same task is running again. At 9 from
    // the hero it would succeed, and only the off-screen flag holds it back.
    EXPECT_EQ(out->GetStatus(), TaskStatus::Running);

    auto* ai = Alone<AI>({{"type", "AI"}}, kHeroAt + Vector3{0, 0, 4});
    Frames(1);
    EXPECT_EQ(ai->GetStatus(), TaskStatus::Failure);
    onScreen = true;
    Frames(1);
    EXPECT_EQ(ai->GetStatus(), TaskStatus::Success);
}

TEST_F(Tasks, WithinDistanceUsesTheMonstersAttackDistance) {
    OrdinaryMonster* monster = nullptr;
    auto* within = Alone<WithinDistance>({{"type", "WithinDistance"}}, kHeroAt + Vector3{0, 0, 6}, &monster);
    SetReach(monster, 5.0f, 0.0f);
    Frames(1);
    EXPECT_EQ(within->GetStatus(), TaskStatus::Failure);
    // The monster stays 6 away and only its reach grows, from 5 to 7, so the attribute is read
    // again on every run of the task.
    SetReach(monster, 7.0f, 0.0f);
    Frames(1);
    EXPECT_EQ(within->GetStatus(), TaskStatus::Success);
}

TEST_F(Tasks, AIAttackSucceedsFromItsFirstTick) {
    auto* lock = Alone<AIAttack>({{"type", "AIAttack"}}, kHeroAt + Vector3{0, 0, 6});
    Frames(1);
    EXPECT_EQ(lock->GetStatus(), TaskStatus::Success);
    // Success does not wait for the lock time: the task has already succeeded while the timer is
    // still below 0.7.
    EXPECT_LT(lock->_lockStateTime, 0.7f);
}

TEST_F(Tasks, AttackMakesItsSkillWhenThePoolIsEmptyAndFiresAfterTheFireDelay) {
    ASSERT_EQ(SkillFactory::Instance().CachedCount(SkillConfig::Enemy_Attack), 0);
    OrdinaryMonster* monster = nullptr;
    auto* attack = Alone<Attack>({{"type", "Attack"}}, kHeroAt + Vector3{0, 0, 6}, &monster);
    // Without this the tree would start over after each success and add more shots, which would
    // spoil the counts below.
    monster->GetComponent<engine::BehaviourTreeComponent>()->restartWhenComplete = false;
    monster->RoleInfo->FireDelay = 0.5f;
    Frames(1);
    // The task reports success at once, while the shot itself waits out its delay in a pending
    // list. The delay is 0.5 s, so no bullet exists after 0.4 s and one must be there after 0.6 s.
    EXPECT_EQ(attack->GetStatus(), TaskStatus::Success);
    EXPECT_EQ(attack->PendingShots(), 1u);
    EXPECT_EQ(monster->animator()->GetInteger("attack"), 1);
    // Counted after the attack's tick, so any growth comes from the delayed shot alone.
    const size_t before = BulletFacory::Instance()._list.size();
    Seconds(0.4f);
    EXPECT_EQ(BulletFacory::Instance()._list.size(), before);
    Seconds(0.2f);
    EXPECT_GT(BulletFacory::Instance()._list.size(), before);
    EXPECT_EQ(attack->PendingShots(), 0u);
}

TEST_F(Tasks, AMonsterThatDiesDuringTheFireDelayFiresNothing) {
    OrdinaryMonster* monster = nullptr;
    Alone<Attack>({{"type", "Attack"}}, kHeroAt + Vector3{0, 0, 6}, &monster);
    monster->GetComponent<engine::BehaviourTreeComponent>()->restartWhenComplete = false;
    monster->RoleInfo->FireDelay = 0.5f;
    Frames(1);
    const size_t before = BulletFacory::Instance()._list.size();
    // Death falls between the attack and its shot. One second is twice the delay, so a shot still
    // waiting would have come out by then.
    monster->SetState(StateConfig::STATE_DEATH);
    Seconds(1.0f);
    EXPECT_EQ(BulletFacory::Instance()._list.size(), before);
}

TEST_F(Tasks, AMonsterThatDriftsOutOfSightDuringTheFireDelayFiresNothing) {
    OrdinaryMonster* monster = nullptr;
    auto* attack = Alone<Attack>({{"type", "Attack"}}, kHeroAt + Vector3{0, 0, 6}, &monster);
    monster->GetComponent<engine::BehaviourTreeComponent>()->restartWhenComplete = false;
    monster->RoleInfo->FireDelay = 0.5f;
    Frames(1);
    // Makes sure that a shot was really waiting; otherwise the zero at the end would prove
    // nothing.
    ASSERT_EQ(attack->PendingShots(), 1u);
    const size_t before = BulletFacory::Instance()._list.size();
    onScreen = false;  // knocked back below the view, or left there by the scrolling floor
    Seconds(1.0f);
    EXPECT_EQ(BulletFacory::Instance()._list.size(), before);
    EXPECT_EQ(attack->PendingShots(), 0u);  // dropped, not kept for when it comes back
}

TEST_F(Tasks, ApplyMonsterSkillAddsTheSkillAgainAndRefusesAnIndexOutsideTheList) {
    OrdinaryMonster* monster = nullptr;
    auto* apply = Alone<ApplyMonsterSkill>({{"type", "ApplyMonsterSkill"}, {"fields", {{"skillIndex", 1}}}},
                                           kHeroAt + Vector3{0, 0, 6}, &monster);
    monster->GetComponent<engine::BehaviourTreeComponent>()->restartWhenComplete = false;
    // The role's own skills are cleared so that the list holds exactly one: index 0 is valid and
    // index 1 is the first one outside.
    monster->RoleInfo->skillInfoList.clear();
    monster->RoleInfo->skillInfoList.push_back(std::make_shared<SkillInfo>("5", monster->RoleInfo));
    const int32_t attack = monster->RoleInfo->RoleAttributes->Attack;
    {
        engine::LogCapture log;
        Frames(1);
        EXPECT_EQ(apply->GetStatus(), TaskStatus::Failure);
        EXPECT_TRUE(log.Contains("skill index 1"));
        EXPECT_EQ(monster->RoleInfo->RoleAttributes->Attack, attack);
    }
    apply->skillIndex = engine::SharedInt(0);
    auto* tree = monster->GetComponent<engine::BehaviourTreeComponent>();
    for (int run = 0; run < 2; ++run) {
        // With restart switched off, a finished tree stays finished. Stopping it lets the next
        // tick run the task from the start.
        tree->GetTree().Stop();
        Frames(1);
    }
    EXPECT_EQ(apply->GetStatus(), TaskStatus::Success);
    // The gain of 20 is the total over both runs, so the skill may be applied repeatedly and adds
    // up.
    EXPECT_EQ(monster->RoleInfo->RoleAttributes->Attack, attack + 20);
}

}  // namespace
}  // namespace monstertest
