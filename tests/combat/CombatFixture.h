// A world with the combat and screens layers installed, the game's own templates, and a
// test actor whose role and weapon are set by hand instead of from the tables.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/AbillityFactory.h"
#include "combat/AbillityPlayerBattle.h"
#include "combat/BaseAbillityContainer.h"
#include "combat/BaseBullet.h"
#include "combat/BulletFacory.h"
#include "combat/CombatInstall.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/DebugToggle.h"
#include "model/RoleAttributes.h"
#include "model/RoleInfo.h"
#include "model/WeaponInfo.h"
#include "combat/SkillConfig.h"
#include "screens/ScreensInstall.h"
#include "tests/support/CombatRoles.h"

namespace combattest {

using testsupport::TestRole;
using testsupport::TestWeapon;

// An actor whose role data is a fresh TestRole for any id; counts the roles it made.
class TestActor : public BaseAbillityContainer {
public:
    int rolesMade = 0;

protected:
    std::shared_ptr<::RoleInfo> CreateRoleInfo(const std::string& roleId) override {
        if (roleId.empty()) return nullptr;
        ++rolesMade;
        return std::make_shared<TestRole>();
    }
};

// A test actor that names the kind of health bar it is shown with.
class BarActor : public TestActor {
public:
    std::string barName = "UI_Blood_Enemy";
    [[nodiscard]] std::string_view GetItemBloodName() const override { return barName; }
};

class CombatWorld : public ::testing::Test {
protected:
    void SetUp() override {
        InstallCombat();
        InstallScreens();
        engine::Engine::Get().Reset();
        engine::PhysicsSystem::Get();
        DebugToggle::IsUseEffect = true;
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        engine::Resources::UnloadAll();
        engine::Engine::Get().Reset();
    }
    static void Frames(int count) { engine::Engine::Get().Tick(count); }
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // An actor at `position` with the muzzle child "Gun/Muzzle" and a bound TestRole.
    static TestActor* MakeActor(engine::Vector3 position = {}, const std::string& roleId = "test") {
        engine::GameObject* object = engine::GameObject::Create("Actor");
        object->GetTransform()->SetPosition(position);
        engine::GameObject* gun = engine::GameObject::Create("Gun");
        gun->GetTransform()->SetParent(object->GetTransform(), false);
        engine::GameObject* muzzle = engine::GameObject::Create("Muzzle");
        muzzle->GetTransform()->SetParent(gun->GetTransform(), false);
        auto* actor = object->AddComponent<TestActor>();
        if (!roleId.empty()) actor->SetRoleId(roleId);
        return actor;
    }
    static TestWeapon& WeaponOf(TestActor& actor) {
        return static_cast<TestWeapon&>(*actor.RoleInfo->WeaponInfo);
    }
    // The screen-space canvas the health bars are made under.
    static void MakeBarCanvas() {
        engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
    }
    // A fighter at `at` drawn as a 1.4 unit square of `colour`, its bar `bar` 90 canvas
    // units over it, with a muzzle and a bound TestRole.
    static BarActor* Fighter(const char* name, engine::Vector3 at, engine::Color colour, const char* bar) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform()->SetPosition(at);
        engine::GameObject* sprite = engine::GameObject::Create("sprite");
        sprite->GetTransform()->SetParent(object->GetTransform(), false);
        auto* shape = sprite->AddComponent<engine::ShapeRenderer>();
        shape->size = engine::Vector2{1.4f, 1.4f};
        shape->color = colour;
        engine::GameObject* muzzle = engine::GameObject::Create("Muzzle");
        muzzle->GetTransform()->SetParent(object->GetTransform(), false);
        auto* actor = object->AddComponent<BarActor>();
        actor->barName = bar;
        actor->bloodHeight = 90;
        actor->SetRoleId("test");
        return actor;
    }
    // The hero (blue, full bar) and a monster (green, 240 of 600) at the given depths, the
    // hero's 3-port, 2-column, 2-bullet volley fired at the monster 0.3 s ago.
    struct Duel {
        BarActor* hero;
        BarActor* monster;
    };
    static Duel FireVolleyBetween(float heroZ, float monsterZ) {
        BarActor* hero = Fighter("Hero", engine::Vector3{0, 0, heroZ}, engine::Color{0.18f, 0.5f, 0.93f, 1},
                                 "UI_Blood_Player");
        BarActor* monster = Fighter("Monster", engine::Vector3{0, 0, monsterZ},
                                    engine::Color{0.15f, 0.68f, 0.38f, 1}, "UI_Blood_Enemy");
        monster->RoleInfo->RoleAttributes->Hp = 240;
        hero->InitItemBlood();
        monster->InitItemBlood();

        TestWeapon& weapon = WeaponOf(*hero);
        weapon.ShotPortCount = 3;
        weapon.ColumnCountPerShotPort = 2;
        weapon.ColumnDistance = 0.5f;
        weapon.BulletCountPreColumn = 2;
        weapon.ShotMutBulletInterval = 0.15f;
        weapon.SetBattleTargetTransform(monster->GetTransform());
        auto* battle =
            static_cast<AbillityPlayerBattle*>(hero->AddAbillity(AbillityFactory::Instance().GetAbillity(3)));
        battle->Set(hero);
        battle->AddSkill(SkillConfig::NORMAL_ATTACK);
        battle->Action();
        Seconds(0.3f);
        return {hero, monster};
    }
    static std::vector<BaseBullet*> BulletsInFlight() {
        std::vector<BaseBullet*> found;
        for (const auto& held : BulletFacory::Instance()._list)
            if (BaseBullet* bullet = held.Get(); bullet != nullptr && bullet->_isAction)
                found.push_back(bullet);
        return found;
    }
};

}  // namespace combattest
