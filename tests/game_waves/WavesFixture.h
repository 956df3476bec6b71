// A game world for the wave manager: the level catalogue, a camera rig with the main
// camera and its corner markers, the floor streamer, the wave manager, a run controller
// held in the Game state (its own start never runs), and spies behind the doors the
// waves open into combat: a registry of fake monsters with hit points and a hero whose
// death and battle role the test sets. The run's events are recorded in order.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ContentPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "framework/DataManager.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "game/CameraAdjust.h"
#include "game/CameraFollow.h"
#include "game/GameCtrl.h"
#include "game/GameHooks.h"
#include "game/GameInstall.h"
#include "game/MapCtrl.h"
#include "game/MapLevelDataModule.h"
#include "game/JiubaoShopUI.h"
#include "game/MapManager.h"
#include "model/ModelHooks.h"
#include "model/RoleManager.h"
#include "tests/support/CombatRoles.h"
#include "tests/support/FloorWorld.h"
#include "tools/table_packer/TablePacker.h"

namespace wavestest {

struct FakeMonster {
    std::string roleId;
    engine::Vector3 position;
    int64_t hp = 100;
};

// Stands for the live-monster registry: every spawn is kept, the live ones count.
struct FakeRegistry {
    std::vector<FakeMonster> spawned;
    std::vector<FakeMonster> live;
    int64_t hpPerMonster = 100;
    int removeAllCalls = 0;
    // Each level start's request to fill the battle's pools: the ids and the crowd size.
    std::vector<std::pair<std::vector<std::string>, int>> prefills;

    void Kill(size_t index = 0) { live.erase(live.begin() + static_cast<std::ptrdiff_t>(index)); }
};

class WavesTest : public ::testing::Test, protected testsupport::FloorWorld {
protected:
    static constexpr std::array<std::string_view, 7> kRecorded = {
        "stop_camera",        "EVENT_GAME_BossAppear",  "EVENT_STOP_CAMERA_BY_DISTANCE",
        "OnRefreshGameState", "EVENT_GAME_KILLMONSTER", "EVENT_GAME_NEXTLV",
        "EVENT_CAMERA_RESET"};

    void SetUp() override {
        OpenFloorWorld();
        m_savedHooks = GameHooks::Current();
        m_installedChoice = GameHooks::Current().OpenSkillChoice.IsInstalled();
        InstallSpies();
        engine::GameObject* camera = engine::Camera::Main()->GetGameObject();
        camera->AddComponent<CameraAdjust>()->Adjust();
        rigFollow = rig->GetGameObject()->AddComponent<CameraFollow>();
        // A controller in the Game state whose own start (screens, music) never runs.
        controller = engine::GameObject::Create("GameCtrl")->AddComponent<GameCtrl>();
        controller->SetEnabled(false);
        controller->gState = GameState::Game;
        hero = engine::GameObject::Create("Hero");
        hero->GetTransform()->SetPosition(engine::Vector3{0, 0.5f, -15});
        heroRole = std::make_shared<testsupport::TestRole>();
        heroRole->RoleAttributes->Attack = 0;  // the hit-point rule never sends at once
        for (const auto& name : kRecorded) {
            auto tap = std::make_unique<Tap>(Tap{std::string(name), this});
            EventManager::Instance().AddListener(tap->name, EventManager::EVENT(tap.get(), &Tap::On));
            m_taps.push_back(std::move(tap));
        }
        engine::Engine::Get().Tick(1);  // wake-ups and starts; no level is set up yet
    }
    void TearDown() override {
        for (const auto& tap : m_taps)
            EventManager::Instance().RemoveListener(tap->name, EventManager::EVENT(tap.get(), &Tap::On));
        m_taps.clear();
        GameHooks::Current() = m_savedHooks;
        ModelHooks::HeroObject() = nullptr;
        CloseFloorWorld();
        engine::Time::SetTimeScale(1.0f);
        if (!m_tables.empty()) {
            engine::ContentPaths::ResetRoots();
            std::error_code ignored;
            std::filesystem::remove_all(m_tables, ignored);
        }
    }

    void InstallSpies() {
        GameHooks& hooks = GameHooks::Current();
        hooks.EnemyGotoWar = [this](engine::Vector3 position, const std::string& roleId) {
            const FakeMonster made{roleId, position, registry.hpPerMonster};
            registry.spawned.push_back(made);
            registry.live.push_back(made);
        };
        hooks.RemoveAllEnemy = [this] {
            ++registry.removeAllCalls;
            registry.live.clear();
        };
        hooks.PrefillBattlePools = [this](const std::vector<std::string>& roleIds, int liveMonsters) {
            registry.prefills.emplace_back(roleIds, liveMonsters);
        };
        hooks.GetEnemyNum = [this] { return static_cast<int>(registry.live.size()); };
        hooks.GetAllEnemyHp = [this] {
            int64_t total = 0;
            for (const FakeMonster& monster : registry.live) total += monster.hp;
            return total;
        };
        hooks.PlayerIsDeath = [this] { return heroDead; };
        hooks.PlayerBattleRole = [this]() -> const RoleInfo* { return heroRole.get(); };
        hooks.PlayerResetPosition = [this] { calls.push_back("PlayerResetPosition"); };
        hooks.PlayerInitAddSkill = [this](const std::string& id) {
            calls.push_back("PlayerInitAddSkill " + id);
        };
        hooks.PlayerShowEffectDefenseGo = [this] { calls.push_back("PlayerShowEffectDefenseGo"); };
        ModelHooks::HeroObject() = [this] { return hero; };
    }

    // The chapter's level `levelNum` of theme `theme`, boss `boss`, started as a run would.
    void StartLevel(int theme, int boss, int levelNum) {
        GameCtrl::SetCurrentTheme(theme);
        GameCtrl::curBoosId = boss;
        waves->MapId = levelNum;
        MapLevelDataModule::curLevelId = levelNum;
        floor->Init();
        waves->Reset();
        events.clear();
    }
    // Spawns every ordinary monster of the level and kills them, frame by frame.
    void SendAndKillAll(int maxFrames = 20000) {
        for (int i = 0; i < maxFrames && waves->_needEnemyNum > 0; ++i) {
            Frames(1);
            while (!registry.live.empty()) registry.Kill();
        }
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Engine::Get().Tick(1);
            waves->EnemyMapUpdate();
        }
    }
    // Frames until the registry has one more spawn (at most `limit`), counting the one that sends.
    int FramesToNextSpawn(int limit = 2000) {
        const size_t before = registry.spawned.size();
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (registry.spawned.size() > before) return i;
        }
        return -1;
    }
    [[nodiscard]] int Count(std::string_view name) const {
        int count = 0;
        for (const std::string& raised : events) count += raised == name ? 1 : 0;
        return count;
    }

    // Lays hand-made Z_Map_mapData rows (CSV, header first) over the build's table.
    void UseLevelRows(const std::string& csv) {
        m_tables = std::filesystem::temp_directory_path() /
                   ("waves-tables-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        const std::filesystem::path zdata = m_tables / "PackFolder" / "ZData";
        std::filesystem::create_directories(zdata);
        std::ifstream schemaFile(std::filesystem::path(GAME_SOURCE_CONTENT_DIR) / "tables" / "schema.json");
        const std::string schema{std::istreambuf_iterator<char>(schemaFile),
                                 std::istreambuf_iterator<char>()};
        const auto bytes =
            tablepacker::PackTable(tablepacker::ParseSchema(schema, "Z_Map_mapData"),
                                   tablepacker::ParseCsv(csv, "Z_Map_mapData"), "Z_Map_mapData");
        std::ofstream(zdata / "Z_Map_mapData", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        engine::ContentPaths::SetRoots({m_tables, GAME_SOURCE_CONTENT_DIR, GAME_GENERATED_CONTENT_DIR});
        DataManager::Instance().localDataManager = LocalModelManager{};
    }

    FakeRegistry registry;
    bool heroDead = false;
    std::shared_ptr<testsupport::TestRole> heroRole;
    engine::GameObject* hero = nullptr;
    CameraFollow* rigFollow = nullptr;
    GameCtrl* controller = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> calls;
    bool m_installedChoice = false;

private:
    struct Tap {
        std::string name;
        WavesTest* owner = nullptr;
        void On(const std::any&) { owner->events.push_back(name); }
    };
    std::vector<std::unique_ptr<Tap>> m_taps;
    GameHooks m_savedHooks = GameHooks::Current();
    std::filesystem::path m_tables;
};

}  // namespace wavestest
