// A world with the level catalogue loaded, a camera rig at (0, 12.7, -18) with the main
// camera under it, the wave manager (whose monster total the test sets) and the floor
// streamer; error lines are kept so failures can be read back.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "framework/DataManager.h"
#include "game/GameCtrl.h"
#include "game/GameInstall.h"
#include "game/MapCtrl.h"
#include "game/MapLevelDataModule.h"
#include "game/MapManager.h"

namespace floortest {

// Builds a small game world around each test and offers ways to drive it and read it back. SetUp
// prepares prefs, engine, log and data before it creates the rig, camera, wave manager and
// streamer, and TearDown takes them down again. Error records pass through the log sink into a
// locked list that tests search by a piece of text. Tests move the rig, let a frame run or call
// the streamer directly, then compare the chunks' positions and ids.
class ErrorLines : public engine::LogSink {
public:
    void Write(const engine::LogRecord& record) override {
        if (record.level != engine::LogLevel::Error) return;
        std::lock_guard<std::mutex> guard(m_lock);
        m_lines.push_back(record.message);
    }
    // Locking changes m_lock, which is not mutable, so this method cannot be const.
    [[nodiscard]] bool Contains(const std::string& part) {
        std::lock_guard<std::mutex> guard(m_lock);
        for (const std::string& line : m_lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    void Clear() {
        std::lock_guard<std::mutex> guard(m_lock);
        m_lines.clear();
    }

private:
    std::mutex m_lock;
    std::vector<std::string> m_lines;
};

class FloorTest : public ::testing::Test {
protected:
    static constexpr engine::Vector3 kRigStart{0.0f, 12.7f, -18.0f};

    void SetUp() override {
        // The test name and the process id keep tests run in parallel processes out of each
        // other's folder; whatever an earlier run left under the same name is removed before prefs
        // open there.
        m_folder = std::filesystem::temp_directory_path() /
                   ("floor-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                    "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_folder);
        engine::Prefs::Open(m_folder);
        engine::Engine::Get().Reset();
        engine::Log::ForceEnabled(true);
        engine::Log::AddSink(errors);
        InstallGameLayer();
        DataManager::Instance().Init();
        // These are static values that outlive a test, so each test sets its theme, chapter and
        // level anew before the streamer is created.
        GameCtrl::SetCurrentTheme(1);
        GameCtrl::curBoosId = 1001;
        MapLevelDataModule::curLevelId = 1;

        rig = engine::GameObject::Create("CameraRig")->GetTransform();
        rig->SetPosition(kRigStart);
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->GetTransform()->SetParent(rig, false);
        camera->GetTransform()->SetLocalEulerAngles(engine::Vector3(50, 0, 0));
        camera->AddComponent<engine::Camera>()->fieldOfView = 40.0f;
        waves = engine::GameObject::Create("MapManager")->AddComponent<MapManager>();
        floor = engine::GameObject::Create("MapCtrl")->AddComponent<MapCtrl>();
    }
    void TearDown() override {
        // The sink goes first, so errors logged while the world is torn down are not collected.
        engine::Log::RemoveSink(errors);
        engine::Engine::Get().Reset();
        engine::Log::ForceEnabled(false);
        engine::Prefs::Close();
        std::filesystem::remove_all(m_folder);
    }

    static void Frame() { engine::Engine::Get().Tick(1); }
    void MoveRigTo(float z) const {
        engine::Vector3 local = rig->GetLocalPosition();
        local.z = z;
        rig->SetLocalPosition(local);
    }
    // World z of every live chunk, oldest first.
    [[nodiscard]] std::vector<float> ChunkZ() const {
        std::vector<float> z;
        for (const auto& chunk : floor->prefabList) z.push_back(chunk->GetTransform()->GetPosition().z);
        return z;
    }
    // Chunk ids of the live chunks, read back from their names ("Level<id>(Clone)").
    [[nodiscard]] std::vector<int> ChunkIds() const {
        std::vector<int> ids;
        // Skips the five letters of "Level"; stoi then stops at the first non-digit, so
        // "Level103(Clone)" gives 103. A name without a digit there makes stoi throw.
        for (const auto& chunk : floor->prefabList) ids.push_back(std::stoi(chunk->GetName().substr(5)));
        return ids;
    }

    std::shared_ptr<ErrorLines> errors = std::make_shared<ErrorLines>();
    // Plain pointers to objects the engine made; the fixture never deletes them.
    engine::Transform* rig = nullptr;
    MapManager* waves = nullptr;
    MapCtrl* floor = nullptr;

private:
    std::filesystem::path m_folder;
};

}  // namespace floortest
