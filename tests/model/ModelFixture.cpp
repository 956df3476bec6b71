// Each test gets its own store and a hub emptied of every model object, so no test sees
// another's items, gold or tables.
#include "ModelFixture.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <random>

#include "engine/core/ContentPaths.h"
#include "engine/prefs/Prefs.h"
#include "framework/DataManager.h"
#include "model/ModelHooks.h"
#include "model/RoleManager.h"
#include "tools/table_packer/TablePacker.h"

namespace modeltest {

namespace {

// Builds a path and creates nothing on disk. The process id and random number keep parallel runs
// and repeated calls apart. Parameterised tests carry slashes in their names, as in
// "PlayerRole/GoldChanges", and each would open a nested folder if it stayed. Must be called while
// a test is running, because current_test_info() is null otherwise.
std::filesystem::path UniqueFolder(std::string_view kind) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    std::random_device seed;
    return std::filesystem::temp_directory_path() /
           ("model-" + std::string(kind) + "-" + name + "-" + std::to_string(::getpid()) + "-" +
            std::to_string(seed()));
}

// An unreadable file gives an empty string, since the stream iterators then meet at once.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

EventRecorder::EventRecorder(std::vector<std::string> names) {
    for (std::string& name : names) {
        // The listener is bound to the tap's address, so each tap lives on the heap, where growth
        // of m_taps cannot move it.
        auto tap = std::make_unique<Tap>(Tap{std::move(name), this});
        EventManager::Instance().AddListener(tap->name, EventManager::EVENT(tap.get(), &Tap::On));
        m_taps.push_back(std::move(tap));
    }
}

// Runs before m_taps is destroyed, so the bus lets go of each tap while it still exists. The
// delegate is rebuilt from the same tap and method to match the one added.
EventRecorder::~EventRecorder() {
    for (const auto& tap : m_taps) {
        EventManager::Instance().RemoveListener(tap->name, EventManager::EVENT(tap.get(), &Tap::On));
    }
}

std::vector<std::string> EventRecorder::Names() const {
    std::vector<std::string> names;
    for (const Raised& raised : m_raised) names.push_back(raised.name);
    return names;
}

int EventRecorder::Count(std::string_view name) const {
    int count = 0;
    for (const Raised& raised : m_raised) count += raised.name == name ? 1 : 0;
    return count;
}

void ModelTest::SetUp() {
    engine::Engine::Get().Reset();  // a fresh game context: hub, player role, bus
    m_prefsFolder = UniqueFolder("prefs");
    engine::Prefs::Open(m_prefsFolder);
    engine::ContentPaths::ResetRoots();
    ModelHooks::Clear();
    // What the game layer would answer while no level is running.
    ModelHooks::MonsterBloodRation() = [] { return 1.0f; };
    ForgetModelState();
}

void ModelTest::TearDown() {
    // The role goes first, while the bus and the preferences it works with are still in place.
    ForgetModelState();
    ModelHooks::Clear();
    engine::ContentPaths::ResetRoots();
    // The next test must not read this test's hand-made tables.
    DataManager::Instance().localDataManager = LocalModelManager{};
    engine::Prefs::Close();
    // With an error code, a failed delete does not throw out of the teardown.
    std::error_code ignored;
    std::filesystem::remove_all(m_prefsFolder, ignored);
    if (!m_tablesFolder.empty()) std::filesystem::remove_all(m_tablesFolder, ignored);
}

void ModelTest::ForgetModelState() {
    // Items point at table rows: drop them before any table goes.
    RoleManager::PlayerRoleInfo = nullptr;
    DataManager::Instance().EquipManager = std::make_shared<EquipManager>();
}

// A second call in one test reuses the folder: earlier tables stay, and one of the same name is
// overwritten. The role and equipment manager are dropped, so call StartGame() again and discard
// references taken before.
void ModelTest::UseTables(const std::map<std::string, std::string>& csvByTable) {
    if (m_tablesFolder.empty()) m_tablesFolder = UniqueFolder("tables");
    const std::filesystem::path zdata = m_tablesFolder / "PackFolder" / "ZData";
    std::filesystem::create_directories(zdata);
    const std::string schema =
        ReadFile(std::filesystem::path(GAME_SOURCE_CONTENT_DIR) / "tables" / "schema.json");
    for (const auto& [table, csv] : csvByTable) {
        const auto columns = tablepacker::ParseSchema(schema, table);
        const auto bytes = tablepacker::PackTable(columns, tablepacker::ParseCsv(csv, table), table);
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before the roots change.
        std::ofstream(zdata / table, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ForgetModelState();
    // The hand-made folder leads the list so its tables win; tables not given still come from the
    // later roots.
    engine::ContentPaths::SetRoots({m_tablesFolder, GAME_SOURCE_CONTENT_DIR, GAME_GENERATED_CONTENT_DIR});
    DataManager::Instance().localDataManager = LocalModelManager{};
}

PlayerRoleInfo& ModelTest::StartGame() {
    RoleManager::InitPlayerRoleInfo();
    return Role();
}

// The preferences stay open, so only what was saved survives. References to the previous role must
// not be used afterwards.
PlayerRoleInfo& ModelTest::Relaunch() {
    ForgetModelState();
    return StartGame();
}

// Needs StartGame() first: until then the pointer is null.
PlayerRoleInfo& ModelTest::Role() {
    return *RoleManager::PlayerRoleInfo;
}

EquipManager& ModelTest::Equip() {
    return *DataManager::Instance().EquipManager;
}

}  // namespace modeltest
