// The entity template layer: entities built through the floor's goods creation from the
// game's own soldier and model templates, and the parts around them — numbers, colliders,
// hit feedback, body mask, controllers, moving and attacking — with the guards on a
// missing model, a wrong record kind, a curve that cannot be fitted and a missing mount.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/install/InstallGame.h"
#include "combat/AttackControl.h"
#include "combat/BattleStructs.h"
#include "combat/BodyMask.h"
#include "combat/EntityBase.h"
#include "combat/EntityCtrlBase.h"
#include "combat/EntityData.h"
#include "combat/EntityHitCtrl.h"
#include "combat/HitEdit.h"
#include "combat/MoveControl.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameHooks.h"
#include "game/MapCreator.h"
#include "game/MapGoods.h"
#include "tests/support/TempContentFolder.h"

using namespace engine;

namespace {

// Gives each test a fresh map with a MapCreator, so that entities come out of the same goods
// creation the game uses instead of being assembled by hand.
class EntityLayer : public ::testing::Test {
protected:
    void SetUp() override {
        InstallGame();
        Engine::Get().Reset();
        Resources::UnloadAll();
        Log::ForceEnabled(true);
        GameObject* map = GameObject::Create("map");
        // The map stays inactive while the creator gets its parent transform and offset, so both
        // are in place when activation starts the component.
        map->SetActive(false);
        creator = map->AddComponent<MapCreator>();
        creator->monster = GameObject::Create("monsters")->GetTransform();
        creator->CombineOffset = Vector2(2.0f, 10.0f);
        map->SetActive(true);
    }
    void TearDown() override {
        Resources::UnloadAll();
        Engine::Get().Reset();
    }

    // Null means either that the creator made nothing or that what it made carries no EntityBase.
    // The tests assert on it before touching the entity.
    EntityBase* CreateSoldier(int id, float x, float y) {
        GameObject* made = creator->CreateOneGoods(MapGoods(id), x, y);
        return made != nullptr ? made->GetComponent<EntityBase>() : nullptr;
    }

    // Owned by the map object, so it is good only until the engine is reset in TearDown.
    MapCreator* creator = nullptr;
};

TEST_F(EntityLayer, TheGoodsCreatorBuildsAPreparedSoldier) {
    EntityBase* entity = CreateSoldier(3005, 1.0f, 4.0f);
    ASSERT_NE(entity, nullptr);
    GameObject* object = entity->GetGameObject();
    EXPECT_EQ(object->GetTransform()->GetParent(), creator->monster.Get());
    const Vector3 at = object->GetTransform()->GetPosition();
    // CombineOffset is (2, 10). Its x is added, 1 + 2 = 3, while y is counted down from 10 and
    // stretched by 1.23: (10 - 4) * 1.23 = 7.38. A larger y therefore lies at a smaller z.
    EXPECT_FLOAT_EQ(at.x, 3.0f);
    EXPECT_FLOAT_EQ(at.z, (10.0f - 4.0f) * 1.23f);
    // The entity keeps its own copy of the position, which must agree with the transform after
    // creation.
    EXPECT_EQ(entity->_position, at);

    EXPECT_EQ(entity->ClassID, 3005);
    EXPECT_EQ(entity->m_Type, EntityType::Soldier);
    EXPECT_FALSE(entity->m_bElite);
    // Two records carry a CharID and they differ: m_Data holds 3004, the number also seen in the
    // model id and the object's name, while m_EntityData below holds the goods id 3005.
    EXPECT_EQ(entity->m_Data.CharID, 3004);
    EXPECT_EQ(entity->m_Data.ModelID, "3004_01");
    EXPECT_EQ(entity->m_Data.ActionSpeed.size(), 10u);
    // The last four digits are left open, so nothing should look an entity up by a fixed full
    // name.
    EXPECT_TRUE(std::regex_match(object->GetName(), std::regex("Entity_Soldier_3004_[0-9]{4}")))
        << object->GetName();
    ASSERT_NE(entity->rigid(), nullptr);
    EXPECT_EQ(entity->rigid()->constraints, RigidbodyConstraints::FreezeAll);  // speed 0

    ASSERT_NE(entity->m_EntityData, nullptr);
    EXPECT_EQ(entity->m_EntityData->CharID, 3005);
    EXPECT_EQ(entity->m_EntityData->mDeadRecover, 1);
    EXPECT_EQ(entity->m_EntityData->MaxLevel, 11);
    ASSERT_TRUE(entity->m_EntityData->mStaticReduce.has_value());
    EXPECT_EQ(entity->m_EntityData->mStaticReduce->goodType, "DamageResist%");

    // The model from "Game/Models/3004_01", under the entity at its origin.
    ASSERT_NE(entity->child.Get(), nullptr);
    EXPECT_EQ(entity->child->GetTransform()->GetParent(), object->GetTransform());
    EXPECT_EQ(entity->child->GetTransform()->GetLocalPosition(), Vector3::Zero());
    ASSERT_NE(entity->m_Body.Get(), nullptr);
    ASSERT_NE(entity->m_Body->ZeroMask.Get(), nullptr);
    EXPECT_EQ(entity->m_Body->ZeroMask->GetTransform()->GetParent(), entity->m_Body->GetTransform());

    // The controllers: components on the entity, and the two battle-action ones.
    ASSERT_NE(entity->m_AniCtrl.Get(), nullptr);
    EXPECT_EQ(entity->m_AniCtrl->GetGameObject(), object);
    EXPECT_EQ(entity->m_AniCtrl->m_Entity.Get(), entity);
    ASSERT_NE(entity->m_HitEdit.Get(), nullptr);
    EXPECT_EQ(entity->m_HitEdit->m_Entity.Get(), entity);
    // The order in this list matters to the tests: index 0 handles hits and death, index 1 handles
    // buffs, and the record test below picks them by index.
    ASSERT_EQ(entity->ctrlsList.size(), 2u);
    using A = EBattleAction;
    EXPECT_EQ(entity->ctrlsList[0]->mActionsList,
              (std::vector<A>{A::EBattle_Action_Hitted_Once, A::EBattle_Action_Dead_Before,
                              A::EBattle_Action_Dead}));
    // Only the buff controller asks for updates; the life controller acts just on the commands it
    // is sent.
    EXPECT_FALSE(entity->ctrlsList[0]->UseUpdate());
    EXPECT_EQ(entity->ctrlsList[1]->mActionsList,
              (std::vector<A>{A::EBattle_Action_Add_Buff, A::EBattle_Action_Remove_Buff}));
    EXPECT_TRUE(entity->ctrlsList[1]->UseUpdate());
    EXPECT_EQ(entity->ctrlsList[1]->m_Entity.Get(), entity);
    ASSERT_NE(entity->mHitCtrl, nullptr);
    ASSERT_NE(entity->mHitCtrl->m_CapsuleCollider.Get(), nullptr);
    // capsule_scale holds the radius the collider started with, the base from which body scaling
    // is measured.
    EXPECT_FLOAT_EQ(entity->mHitCtrl->capsule_scale, entity->mHitCtrl->m_CapsuleCollider->radius);
    // A soldier built this way has neither a move nor an attack controller, so code using them
    // must cope with null.
    EXPECT_EQ(entity->m_MoveCtrl, nullptr);
    EXPECT_EQ(entity->m_AttackCtrl, nullptr);
}

TEST_F(EntityLayer, OnlySoldierGoodsMakeEntities) {
    // The two ids lie on either side of the check: 12 yields null, and 4999 still yields an
    // object. Only its existence is tested, not its entity.
    EXPECT_EQ(creator->CreateOneGoods(MapGoods(12), 0.0f, 0.0f), nullptr);
    EXPECT_NE(creator->CreateOneGoods(MapGoods(4999), 0.0f, 0.0f), nullptr);
}

TEST_F(EntityLayer, AnObjectWithoutAnEntityIsReportedByTheDoor) {
    LogCapture log;
    GameObject* plain = GameObject::Create("plain");
    // Calls the hook directly on an object the creator would never pass, to show that the missing
    // component ends in a log line and not in a null access.
    GameHooks::Current().InitEntityBase(plain, false, false, false, 3001);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "carries no EntityBase"));
}

TEST_F(EntityLayer, AMissingModelGivesNoBodyAndOneLogLine) {
    testsupport::TempContentFolder content("entity-model");
    // The temporary content supplies a bare template with just an EntityBase and no model file, so
    // the entity is made but its model cannot be loaded.
    content.Write("Game/Solider/SoliderNode3001.json",
                  R"({"name": "SoliderNode3001", "components": [{"type": "EntityBase"}]})");
    LogCapture log;
    EntityBase* entity = CreateSoldier(3001, 0.0f, 0.0f);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->child.Get(), nullptr);
    EXPECT_EQ(entity->m_Body.Get(), nullptr);
    // Exactly one error: the steps after the failed load must accept the missing body quietly. The
    // two battle-action controllers are still created, as the last check shows.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Game/Models/3004_01"));
    EXPECT_EQ(entity->m_HitEdit.Get(), nullptr);  // none on this template, and none needed
    EXPECT_EQ(entity->ctrlsList.size(), 2u);
}

TEST_F(EntityLayer, ControllersTakeTheirRecordsAndRefuseOtherKinds) {
    EntityBase* entity = CreateSoldier(3002, 0.0f, 0.0f);
    ASSERT_NE(entity, nullptr);
    EntityCtrlBase& life = *entity->ctrlsList[0];
    EntityCtrlBase& buffs = *entity->ctrlsList[1];
    using A = EBattleAction;
    LogCapture log;
    // Each command carries its record in a std::any, and the action decides which type the
    // controller expects. These three pairs match, so no warning may appear.
    life.ExcuteCommend(A::EBattle_Action_Hitted_Once, std::any(HitStruct{.real_hit = 30}));
    life.ExcuteCommend(A::EBattle_Action_Dead, std::any(BattleStruct::DeadStruct{}));
    buffs.ExcuteCommend(A::EBattle_Action_Add_Buff, std::any(BattleStruct::BuffStruct{.buffId = 4}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    // Now every record is of the wrong type, including a plain int. Each mismatch must give one
    // warning and be dropped without an exception, hence the count of 3.
    life.ExcuteCommend(A::EBattle_Action_Hitted_Once, std::any(BattleStruct::DeadStruct{}));
    life.ExcuteCommend(A::EBattle_Action_Dead_Before, std::any(7));
    buffs.ExcuteCommend(A::EBattle_Action_Remove_Buff, std::any(HitStruct{}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "another kind"));
}

// Stands in for the attack controller and counts how often a finished move is reported to it.
class CountingAttack : public AttackControl {
public:
    int moveEnds = 0;
    void MoveEndCallBack() override { ++moveEnds; }
};

TEST_F(EntityLayer, AMoveEndIdlesAndTellsTheAttackControllerWhenThereIsOne) {
    EntityBase* entity = CreateSoldier(3003, 0.0f, 0.0f);
    ASSERT_NE(entity, nullptr);
    // This controller is bound to the entity through Init but not stored in it, so the test drives
    // it directly.
    MoveControl move;
    move.Init(entity);
    move.bTouchMove = true;
    // Puts the controller into the moving state first, since ending a move has an effect only from
    // there.
    move.SetMovingInternal(true);
    move.MoveDirection = Vector3(1, 0, 0);
    move.SetMoving(false);  // no attack controller: guarded
    EXPECT_FALSE(move.GetMoving());
    EXPECT_EQ(move.MoveDirection, Vector3::Zero());

    auto attack = std::make_unique<CountingAttack>();
    // The raw pointer is taken before ownership passes to the entity. It stays valid as long as
    // the entity keeps this controller.
    CountingAttack* counting = attack.get();
    entity->m_AttackCtrl = std::move(attack);
    move.SetMovingInternal(true);
    // The first call clears the moving state and reports once; the second finds nothing to end, so
    // the count stays at 1.
    move.MoveEnd();
    move.MoveEnd();  // only while moving
    EXPECT_EQ(counting->moveEnds, 1);
}

TEST_F(EntityLayer, TheAttackControllerStartsFacingDownTheMap) {
    AttackControl attack;
    // The angle and the vector describe the same facing: cos 270 is 0 and sin 270 is -1, taken as
    // x and z. Change one and the other must follow.
    EXPECT_FLOAT_EQ(attack.GetHeroRotate(), 270.0f);
    EXPECT_EQ(attack.Direction, Vector3(0, 0, -1));
    EXPECT_TRUE(attack.CanRotate());
    attack.Start();
    // Start and DeInit form a pair around bRegister, so a controller that was started has to be
    // shut down to clear it.
    EXPECT_TRUE(attack.bRegister);
    attack.DeInit();
    EXPECT_FALSE(attack.bRegister);
    // The two tables chain: a key gives a move direction, and a direction gives a unit vector.
    EXPECT_EQ(AttackControl::m_KeyDic().at(KeyCode::LeftArrow), MoveControl::EMoveDirection::Left);
    EXPECT_EQ(AttackControl::m_DirDic().at(MoveControl::EMoveDirection::Down), Vector2(0, -1));
}

TEST_F(EntityLayer, TheShieldTakesWhatItCanAndTheNumbersFollowTheirRules) {
    EntityData data;
    EXPECT_EQ(data.switchmap4.size(), 14u);
    // With a maximum of zero the share is reported as full, which avoids dividing by zero.
    EXPECT_FLOAT_EQ(data.GetHPPercent(), 1.0f);  // no maximum yet
    data.MaxHP = 100;
    data.CurrentHP = 40;
    EXPECT_FLOAT_EQ(data.GetHPPercent(), 0.4f);
    data.MaxHP = 150;
    // The argument is the former maximum. It grew from 100 to 150, and current health gains the
    // same 50: 40 + 50 = 90.
    data.OnHPUpdate(100);
    EXPECT_EQ(data.CurrentHP, 90);
    data.MaxHP = 50;
    // Falling from 150 to 50 leaves the 90 above the new maximum, and current health ends at 50.
    data.OnHPUpdate(150);
    EXPECT_EQ(data.CurrentHP, 50);
    data.MaxHP = 0;
    // A maximum of 0 is raised to 1, so later shares always have something to divide by.
    data.OnHPUpdate(50);
    EXPECT_EQ(data.MaxHP, 1);

    data.AddShieldCount(2);
    // Despite its name this call spends a charge each time it returns true: two were added, so the
    // third call fails. It must not be used as a mere query.
    EXPECT_TRUE(data.GetCanShieldCount());
    EXPECT_TRUE(data.GetCanShieldCount());
    EXPECT_FALSE(data.GetCanShieldCount());
    data.mShieldObj = GameObject::Create("shield");
    data.UpdateShieldValueChange(100);
    // The return value is the part of the hit the shield absorbs. From 100 it takes 30 whole,
    // leaving 70; of the next 100 it can take just those 70. Emptied, it drops its object and
    // absorbs 0.
    EXPECT_EQ(data.GetShieldHitValue(30), 30);
    EXPECT_EQ(data.GetShieldHitValue(100), 70);
    EXPECT_EQ(data.mShieldObj.Get(), nullptr);  // used up
    EXPECT_EQ(data.GetShieldHitValue(5), 0);

    data.Modify_ThroughEnemy(1, 0.5f);
    EXPECT_FLOAT_EQ(data.mThroughRatio, 0.5f);
    // The first argument is a count change. Once it is back to zero the ratio returns to 1,
    // whatever ratio was passed along.
    data.Modify_ThroughEnemy(-1, 0.0f);
    EXPECT_FLOAT_EQ(data.mThroughRatio, 1.0f);
    data.Modify_Invincible(true);
    EXPECT_TRUE(data.GetInvincible());
    data.Modify_Invincible(false);
    EXPECT_FALSE(data.GetInvincible());
    EXPECT_FLOAT_EQ(data.GetAttack(500.0f), 0.0f);
}

TEST_F(EntityLayer, TheWhiteCurveIsFittedToTheFlashTimeUnlessItCannotBe) {
    auto* edit = GameObject::Create("hit")->AddComponent<HitEdit>();
    edit->HittedWhiteCurve = AnimationCurve({{0.0f, 1.0f}, {0.5f, 0.5f}, {1.0f, 0.0f}});
    // Key times are scaled so that the last lands on the 0.3 s flash: 0.5 becomes 0.15 and 1.0
    // becomes 0.3. The values stay as they were.
    edit->InitHittedWhiteCurve();
    ASSERT_EQ(edit->HittedWhiteCurve.Length(), 3);
    EXPECT_FLOAT_EQ(edit->HittedWhiteCurve.Keys()[1].time, 0.15f);
    EXPECT_FLOAT_EQ(edit->HittedWhiteCurve.Keys()[2].time, 0.3f);
    EXPECT_FLOAT_EQ(edit->HittedWhiteCurve.Keys()[1].value, 0.5f);

    // A curve shorter than the flash is lengthened the same way, here by a factor of 3: 0.05
    // becomes 0.15.
    edit->HittedWhiteCurve = AnimationCurve({{0.0f, 1.0f}, {0.05f, 0.4f}, {0.1f, 0.0f}});  // stretched
    edit->InitHittedWhiteCurve();
    EXPECT_FLOAT_EQ(edit->HittedWhiteCurve.Keys()[1].time, 0.15f);
    EXPECT_FLOAT_EQ(edit->HittedWhiteCurve.Keys()[2].time, 0.3f);

    // An empty curve has no last key, and a lone key at time 0 gives a length of zero to divide
    // by. Both must come through unchanged.
    edit->HittedWhiteCurve = AnimationCurve();
    edit->InitHittedWhiteCurve();
    EXPECT_EQ(edit->HittedWhiteCurve.Length(), 0);
    edit->HittedWhiteCurve = AnimationCurve({{0.0f, 0.7f}});
    edit->InitHittedWhiteCurve();
    ASSERT_EQ(edit->HittedWhiteCurve.Length(), 1);
    EXPECT_FLOAT_EQ(edit->HittedWhiteCurve.Keys()[0].time, 0.0f);

    // Outside the flash the answer is fixed, 1 before it and 0 after it. Only inside is the curve
    // read: its single key gives 0.7 at 0.1 s, which shows the two ends do not come from the
    // curve.
    EXPECT_FLOAT_EQ(edit->GetHittedWhiteByTime(-0.1f), 1.0f);
    EXPECT_FLOAT_EQ(edit->GetHittedWhiteByTime(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(edit->GetHittedWhiteByTime(0.1f), 0.7f);
    // The end is inclusive: at exactly 0.3 s the flash is over.
    EXPECT_TRUE(edit->IsHittedWhiteEnd(0.3f));
    EXPECT_FALSE(edit->IsHittedWhiteEnd(0.29f));
}

TEST_F(EntityLayer, TheBodyMaskFindsItsMountsAndGivesNoBulletWithoutOne) {
    GameObject* model = GameObject::Create("model");
    model->SetActive(false);
    auto* mask = model->AddComponent<BodyMask>();
    model->SetActive(true);
    // The mounts are added from the last resort upwards, so each step shows a better one taking
    // over: nothing, then EffectMask, then LeftBullet, and finally the BulletList entry at the
    // index asked for.
    EXPECT_EQ(mask->GetBullet(0), nullptr);  // no mount at all
    GameObject* effect = GameObject::Create("EffectMask");
    mask->EffectMask = effect;
    EXPECT_EQ(mask->GetBullet(0), effect->GetTransform());
    GameObject* left = GameObject::Create("LeftBullet");
    mask->LeftBullet = left;
    EXPECT_EQ(mask->GetBullet(3), left->GetTransform());
    GameObject* muzzle = GameObject::Create("Muzzle");
    mask->BulletList.emplace_back(muzzle);
    EXPECT_EQ(mask->GetBullet(0), muzzle->GetTransform());
    // An index outside the list falls back to LeftBullet instead of reading past it.
    EXPECT_EQ(mask->GetBullet(-1), left->GetTransform());

    // With no dead node assigned, the mask's own transform takes its place.
    EXPECT_EQ(mask->DeadNode(), model->GetTransform());
    // The second argument goes to z, not y: (2, 3) becomes (2, 0, 3) on the ground plane.
    mask->SetLocalPosition(2.0f, 3.0f);
    EXPECT_EQ(model->GetTransform()->GetLocalPosition(), Vector3(2, 0, 3));

    GameObject* top = GameObject::Create("HeadTopEffect");
    mask->HeadTopEffect = top;
    GameObject* star = GameObject::Create("star");
    star->GetTransform()->SetLocalScale(Vector3(4, 4, 4));
    // Mounting moves the object under HeadTopEffect and resets its local scale, so the 4 set above
    // becomes 1.
    mask->AddHeadTop(7, star);
    mask->AddHeadTop(7, GameObject::Create("again"));  // a known id is kept
    EXPECT_EQ(mask->mHeadIDs, std::vector<int32_t>{7});
    EXPECT_EQ(star->GetTransform()->GetParent(), top->GetTransform());
    EXPECT_EQ(star->GetTransform()->GetLocalScale(), Vector3::One());
    mask->RemoveHeadTop(7);
    // After removal the id is unknown, and the position asked for falls back to that of the model.
    EXPECT_EQ(mask->GetHeadPosition(7), model->GetTransform()->GetPosition());

    mask->SetBodyScale(2.0f);  // no body: unchanged
    EXPECT_FLOAT_EQ(mask->GetBodyScale(), 1.0f);
    mask->Body = GameObject::Create("Body");
    mask->SetBodyScale(2.0f);
    EXPECT_FLOAT_EQ(mask->GetBodyScale(), 2.0f);
}

TEST_F(EntityLayer, TheHitControllerScalesTriggersAndCopiesItsColliders) {
    EntityBase* entity = CreateSoldier(3004, 0.0f, 0.0f);
    ASSERT_NE(entity, nullptr);
    EntityHitCtrl& hits = *entity->mHitCtrl;
    const float base = hits.capsule_scale;
    hits.SetBodyScale(2.0f);
    // Scales multiply instead of replacing each other: 2 and then 3 gives six times the starting
    // radius. Undoing a scale therefore takes its inverse, not a call with 1.
    hits.SetBodyScale(3.0f);
    EXPECT_FLOAT_EQ(hits.m_CapsuleCollider->radius, base * 6.0f);

    EXPECT_FALSE(hits.GetTrigger());
    // Trigger requests are counted. Two on and one off still leaves it on, and only the second off
    // releases it, so each caller must balance its own request.
    hits.SetTrigger(true);
    hits.SetTrigger(true);
    hits.SetTrigger(false);
    EXPECT_TRUE(hits.GetTrigger());
    hits.SetTrigger(false);
    EXPECT_FALSE(hits.GetColliderTrigger());

    // The copy is an object of its own under the entity, found by its name and on its own layer.
    // It takes the capsule's height, but its centre sits at y = 0.
    hits.CreateCollider("fly", 9);
    ASSERT_EQ(hits.m_ChildsCapsuleCollider.count("fly"), 1u);
    CapsuleCollider* copy = hits.m_ChildsCapsuleCollider["fly"].Get();
    EXPECT_EQ(copy->GetGameObject()->GetLayer(), 9);
    EXPECT_EQ(copy->GetTransform()->GetParent(), entity->GetTransform());
    EXPECT_FLOAT_EQ(copy->center.y, 0.0f);
    EXPECT_FLOAT_EQ(copy->height, hits.m_CapsuleCollider->height);
    // Switching flight on for a name disables that copy and leaves the main capsule alone;
    // SetCollider then handles the main one.
    hits.SetFlyOne("fly", true);
    EXPECT_FALSE(copy->IsEnabled());
    hits.SetCollider(false);
    EXPECT_FALSE(hits.m_CapsuleCollider->IsEnabled());
    EXPECT_FALSE(hits.GetColliderEnable());
    hits.RemoveColliders();
    EXPECT_TRUE(hits.m_ChildsCapsuleCollider.empty());

    // A controller that was never bound to an entity has no collider. It reports itself as a
    // trigger, unlike the bound one above, and a request for a copy adds nothing.
    EntityHitCtrl bare;
    EXPECT_TRUE(bare.GetTrigger());  // no collider at all
    bare.CreateCollider("none", 0);
    EXPECT_TRUE(bare.m_ChildsBoxCollider.empty());
}

}  // namespace
