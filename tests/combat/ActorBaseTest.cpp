// The actor base: role binding by id, the state rule with its lock, hook and callback
// lists, abilities one per kind from their pool, reset and dispose, and the health bar.
#include <gtest/gtest.h>

#include <vector>

#include "combat/AbillityConfig.h"
#include "combat/AbillityEnemyBattle.h"
#include "combat/AbillityFactory.h"
#include "combat/AbillityPlayerBattle.h"
#include "combat/SkillConfig.h"
#include "combat/SkillFactory.h"
#include "engine/anim/Animator.h"
#include "framework/StateConfig.h"
#include "screens/UIItemBlood.h"
#include "tests/combat/CombatFixture.h"

namespace combattest {
namespace {

// Records the state changes it hears and the hooks it runs.
struct Listener {
    // Keeps every call in order, so a listener registered twice would show up as a repeated entry.
    std::vector<int32_t> states;
    int frames = 0;
    int fixedSteps = 0;
    // Must be set before OnFixedOnce is hooked in, because that hook uses it without a null check.
    TestActor* owner = nullptr;
    void OnState(int32_t state) { states.push_back(state); }
    void OnFrame() { ++frames; }
    void OnFixed() { ++fixedSteps; }
    // Takes itself off the list from inside its own call, so the actor must cope with a removal in
    // the middle of a step. The delegate is built afresh here, so removal has to match on object
    // and method.
    void OnFixedOnce() {
        ++fixedSteps;
        owner->RemoveFixedUpdateList(AbillityConfig::AbillityUpdate(this, &Listener::OnFixedOnce));
    }
};

class ActorBase : public CombatWorld {};

TEST_F(ActorBase, SameRoleIdBindsAgainAndEmptyIdKeepsTheRole) {
    TestActor* actor = MakeActor();
    std::shared_ptr<RoleInfo> first = actor->RoleInfo;
    // The expected count of 1 is the role bound in MakeActor; repeating the id makes no new one.
    actor->SetRoleId("test");
    EXPECT_EQ(actor->RoleInfo, first);
    EXPECT_EQ(actor->rolesMade, 1);
    // The empty id is stored although the role stays, so afterwards GetRoleId and RoleInfo no
    // longer agree.
    actor->SetRoleId("");
    EXPECT_EQ(actor->GetRoleId(), "");
    EXPECT_EQ(actor->RoleInfo, first);
    EXPECT_EQ(first->BattleRoleObject.Get(), actor->GetGameObject());
}

TEST_F(ActorBase, StateRuleHonoursTheLockExceptForDeath) {
    TestActor* actor = MakeActor();
    Listener listener;
    actor->AddStateChangedCheck(StateConfig::StateChanged(&listener, &Listener::OnState));
    // The second registration must be dropped: if both counted, the list below would read 1, 1, 3,
    // 3.
    actor->AddStateChangedCheck(StateConfig::StateChanged(&listener, &Listener::OnState));
    actor->SetState(StateConfig::STATE_WALK);
    actor->SetState(StateConfig::STATE_WALK);
    actor->SetLockState(true);
    actor->SetState(StateConfig::STATE_FIGHT);
    actor->SetState(StateConfig::STATE_DEATH);
    // Walk gives 1, the repeated walk changes nothing, fight is stopped by the lock, and death
    // passes it and gives 3.
    EXPECT_EQ(listener.states, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(actor->GetState(), StateConfig::STATE_DEATH);
    actor->RemoveStateChangedCheck(StateConfig::StateChanged(&listener, &Listener::OnState));
    // Unlocked first, so that the lock cannot be what keeps the count at 2 after the removal.
    actor->SetLockState(false);
    actor->SetState(StateConfig::STATE_IDLE);
    EXPECT_EQ(listener.states.size(), 2u);
}

TEST_F(ActorBase, HooksRunOncePerStepAndAFixedHookMayRemoveItself) {
    TestActor* actor = MakeActor();
    Listener listener;
    listener.owner = actor;
    actor->AddUpdateList(AbillityConfig::AbillityUpdate(&listener, &Listener::OnFrame));
    actor->AddUpdateList(AbillityConfig::AbillityUpdate(&listener, &Listener::OnFrame));
    actor->AddFixedUpdateList(AbillityConfig::AbillityUpdate(&listener, &Listener::OnFixedOnce));
    // Same object but another method, so OnFrame must stay registered.
    actor->RemoveUpdateList(AbillityConfig::AbillityUpdate(&listener, &Listener::OnFixed));  // not present
    Frames(3);
    // Three frames give 3 and not 6, since the doubled hook is held once.
    EXPECT_EQ(listener.frames, 3);
    EXPECT_EQ(listener.fixedSteps, 1);
}

TEST_F(ActorBase, OneAbilityPerKind) {
    TestActor* actor = MakeActor();
    EXPECT_EQ(actor->AddAbillity(nullptr), nullptr);
    BaseAbillity* first = actor->AddAbillity(AbillityFactory::Instance().GetAbillity(3));
    ASSERT_NE(first, nullptr);
    // A refused ability comes back as null, and the one already held stays in place.
    EXPECT_EQ(actor->AddAbillity(AbillityFactory::Instance().GetAbillity(3)), nullptr);
    EXPECT_EQ(actor->FindAbillity(3), first);
    EXPECT_EQ(actor->GetAllAbillity().size(), 1u);
    EXPECT_EQ(AbillityFactory::Instance().GetAbillity(4), nullptr);
}

TEST_F(ActorBase, ResetCleansUpOnlyAnActorWithAbilities) {
    TestActor* plain = MakeActor();
    plain->SetState(StateConfig::STATE_WALK);
    plain->Reset();
    EXPECT_TRUE(plain->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(plain->GetState(), StateConfig::STATE_IDLE);
    // One role from MakeActor and a second from Reset, which binds afresh even without abilities.
    EXPECT_EQ(plain->rolesMade, 2);

    TestActor* armed = MakeActor({3, 0, 0});
    // The cast is unchecked and relies on kind 3 being the player battle ability.
    auto* battle =
        static_cast<AbillityPlayerBattle*>(armed->AddAbillity(AbillityFactory::Instance().GetAbillity(3)));
    battle->Set(armed);
    battle->AddSkill(SkillConfig::NORMAL_ATTACK);
    battle->AddSkill(SkillConfig::NORMAL_ATTACK);
    EXPECT_EQ(battle->skills().size(), 1u);
    armed->Reset();
    EXPECT_FALSE(armed->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(armed->GetAllAbillity().empty());
    // Reset hands the ability back to its factory and the ability's single skill to the skill
    // factory. The battle pointer no longer belongs to the actor from here on.
    EXPECT_EQ(AbillityFactory::Instance().CachedCount(3), 1);
    EXPECT_EQ(SkillFactory::Instance().CachedCount(SkillConfig::NORMAL_ATTACK), 1);
}

TEST_F(ActorBase, EnemyBattleDataAddsAndRemovesSkills) {
    auto ability = AbillityFactory::Instance().GetAbillity(AbillityConfig::ABILLITY_ENEMY_BATTLE);
    // Only borrowed: the smart pointer above must outlive it.
    auto* battle = static_cast<AbillityEnemyBattle*>(ability.get());
    // The first field picks the action and the second names the skill it applies to.
    battle->SetData(SkillData{SkillConfig::ACTION_TYPE_ADDSKILL, SkillConfig::Enemy_Attack});
    EXPECT_NE(battle->GetSkill(SkillConfig::Enemy_Attack), nullptr);
    EXPECT_EQ(battle->GetSkill(SkillConfig::Enemy_Attack)->Battle, battle);
    battle->SetData(SkillData{SkillConfig::ACTION_TYPE_REMOVESKILL, SkillConfig::Enemy_Attack});
    EXPECT_EQ(battle->GetSkill(SkillConfig::Enemy_Attack), nullptr);
}

TEST_F(ActorBase, AnimatorIsFoundOnTheSpriteChild) {
    TestActor* bare = MakeActor();
    // Without a sprite child the animator is simply null.
    EXPECT_EQ(bare->animator(), nullptr);
    engine::GameObject* object = engine::GameObject::Create("Animated");
    engine::GameObject* sprite = engine::GameObject::Create("sprite");
    sprite->GetTransform()->SetParent(object->GetTransform(), false);
    auto* animator = sprite->AddComponent<engine::Animator>();
    auto* actor = object->AddComponent<TestActor>();
    EXPECT_EQ(actor->animator(), animator);
    EXPECT_EQ(actor->sprite(), sprite);
}

TEST_F(ActorBase, HealthBarIsTakenOnceAndShowsTheRoleHitPoints) {
    TestActor* actor = MakeActor();
    struct BloodActor : TestActor {
        std::string_view GetItemBloodName() const override { return "UI_Blood_Enemy"; }
    };
    auto* named = engine::GameObject::Create("Named")->AddComponent<BloodActor>();
    named->SetRoleId("test");
    // Set before the bar is taken, so its first text already shows 450 out of the role's 600.
    named->RoleInfo->RoleAttributes->Hp = 450;
    named->InitItemBlood();
    auto* bar = dynamic_cast<UIItemBlood*>(named->GetItemBlood());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->label_Blood->GetText(), "450/600");
    EXPECT_EQ(bar->target.Get(), named->GetTransform());
    // A second call must keep the bar already held instead of taking another.
    named->InitItemBlood();
    EXPECT_EQ(named->GetItemBlood(), bar);
    (void)actor;
}

}  // namespace
}  // namespace combattest
