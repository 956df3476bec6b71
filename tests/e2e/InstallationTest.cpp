// A program that makes the runners' installation calls (the game's, then the services')
// has everything the game's documents and
// layers ask for: every component type a template or scene names, the data hub's modules
// and managers, the language source and every door between layers. Nothing depends on the
// linker keeping an object file nobody references.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/install/InstallGame.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/mvc/Facade.h"
#include "framework/AppFacade.h"
#include "framework/DataManager.h"
#include "framework/GameApp.h"
#include "framework/I18n.h"
#include "combat/CombatHooks.h"
#include "game/GameHooks.h"
#include "game/ItemDataModule.h"
#include "game/MapDataModule.h"
#include "game/MapLevelDataModule.h"
#include "model/ModelHooks.h"
#include "model/ResultRewardDataModule.h"
#include "model/ShopBoxDataModule.h"
#include "screens/ScreenServiceHooks.h"
#include "services/ServicesInstall.h"

namespace {

// The walk collects each string "type" in a JSON tree, and the tests hold the collected names
// against the type registry. The fixture makes both installation calls and resets the engine
// before every test, then destroys the facade and resets again afterwards. With that in place the
// tests ask the registry, the data hub, the facade and the hook tables whether an answer is there.
// Apart from the hub's Init() and one text lookup they run nothing of the game, so no scene or
// hero is needed.
void CollectTypes(const nlohmann::json& node, std::set<std::string>& types) {
    if (node.is_object()) {
        // The node's own type is taken first and its children are walked next, so nested objects
        // add theirs too. For example {"type": "Animator", "fields": {"type": "Sliced"}} yields
        // only Animator.
        if (node.contains("type") && node["type"].is_string()) types.insert(node["type"].get<std::string>());
        for (const auto& [key, value] : node.items()) {
            // Field values are data ("type": "Sliced" is an image's fill mode), not component types.
            if (key != "fields") CollectTypes(value, types);
        }
    } else if (node.is_array()) {
        // Array elements have no key, so nothing is skipped here. Strings, numbers and nulls match
        // neither branch, which ends the recursion.
        for (const auto& value : node) CollectTypes(value, types);
    }
}

// Every component or transform "type" named in the authored templates and scenes.
std::set<std::string> TypesTheDocumentsName() {
    // A set, so a type used by many documents is looked up once.
    std::set<std::string> types;
    const std::filesystem::path content = GAME_SOURCE_CONTENT_DIR;
    for (const char* folder : {"Prefabs", "Scenes"}) {
        // The iterator throws when the folder does not exist, so a wrong content path fails the
        // test instead of giving an empty result.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(content / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            // With exceptions turned off, text that does not parse becomes a discarded value,
            // which is neither object nor array and so adds no names.
            CollectTypes(nlohmann::json::parse(in, nullptr, false), types);
        }
    }
    return types;
}

// gtest runs SetUp before each test, so the installation calls must stand being repeated in one
// process. What they register must also outlast Engine::Reset(), which comes after them here.
class Installation : public ::testing::Test {
protected:
    void SetUp() override {
        InstallGame();
        InstallServices("", LinkOpening::Recording);
        engine::Engine::Get().Reset();
    }
    void TearDown() override {
        // A facade built by one test must not be found by the next, which would hide that nothing
        // had built it there.
        engine::Facade::Destroy();
        engine::Engine::Get().Reset();
    }
};

TEST_F(Installation, EveryComponentTypeTheDocumentsNameIsRegistered) {
    const std::set<std::string> named = TypesTheDocumentsName();
    // Without this check an empty set would let the loop below run zero times and the test pass
    // having compared nothing.
    ASSERT_FALSE(named.empty());
    for (const std::string& type : named) {
        SCOPED_TRACE(type);
        // EXPECT rather than ASSERT, so one run reports every missing type, each with its name
        // from the trace.
        EXPECT_NE(engine::TypeRegistry::Find(type), nullptr);
    }
}

TEST_F(Installation, TypesOfEveryLayerAreRegisteredUnderTheirDocumentedNames) {
    for (const char* type : {"GameCtrl", "GameApp", "Player", "PlayerCtrl", "__RegisterMediator",
                             "Tools.Timer", "Animator", "BoxCollider", "JoystickKnob",
                             "BehaviourTreeComponent", "AudioSource", "SpriteRenderer", "InputField"}) {
        SCOPED_TRACE(type);
        const engine::TypeInfo* info = engine::TypeRegistry::Find(type);
        // This one has to stop the test, because the next line reads through the pointer.
        ASSERT_NE(info, nullptr);
        // Being listed is not enough: the entry also needs a function that can create the
        // component.
        EXPECT_TRUE(info->create);
    }
}

TEST_F(Installation, TheDataHubBuildsEveryModuleAndManager) {
    DataManager& hub = DataManager::Instance();
    // Init() is called by hand, since no scene is loaded here that could do it.
    hub.Init();
    EXPECT_NE(hub.EquipManager, nullptr);
    EXPECT_NE(hub.DropManager, nullptr);
    // The five modules counted here match the five lookups below. A new module needs both a new
    // count and a lookup of its own.
    EXPECT_EQ(hub.datas.size(), 5u);
    EXPECT_NE(hub.GetDataModule<MapDataModule>(), nullptr);
    EXPECT_NE(hub.GetDataModule<ItemDataModule>(), nullptr);
    EXPECT_NE(hub.GetDataModule<MapLevelDataModule>(), nullptr);
    EXPECT_NE(hub.GetDataModule<ResultRewardDataModule>(), nullptr);
    EXPECT_NE(hub.GetDataModule<ShopBoxDataModule>(), nullptr);
}

TEST_F(Installation, LocalisedTextsBuildTheLoginFacadeOnDemand) {
    // Starts from no facade at all, so the one found after the text lookup must have been built by
    // that lookup.
    engine::Facade::Destroy();
    (void)I18n::T(1);
    // The cast gives null both for a missing facade and for one of another class, so this single
    // check covers existence and type.
    EXPECT_NE(dynamic_cast<AppFacade*>(engine::Facade::Find()), nullptr);
}

TEST_F(Installation, EveryDoorBetweenLayersThatAnAnsweringLayerExistsForIsInstalled) {
    const GameHooks& run = GameHooks::Current();
    // A braced list in a range loop needs one common pointer type, so only doors of the same type
    // can share it; others get a line of their own. A door is only asked whether something answers
    // it and is never called, so no player has to exist.
    for (const auto* door : {&run.PlayerUpdate, &run.PlayerFixedUpdate, &run.PlayerReset, &run.RevivePlayer,
                             &run.PlayerCtrlUpdate, &run.ObtainPlayerCtrl, &run.PlayerCtrlInit,
                             &run.PlayerCtrlClearAll, &run.ClearAllBullet}) {
        EXPECT_TRUE(door->IsInstalled()) << door->Name();
    }
    EXPECT_TRUE(run.PlayerShowSelf.IsInstalled());
    EXPECT_TRUE(run.PlayerBattleHp.IsInstalled());
    EXPECT_TRUE(run.PlayerCtrlEndGame.IsInstalled());
    const GameAppHooks& app = GameApp::Hooks();
    EXPECT_TRUE(app.initPlayerRole.IsInstalled());
    EXPECT_TRUE(app.savePlayerRole.IsInstalled());
    EXPECT_TRUE(app.storeQuitTime.IsInstalled());
    // The model's doors are reached through static functions, one for each door, instead of one
    // table as with the run's and the combat's.
    EXPECT_TRUE(ModelHooks::HeroObject().IsInstalled());
    const CombatHooks& combat = CombatHooks::Current();
    EXPECT_TRUE(combat.SpawnItemBlood.IsInstalled());
    EXPECT_TRUE(combat.ShowItemBlood.IsInstalled());
    EXPECT_TRUE(combat.SpawnItemDamage.IsInstalled());
    EXPECT_TRUE(combat.IsOnScreen.IsInstalled());
    EXPECT_TRUE(combat.GetViewEdges.IsInstalled());
    // The waves' doors into the registry and the hero, the hero's into the registry and the
    // pickups, the model's into the waves and the hero.
    for (const auto* door : {&run.RemoveAllEnemy, &run.PlayerResetPosition, &run.PlayerShowEffectDefenseGo,
                             &run.OpenSkillChoice})
        EXPECT_TRUE(door->IsInstalled()) << door->Name();
    EXPECT_TRUE(run.EnemyGotoWar.IsInstalled());
    EXPECT_TRUE(run.GetEnemyNum.IsInstalled());
    EXPECT_TRUE(run.GetAllEnemyHp.IsInstalled());
    EXPECT_TRUE(run.PlayerIsDeath.IsInstalled());
    EXPECT_TRUE(run.PlayerBattleRole.IsInstalled());
    EXPECT_TRUE(run.PlayerInitAddSkill.IsInstalled());
    EXPECT_TRUE(combat.FindNearestEnemy.IsInstalled());
    EXPECT_TRUE(combat.GetMonsterWeaponInfos.IsInstalled());
    EXPECT_TRUE(combat.IsPickupLive.IsInstalled());
    EXPECT_TRUE(combat.GetDropGoods.IsInstalled());
    EXPECT_TRUE(combat.DisposeDropGoods.IsInstalled());
    EXPECT_TRUE(ModelHooks::AddKillEnemyNum().IsInstalled());
    EXPECT_TRUE(ModelHooks::MonsterBloodRation().IsInstalled());
    EXPECT_TRUE(ModelHooks::AddPlayerHp().IsInstalled());
    EXPECT_TRUE(ModelHooks::PlayAddBloodEffect().IsInstalled());
    const ScreenServiceHooks& screens = ScreenServiceHooks::Current();
    // Only the presence of an answer counts here, not whether a video is ready.
    EXPECT_TRUE(screens.IsRewardVideoReady.IsInstalled());
    EXPECT_TRUE(screens.PlayRewardVideo.IsInstalled());
}

}  // namespace
