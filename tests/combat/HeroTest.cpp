// The hero in the game scene: steering inside the view's corners, aim and fire with the
// previous frame's target, muzzle alternation, hits from bullets and touches, heals,
// pickups by distance, death with the revive offer (or none) and End, the revive's safe
// seconds, and a second run that starts afresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/BaseBullet.h"
#include "combat/BulletFacory.h"
#include "combat/BulletLine.h"
#include "engine/core/BehaviourHooks.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "framework/DataManager.h"
#include "framework/EventConfig.h"
#include "framework/PoolManager.h"
#include "game/CameraAdjust.h"
#include "model/DropManager.h"
#include "model/ModelHooks.h"
#include "tests/combat/HeroFixture.h"

namespace herotest {
namespace {

using engine::Vector3;

// An enemy bullet of the pool at the hero, as the factory hands it out.
BaseBullet* EnemyBulletAt(Vector3 at, int32_t harm) {
    // Takes the object from the pool already placed at the given position, then sets the tag and
    // harm on every call, so values from an earlier use do not count.
    engine::GameObject* object = PoolManager::Instance()->GetPool("Prefabs/Bullet/EnemyBullet", at);
    object->SetTag(std::string(TagConfig::TAG_ENEMY_BULLET));
    auto* bullet = object->GetComponent<BaseBullet>();
    // A reused object may have its bullet component already; adding one without this test would
    // leave it with two.
    if (bullet == nullptr) bullet = object->AddComponent<BulletLine>();
    bullet->harm = harm;
    return bullet;
}

// Shots the hero fired: each one flips which gun fires next.
class ShotCounter {
public:
    // The current flag is the baseline, so shots fired before the counter was made are not
    // counted. The hero is held by reference and has to outlive the counter.
    explicit ShotCounter(const Player& hero) : m_hero(hero), m_last(hero.isDouble) {}
    // Returns the total since construction, not the shots of this call. The flag is compared after
    // every single frame, because two flips between comparisons would cancel out and be missed.
    int Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::Engine::Get().Tick();
            if (m_hero.isDouble != m_last) {
                ++m_shots;
                m_last = m_hero.isDouble;
                // Read in the frame of the flip, before a later shot can change the index.
                muzzles.push_back(m_hero.RoleInfo->WeaponInfo->ShorPortTransformsIndex);
            }
        }
        return m_shots;
    }
    std::vector<int32_t> muzzles;

private:
    const Player& m_hero;
    bool m_last;
    int m_shots = 0;
};

TEST_F(HeroRun, AStartedRunShowsTheHeroWithAFreshBattleCopyABarAndTheBattleAbility) {
    StartRun();
    EXPECT_TRUE(hero->GetGameObject()->IsActiveInHierarchy());
    ASSERT_TRUE(hero->RoleInfo);
    // The run works on its own copy, so damage and boosts during a run do not touch the player's
    // lasting record. Its hit points start at that record's maximum.
    EXPECT_NE(hero->RoleInfo.get(), RoleManager::PlayerRoleInfo.Get().get());
    EXPECT_EQ(Hp(), RoleManager::PlayerRoleInfo.Get()->RoleAttributes->MaxHp);
    EXPECT_NE(hero->attack, nullptr);
    EXPECT_NE(hero->GetItemBlood(), nullptr);
    EXPECT_FLOAT_EQ(hero->_moveSpeed, hero->RoleInfo->RoleAttributes->MoveSpeed);
    // Riding on the rig: the hero goes forward with the scrolling floor.
    const float z = HeroAt().z;
    Seconds(1.0f);
    EXPECT_GT(HeroAt().z, z + 1.0f);
}

TEST_F(HeroRun, StandingStillWithNoMonsterInRangeTheHeroWalksAndFiresNothing) {
    StartRun();
    // Made after StartRun, so the 120 frames, two seconds, are counted from a hero already in the
    // run.
    ShotCounter shots(*hero);
    EXPECT_EQ(shots.Step(120), 0);
    EXPECT_TRUE(hero->IsWalking());
}

TEST_F(HeroRun, AMonsterInRangeIsFiredAtEveryAttackSpeedFromTheNextFrameOnAlternatingMuzzles) {
    StartRun();
    // Six units ahead, near enough for the hero to fire at it.
    StandingMonster* monster = AddMonster({0, 0, 6});
    ShotCounter shots(*hero);
    // The range test reads the previous frame's target: the first frame only finds it.
    shots.Step(1);
    EXPECT_EQ(hero->enemy.Get(), monster);
    EXPECT_TRUE(hero->IsWalking());
    EXPECT_GT(hero->_attackTime, -1.0f);
    const float attackSpeed = hero->RoleInfo->RoleAttributes->AttackSpeed;
    shots.Step(1);
    EXPECT_TRUE(hero->IsFighting());
    EXPECT_NEAR(hero->_attackTime, attackSpeed - 1.0f / 60.0f, 1e-4f);  // lowered in the same step
    EXPECT_EQ(hero->RoleInfo->WeaponInfo->BattleTargetTransform.Get(), monster->GetTransform());
    const int seconds = 3;
    // Includes the shot of the second frame, since Step returns a running total. That is where the
    // + 1 below comes from: with an attack speed of 0.5 s, three seconds give 6 + 1 = 7 shots,
    // give or take one for frame rounding.
    const int fired = shots.Step(seconds * 60);
    EXPECT_NEAR(fired, static_cast<int>(seconds / attackSpeed) + 1, 1);
    ASSERT_GE(shots.muzzles.size(), 3u);
    EXPECT_EQ(shots.muzzles[0], 0);
    EXPECT_EQ(shots.muzzles[1], 1);
    EXPECT_EQ(shots.muzzles[2], 0);
}

TEST_F(HeroRun, WalkingWithNoTargetFiresTenUnitsAheadOfTheModel) {
    StartRun();
    // No monster has been added, so moving is what makes him fight here; without the stick he
    // would walk and hold fire.
    StickDown({-1, 0, 1});
    Frames(2);
    EXPECT_TRUE(hero->IsFighting());
    engine::Transform* aim = hero->RoleInfo->WeaponInfo->BattleTargetTransform.Get();
    ASSERT_NE(aim, nullptr);
    // With no enemy to aim at, the weapon's target is the hero's own direction object, so the
    // weapon still has a transform to fire towards.
    EXPECT_EQ(aim->GetGameObject(), hero->AttackDirObject.Get());
    EXPECT_NEAR(Vector3::Distance(hero->RoleInfo->WeaponInfo->BattleTargetTransformLastPos, HeroAt()), 10.0f,
                0.6f);
    StickUp();
}

TEST_F(HeroRun, TheStickMovesTheHeroAtTwiceTheRunsSpeedAndReleasingStopsHim) {
    StartRun();
    // The speed read at the run's start holds for the whole run.
    const float startSpeed = hero->RoleInfo->RoleAttributes->MoveSpeed;
    // Raised after the start on purpose: the attribute changes but _moveSpeed, copied at the
    // start, must not follow it.
    hero->RoleInfo->RoleAttributes->AddMoveSpeed(10.0f);
    EXPECT_FLOAT_EQ(hero->_moveSpeed, startSpeed);
    StickDown({1, 0, 0});
    // Read before a frame runs, so the whole of the six-frame move is measured.
    const Vector3 before = HeroAt();
    Frames(6);  // short of the side wall
    const float moved = HeroAt().x - before.x;
    // Six frames are 0.1 s, so the hero covers 0.2 times his start speed: 1.0 unit for a speed of
    // 5.
    EXPECT_NEAR(moved, 2.0f * startSpeed * 6.0f / 60.0f, 0.05f);
    StickUp();
    // Taken right after the release and compared after ten frames, so a hero who coasts on would
    // fail here.
    const float x = HeroAt().x;
    Frames(10);
    EXPECT_FLOAT_EQ(HeroAt().x, x);
}

// A still hero held by a wall is dragged down the view and then kept at its bottom edge:
// that edge must lie where the player sees the hero, above the resting move stick.
TEST_F(HeroRun, AHeroKeptAtTheBottomOfTheViewStaysOnScreenAboveTheRestingStick) {
    StartRun();
    const CameraAdjust* adjust = CameraAdjust::Instance.Get().Get();
    ASSERT_NE(adjust, nullptr);
    // Six units below the bottom edge, so the hero is pulled up to the edge and stays there while
    // the view is measured.
    hero->GetTransform()->SetPosition(Vector3(HeroAt().x, 0, adjust->LeftBottom()->GetPosition().z - 6));
    Frames(2);
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // Viewport coordinates run from 0 to 1 with y rising from the bottom of the screen, so the
    // four checks keep the hero on screen and above the stick.
    const Vector3 viewport = camera->WorldToViewportPoint(HeroAt());
    // The resting stick's ring reaches 29% up the screen.
    EXPECT_GT(viewport.y, 0.29f);
    EXPECT_LT(viewport.y, 1.0f);
    EXPECT_GT(viewport.x, 0.0f);
    EXPECT_LT(viewport.x, 1.0f);
}

TEST_F(HeroRun, AHeroPushedOutsideTheViewsCornersIsPutBackOnTheEdgeAtHeightZero) {
    StartRun();
    const CameraAdjust* adjust = CameraAdjust::Instance.Get().Get();
    ASSERT_NE(adjust, nullptr);
    struct Case {
        Vector3 offset;  // from the corner named
        bool fromLeftBottom;
    };
    // The rows cross the left, right, top and bottom edges in turn. The first also lifts the hero
    // by 2, which the check on y expects to be undone.
    for (const Case& c :
         {Case{{-3, 2, 1}, true}, Case{{3, 0, -1}, false}, Case{{-1, 0, 4}, false}, Case{{1, 0, -4}, true}}) {
        const Vector3 lb = adjust->LeftBottom()->GetPosition();
        const Vector3 rt = adjust->RightTop()->GetPosition();
        hero->GetTransform()->SetPosition((c.fromLeftBottom ? lb : rt) + c.offset);
        Frames(1);
        const Vector3 at = HeroAt();
        // The corners are read again because the view scrolls on during the frame. Scrolling runs
        // along z, so z gets a slack of 0.2 where x gets 0.01.
        const Vector3 lbNow = adjust->LeftBottom()->GetPosition();
        const Vector3 rtNow = adjust->RightTop()->GetPosition();
        EXPECT_GE(at.x, lbNow.x - 0.01f);
        EXPECT_LE(at.x, rtNow.x + 0.01f);
        EXPECT_GE(at.z, lbNow.z - 0.2f);
        EXPECT_LE(at.z, rtNow.z + 0.2f);
        EXPECT_FLOAT_EQ(at.y, 0.0f);
    }
}

TEST_F(HeroRun, ABulletTakesItsHarmLessDefenseAndFlashesTheClothesRedForAQuarterSecondAfterTheLastHit) {
    StartRun();
    Role* model = hero->GetComponent<Role>();
    ASSERT_NE(model, nullptr);
    // Calls the trigger directly, so the hit does not depend on the physics step finding the
    // overlap. The bullet must be switched off by the hit.
    auto hit = [&](int32_t harm) {
        engine::GameObject* object = EnemyBulletAt(HeroAt(), harm)->GetGameObject();
        engine::BehaviourHooks::TriggerEnter(*hero->GetGameObject(),
                                             *object->GetComponent<engine::Collider>());
        EXPECT_FALSE(object->IsActiveSelf());
    };
    const int32_t before = Hp();
    const int32_t defense = hero->RoleInfo->RoleAttributes->Defense;
    hit(50);
    // With a defense of 5, for example, a harm of 50 takes 45 hit points.
    EXPECT_EQ(Hp(), before - (50 - defense));
    EXPECT_EQ(PoolManager::Instance()->HandedOutCount("Prefabs/Effect/skill"), 1);  // where the hit landed
    // Harm less defense is -3 here; without a floor at zero the hit would heal the hero by 3.
    hit(defense - 3);  // a bullet weaker than the defense takes nothing
    EXPECT_EQ(Hp(), before - (50 - defense));

    engine::Renderer* clothes = model->_clothMeshRender.Get();
    ASSERT_NE(clothes, nullptr);
    EXPECT_EQ(clothes->GetMaterial().color, engine::Color::Red());
    Seconds(0.1f);
    // One point above the defense, so this hit does take damage and restarts the red time. At the
    // next check 0.3 s have passed since the first hit but 0.2 s since this one, so the clothes
    // are still red; 0.1 s later the quarter second is over and they are black again.
    hit(defense + 1);
    Seconds(0.2f);
    EXPECT_EQ(clothes->GetMaterial().color, engine::Color::Red());
    Seconds(0.1f);
    EXPECT_EQ(clothes->GetMaterial().color, engine::Color::Black());
}

TEST_F(HeroRun, TouchingAMonsterHurtsByItsAttackAtMostOncePerSecond) {
    StartRun();
    // Placed well away from the hero, as the touches come from the direct TriggerEnter calls
    // below.
    StandingMonster* monster = AddMonster({0, 0, 20});
    engine::Collider& body = *monster->GetComponent<engine::Collider>();
    const int32_t before = Hp();
    engine::BehaviourHooks::TriggerEnter(*hero->GetGameObject(), body);
    // The TestRole's whole attack of 10 is expected; unlike the bullet's harm, it is not lowered
    // by the hero's defense.
    EXPECT_EQ(Hp(), before - 10);
    Seconds(0.5f);
    engine::BehaviourHooks::TriggerEnter(*hero->GetGameObject(), body);
    EXPECT_EQ(Hp(), before - 10);
    // Now 1.1 s after the touch that hurt but 0.6 s after the ignored one. That this touch hurts
    // shows an ignored touch does not restart the second.
    Seconds(0.6f);
    engine::BehaviourHooks::TriggerEnter(*hero->GetGameObject(), body);
    EXPECT_EQ(Hp(), before - 20);
    // A dead monster hurts nobody.
    Seconds(1.1f);
    // The wait above has let the second run out, so the monster's death is what spares the hero.
    monster->SetState(StateConfig::STATE_DEATH);
    engine::BehaviourHooks::TriggerEnter(*hero->GetGameObject(), body);
    EXPECT_EQ(Hp(), before - 20);
}

TEST_F(HeroRun, PickupsWithinFiveFlyInThoseTwentyFiveAwayAreDisposedAndThoseBetweenStay) {
    StartRun();
    std::vector<std::string> calls;
    CombatHooks& hooks = CombatHooks::Current();
    // Every pickup counts as live, so distance alone decides what happens to it.
    hooks.IsPickupLive = [](engine::GameObject*) { return true; };
    // Records the flight time in whole tenths of a second, so the expected "flies 6" stands for
    // 0.6 s.
    hooks.GetDropGoods = [&calls](engine::GameObject* pickup, float seconds) {
        calls.push_back(pickup->GetName() + " flies " + std::to_string(static_cast<int>(seconds * 10)));
    };
    hooks.DisposeDropGoods = [&calls](engine::GameObject* pickup) {
        calls.push_back(pickup->GetName() + " gone");
    };
    DropManager& drops = *DataManager::Instance().DropManager;
    // One distance for each outcome. The names drop the fraction, so 4.9 becomes "at 4", and
    // exactly 25 already counts as far enough to dispose of.
    for (const float distance : {4.9f, 10.0f, 25.0f}) {
        engine::GameObject* pickup =
            engine::GameObject::Create("at " + std::to_string(static_cast<int>(distance)));
        pickup->GetTransform()->SetPosition(HeroAt() + Vector3{distance, 0, 0});
        // Parented after it is placed, with its world position kept, so the distance set above
        // still holds when the hero is carried forward in the next frame.
        pickup->GetTransform()->SetParent(hero->GetTransform()->GetParent(), true);  // rides along
        drops.DropGoodsList.emplace_back(pickup);
    }
    Frames(1);
    // The pickup at 10 leaves no entry, and the entries come in the order of the drop list.
    EXPECT_EQ(calls, (std::vector<std::string>{"at 4 flies 6", "at 25 gone"}));
}

TEST_F(HeroRun, WithNoReviveScreenAFirstDeathEndsTheRunThreeSecondsLaterAsADeclinedOffer) {
    CombatHooks::Current().OfferRevive = [] { return false; };  // no offer can be made
    StartRun();
    struct DeathCount {
        int deaths = 0;
        void Heard(const std::any&) { ++deaths; }
    } count;
    // Kept in a variable because the same listener has to be removed at the end; it points at a
    // local, which must not be called once the test is over.
    const EventManager::EVENT listener(&count, &DeathCount::Heard);
    EventManager::Instance().AddListener(EventConfig::EVENT_GAME_PLAYERDEAD, listener);
    // Far more than he has; the later check shows hit points stopping at 0 and not going negative.
    hero->AddPlayerHp(-100000);
    Frames(1);
    EXPECT_TRUE(hero->IsDeath());
    EXPECT_EQ(count.deaths, 1);
    // Dead, the hero is healed by nothing: a pickup reached now is credited without it.
    hero->AddPlayerHp(50);
    // Healing can arrive by two ways, the hero's own method and the model's hook, and a dead hero
    // must refuse both.
    ModelHooks::AddPlayerHp()(50);  // a healing pickup's credit
    EXPECT_EQ(Hp(), 0);
    // With the single frame above this makes 175 frames, about 2.92 s, just short of the end; 12
    // more make about 3.12 s.
    Seconds(2.9f);
    EXPECT_EQ(State(), GameState::Game);
    Seconds(0.2f);
    EXPECT_EQ(State(), GameState::End);
    EXPECT_FALSE(hero->GetGameObject()->IsActiveSelf());
    EventManager::Instance().RemoveListener(EventConfig::EVENT_GAME_PLAYERDEAD, listener);
}

TEST_F(HeroRun, AFirstDeathOffersTheReviveThenThreeSafeSecondsAndASecondDeathEndsTheRun) {
    int offers = 0;
    CombatHooks::Current().OfferRevive = [&offers] {
        ++offers;
        return true;
    };
    StartRun();
    hero->AddPlayerHp(-100000);
    Seconds(3.1f);
    // Three seconds have passed as in the case without an offer, but an offer that was made keeps
    // the run in Game until it is answered.
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(State(), GameState::Game);
    EXPECT_FALSE(hero->_canReceive);

    // Takes effect inside the call: with no frame run, the state already reads Game again and the
    // hero walks with full hit points.
    Raise(GameState::ReviveGame);
    EXPECT_EQ(State(), GameState::Game);
    EXPECT_TRUE(hero->IsWalking());
    EXPECT_EQ(Hp(), hero->RoleInfo->RoleAttributes->MaxHp);
    ASSERT_NE(hero->EffectReliveGo.Get(), nullptr);
    EXPECT_TRUE(hero->EffectReliveGo->IsActiveSelf());
    // Bullets do no damage while the revive effect shows.
    engine::GameObject* bullet = EnemyBulletAt(HeroAt(), 500)->GetGameObject();
    engine::BehaviourHooks::TriggerEnter(*hero->GetGameObject(), *bullet->GetComponent<engine::Collider>());
    EXPECT_EQ(Hp(), hero->RoleInfo->RoleAttributes->MaxHp);
    Seconds(3.1f);
    EXPECT_FALSE(hero->EffectReliveGo->IsActiveSelf());

    hero->AddPlayerHp(-100000);
    Seconds(3.2f);
    // The count staying at 1 shows the revive is offered once per run; the second death goes
    // straight to End.
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(State(), GameState::End);
}

TEST_F(HeroRun, TheSecondRunSteersStartsFromAFreshCopyAndCarriesNothingOver) {
    StartRun();
    // Leaves as much behind as it can: an enemy found, the stick held down and hit points lost, so
    // that each later check has something to catch.
    AddMonster({0, 0, 6});
    StickDown({1, 0, 0});
    Seconds(1.0f);
    // Holding the first copy keeps it alive, so the second run's copy cannot land at the same
    // address and the comparison means something.
    const auto firstCopy = hero->RoleInfo;
    hero->AddPlayerHp(-100);
    Raise(GameState::End);
    Frames(1);
    // Bullets may stay in the factory's list after the end, provided that none still held is in
    // action.
    EXPECT_TRUE(BulletFacory::Instance()._list.empty() || [] {
        for (const auto& held : BulletFacory::Instance()._list)
            if (held.Get() != nullptr && held.Get()->_isAction) return false;
        return true;
    }());
    // StartRun runs a frame, and in it the nearest-target door would find the old monster again
    // and set the hero's enemy.
    monsters.clear();

    StartRun();
    EXPECT_NE(hero->RoleInfo, firstCopy);
    EXPECT_EQ(Hp(), hero->RoleInfo->RoleAttributes->MaxHp);
    EXPECT_EQ(hero->enemy.Get(), nullptr);
    // The stick was not released after the first run, so this flag has to be cleared by the change
    // of run itself.
    EXPECT_FALSE(hero->bMoving);
    EXPECT_FALSE(hero->IsInvoking("DeathCountDownEnd"));
    const float x = HeroAt().x;
    StickDown({-1, 0, 0});
    Frames(20);
    // The new run must hear the stick again, and go left, opposite to the direction held in the
    // first run.
    EXPECT_LT(HeroAt().x, x - 1.0f);
    StickUp();
}

}  // namespace
}  // namespace herotest
