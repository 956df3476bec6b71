// What stands beside the monsters: breakable obstacles, the scripted boss entrance and the
// pose follower.
#include <gtest/gtest.h>

#include "combat/BossAnimation.h"
#include "combat/ConstraintTransform.h"
#include "combat/ObstacleBase.h"
#include "engine/core/Log.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "screens/TweenPosition.h"
#include "screens/TweenRotation.h"
#include "tests/combat/MonsterFixture.h"

namespace monstertest {
namespace {

using engine::GameObject;
using engine::Vector3;

// Obstacles, a boss entrance and a pose follower are driven here through the pool, the event
// manager and simulated time, and judged by active flags, positions and angles. The obstacle tests
// take a barrel from the pool, set its hit count and strike it until it switches off. The entrance
// tests build a stage whose children are looked up by name, raise the init event and then the
// start event, and let time run through the steps. That order matters, because init hides the body
// and start shows it. One further test skips those events and shows a pooled boss starting its
// entrance when it is spawned.
struct ObstacleCase {
    int32_t hp;
    int hitsToBreak;
};

class ObstacleBreak : public MonsterWorld, public ::testing::WithParamInterface<ObstacleCase> {};

// The harm is varied on purpose, to show that hits are counted and not their strength. With a
// count of 3, hits one and two of 100000 each leave the barrel standing, and the third breaks it
// with a harm of 0.
TEST_P(ObstacleBreak, BreaksOnItsHitCountWhateverTheHarm) {
    GameObject* object = PoolManager::Instance()->GetPool("Prefabs/Obstacle/Barrel", Vector3{1, 0, 2});
    auto* barrel = object->GetComponent<ObstacleBase>();
    // Set after the barrel is handed out, so the case's count is the one that holds during the
    // hits.
    barrel->HP = GetParam().hp;
    for (int hit = 1; hit < GetParam().hitsToBreak; ++hit) {
        barrel->ApplyDamage(100000);
        EXPECT_TRUE(object->IsActiveSelf()) << "hit " << hit;
    }
    barrel->ApplyDamage(0);
    EXPECT_FALSE(object->IsActiveSelf());
}

// Counts of 0 and 1 both break on the first hit: for them the loop above does not run at all, and
// the single blow of 0 harm is enough.
INSTANTIATE_TEST_SUITE_P(HitCounts, ObstacleBreak,
                         ::testing::Values(ObstacleCase{3, 3}, ObstacleCase{0, 1}, ObstacleCase{1, 1}));

TEST_F(MonsterWorld, AnObstacleBreaksWithTheNightEffectOnANightLevel) {
    for (bool atNight : {false, true}) {
        // The flag must be set before the barrel breaks, because the effect is picked at that
        // moment.
        night = atNight;
        GameObject* object = PoolManager::Instance()->GetPool("Prefabs/Obstacle/Barrel", Vector3{1, 0, 2});
        auto* barrel = object->GetComponent<ObstacleBase>();
        barrel->HP = 1;
        barrel->ApplyDamage(1);
        const std::string effect = atNight ? "Prefabs/Effect/suitong_yewan" : "Prefabs/Effect/suitong";
        int shown = 0;
        // The effect is found by its object's name, which is compared whole. The day name is the
        // beginning of the night name, so a looser match would confuse the two; this way the day
        // effect from the first pass can't be counted in the second.
        for (const engine::Transform* any : engine::Object::FindObjectsOfType<engine::Transform>())
            shown += any->GetGameObject()->GetName() == effect ? 1 : 0;
        EXPECT_EQ(shown, 1) << effect;
    }
}

// Works on a bare component with no game object or pool: a reset copies maxHP over HP, so 1 of 4
// becomes 4 again.
TEST_F(MonsterWorld, DoResetRestoresTheFullHitCount) {
    ObstacleBase obstacle;
    obstacle.maxHP = 4;
    obstacle.HP = 1;
    obstacle.DoReset();
    EXPECT_EQ(obstacle.HP, 4);
}

class BossEntrance : public MonsterWorld {
protected:
    // A stage holding the entrance object and, for each of `points` steps, "Point i" at
    // (i + 1, 0, 0) turned by 90 x (i + 1) degrees and an inactive "Effect i".
    BossAnimation* Stage(int points, std::vector<BossBehavior> steps) {
        GameObject* stage = GameObject::Create("Stage");
        for (int i = 0; i < points; ++i) {
            GameObject* point = GameObject::Create("Point " + std::to_string(i));
            point->GetTransform()->SetParent(stage->GetTransform(), false);
            point->GetTransform()->SetLocalPosition(Vector3{static_cast<float>(i + 1), 0, 0});
            point->GetTransform()->SetLocalEulerAngles(Vector3{0, 90.0f * static_cast<float>(i + 1), 0});
            GameObject* effect = GameObject::Create("Effect " + std::to_string(i));
            effect->GetTransform()->SetParent(stage->GetTransform(), false);
            // Starts hidden, so a later active flag can only mean that the entrance switched it
            // on.
            effect->SetActive(false);
        }
        GameObject* body = GameObject::Create("Body");
        body->GetTransform()->SetParent(stage->GetTransform(), false);
        // Kept inactive while the tweens and the step list are put in place, and switched on last,
        // so the entrance first becomes active with its steps already set.
        body->SetActive(false);
        auto* move = body->AddComponent<TweenPosition>();
        move->ignoreTimeScale = false;
        // Both tweens start disabled, so the body rests at the origin until a step sets them
        // going.
        move->SetEnabled(false);
        auto* turn = body->AddComponent<TweenRotation>();
        turn->ignoreTimeScale = false;
        turn->SetEnabled(false);
        auto* entrance = body->AddComponent<BossAnimation>();
        entrance->bossBehavior = std::move(steps);
        body->SetActive(true);
        return entrance;
    }
    // Init must come before start: the first hides the body and the second shows it and begins the
    // steps.
    static void RunStart() {
        EventManager::Instance().InvokeEvent(EventConfig::EVENT_GAME_INIT);
        EventManager::Instance().InvokeEvent(EventConfig::EVENT_GAME_START);
    }
    // A missing effect and an inactive one both read as not shown, so a false result alone does
    // not prove that the effect exists.
    static bool EffectShown(int i) {
        GameObject* effect = GameObject::Find("Stage/Effect " + std::to_string(i));
        return effect != nullptr && effect->IsActiveSelf();
    }
};

// With no steps, start only makes the body active. A full second later it is still at the origin,
// and the current step reads -1, the value for nothing playing.
TEST_F(BossEntrance, HiddenAtInitShownAtStartAndAnEmptyListOnlyShows) {
    BossAnimation* entrance = Stage(0, {});
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_GAME_INIT);
    EXPECT_FALSE(entrance->GetGameObject()->IsActiveSelf());
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_GAME_START);
    EXPECT_TRUE(entrance->GetGameObject()->IsActiveSelf());
    Seconds(1.0f);
    EXPECT_EQ(entrance->GetTransform()->GetLocalPosition(), Vector3{});
    EXPECT_EQ(entrance->CurrentStep(), -1);
}

// Step 0 fills the first second: the move takes 0 to 0.5 s, the turn 0.5 to 0.75 s, and the effect
// appears at 0.75 s. Step 1 then runs from 1 to 2 s. The checks fall at 0.4, 0.9 and 2.1 s, so
// they see the middle of the first move, the end of step 0's work and the finished entrance.
TEST_F(BossEntrance, PlaysItsStepsInOrderWithTheirDelays) {
    BossBehavior first;
    first.duration = 1.0f;
    first.translateDuration = 0.5f;
    first.rotateDelay = 0.5f;
    first.rotateDuration = 0.25f;
    first.effectDealy = 0.75f;
    BossBehavior second;
    second.duration = 1.0f;
    second.translateDuration = 0.5f;
    second.rotateDuration = 0.5f;
    BossAnimation* entrance = Stage(2, {first, second});
    engine::Transform* body = entrance->GetTransform();
    RunStart();
    Seconds(0.4f);
    EXPECT_EQ(entrance->CurrentStep(), 0);
    // The bound is loose on purpose: an even pace would give about 0.8 after 0.4 of 0.5 s, but the
    // shape of the motion is not what is tested.
    EXPECT_GT(body->GetLocalPosition().x, 0.3f);
    EXPECT_NEAR(body->GetLocalEulerAngles().y, 0.0f, 0.01f);  // the turn waits for its delay
    EXPECT_FALSE(EffectShown(0));
    Seconds(0.5f);
    EXPECT_NEAR(body->GetLocalPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(body->GetLocalEulerAngles().y, 90.0f, 0.5f);
    EXPECT_TRUE(EffectShown(0));
    Seconds(1.2f);
    EXPECT_NEAR(body->GetLocalPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(body->GetLocalEulerAngles().y, 180.0f, 0.5f);
    EXPECT_EQ(entrance->CurrentStep(), -1);
    EXPECT_TRUE(EffectShown(1));
}

TEST_F(BossEntrance, AStepWithoutItsPointIsSkippedWithALogLineAndTheRestPlays) {
    BossBehavior step;
    step.duration = 0.5f;
    step.translateDuration = 0.2f;
    // Points for steps 0 and 1 only; step 2 has neither point nor effect.
    BossAnimation* entrance = Stage(2, {step, step, step});
    // Moving the point out from under the stage hides it from the lookup, while its effect stays
    // there. That lets the test show that a step without a point leaves its effect alone too.
    GameObject::Find("Stage/Point 0")->GetTransform()->SetParent(nullptr, false);  // step 0 loses its point
    engine::LogCapture log;
    RunStart();
    // Three steps of 0.5 s need at most 1.5 s, so this is long enough whether or not a skipped
    // step uses up its time.
    Seconds(2.0f);
    EXPECT_TRUE(log.Contains("Point 0"));
    EXPECT_TRUE(log.Contains("Point 2"));
    EXPECT_NEAR(entrance->GetTransform()->GetLocalPosition().x, 2.0f, 1e-4f);
    EXPECT_FALSE(EffectShown(0));
    EXPECT_TRUE(EffectShown(1));
}

TEST_F(MonsterWorld, ABossPlaysItsEntranceEachTimeItIsHandedOut) {
    OrdinaryMonster* boss = Spawn("1002", Vector3{0, 0, 0});
    // The true argument includes inactive children, so the entrance is found even if it is hidden
    // at this moment.
    auto* entrance = boss->GetGameObject()->GetComponentInChildren<BossAnimation>(true);
    ASSERT_NE(entrance, nullptr);
    EXPECT_EQ(entrance->CurrentStep(), 0);
    EXPECT_GT(entrance->GetTransform()->GetLocalPosition().y, 5.0f);  // it drops in from above
    Seconds(2.0f);
    EXPECT_EQ(entrance->CurrentStep(), -1);
    EXPECT_NEAR(entrance->GetTransform()->GetLocalPosition().y, 0.0f, 1e-3f);
    // After the return to the pool the next spawn is expected to hand out the same object, which
    // is why the old entrance pointer is read again below.
    boss->Dispose();
    boss = Spawn("1002", Vector3{0, 0, 0});
    EXPECT_EQ(entrance->CurrentStep(), 0);
    EXPECT_GT(entrance->GetTransform()->GetLocalPosition().y, 5.0f);
}

TEST_F(MonsterWorld, ThePoseFollowerTakesPositionRotationAndTheChosenScale) {
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform()->SetLocalScale(Vector3{2, 2, 2});
    GameObject* leader = GameObject::Create("Leader");
    leader->GetTransform()->SetParent(parent->GetTransform(), false);
    leader->GetTransform()->SetLocalPosition(Vector3{1, 2, 3});
    leader->GetTransform()->SetLocalEulerAngles(Vector3{0, 45, 0});
    leader->GetTransform()->SetLocalScale(Vector3{3, 3, 3});
    GameObject* follower = GameObject::Create("Follower");
    auto* constraint = follower->AddComponent<ConstraintTransform>();
    constraint->m_target = leader;
    Frames(2);
    // World positions are compared: the parent's scale of 2 turns the leader's local (1, 2, 3)
    // into (2, 4, 6), and the follower, which has no parent, must stand there.
    EXPECT_EQ(follower->GetTransform()->GetPosition(), leader->GetTransform()->GetPosition());
    EXPECT_NEAR(follower->GetTransform()->GetEulerAngles().y, 45.0f, 0.01f);
    EXPECT_FLOAT_EQ(follower->GetTransform()->GetLocalScale().x, 3.0f);
    // Until here the follower took the leader's own local scale, 3. In this mode the parent's
    // scale counts as well, 2 x 3 = 6, and the change shows after one more frame.
    constraint->scaleMode = ConstraintTransform::ScaleMode::HierarchyScale;
    Frames(1);
    EXPECT_FLOAT_EQ(follower->GetTransform()->GetLocalScale().x, 6.0f);
}

}  // namespace
}  // namespace monstertest
