// The model tests' world: a fresh engine world and game context, a temporary preference folder, the build's
// packed tables (with hand-made tables laid over them where a case needs its own rows), a fresh equipment
// manager in the data hub, no player role yet, and a recorder of bus events.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/EventManager.h"
#include "model/EquipManager.h"
#include "model/PlayerRoleInfo.h"

namespace modeltest {

// Records the payloads of the named bus events, in the order they were raised.
class EventRecorder {
public:
    explicit EventRecorder(std::vector<std::string> names);
    ~EventRecorder();
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    struct Raised {
        std::string name;
        std::any data;
    };
    [[nodiscard]] const std::vector<Raised>& All() const { return m_raised; }
    [[nodiscard]] std::vector<std::string> Names() const;
    [[nodiscard]] int Count(std::string_view name) const;
    void Clear() { m_raised.clear(); }

private:
    struct Tap {
        std::string name;
        EventRecorder* owner = nullptr;
        void On(const std::any& data) { owner->m_raised.push_back({name, data}); }
    };
    std::vector<std::unique_ptr<Tap>> m_taps;
    std::vector<Raised> m_raised;
};

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Packs each CSV text (header row first) with the table schema and lays the tables over
    // the build's own; every model type reads them from the next lookup on.
    void UseTables(const std::map<std::string, std::string>& csvByTable);
    // The persistent player role created as at start-up.
    PlayerRoleInfo& StartGame();
    // A new process over the same store: a fresh equipment manager and player role.
    PlayerRoleInfo& Relaunch();

    [[nodiscard]] static PlayerRoleInfo& Role();
    [[nodiscard]] static EquipManager& Equip();

private:
    static void ForgetModelState();

    std::filesystem::path m_prefsFolder;
    std::filesystem::path m_tablesFolder;
};

// The model tests whose cases build fighters' objects: their objects go with the world.
class ModelWorldTest : public ModelTest {
protected:
    void TearDown() override {
        engine::Engine::Get().Reset();
        ModelTest::TearDown();
    }
};

}  // namespace modeltest
