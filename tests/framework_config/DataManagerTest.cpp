// The data hub: construction order of its managers through the upper layers' factories,
// and the module registry with its lazy initialisation.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ContentPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/DataManager.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// The journal records the order in which managers are built and modules initialised. Because the
// fixture clears it before each test, an expected list holds only that test's own entries.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

}  // namespace

// Stand-ins for the model layer's managers, which this program does not link.
class EquipManager {
public:
    EquipManager() { Journal().push_back("EquipManager"); }
};
class DropManager {
public:
    DropManager() { Journal().push_back("DropManager"); }
};

namespace hubtest {

// Counts its Init calls and journals the name the hub knows it by. The tests spell that name with
// its namespace, as in "hubtest::FirstModule", so renaming a class or the namespace means changing
// those strings too.
class CountingModule : public DataModule {
public:
    void Init() override {
        ++initCount;
        Journal().push_back(GetName());
    }
    int initCount = 0;
};
class FirstModule final : public CountingModule {};
class SecondModule final : public CountingModule {};
// No test adds this type to a hub, so a request for it must take the lookup's miss path.
class UnregisteredModule final : public CountingModule {};

class FailingOnceModule final : public DataModule {
public:
    void Init() override {
        // The attempt is counted before the throw, so the failing first call leaves attempts at 1
        // and the second call makes it 2 and succeeds.
        if (++attempts == 1) throw std::runtime_error("table missing");
    }
    int attempts = 0;
};

}  // namespace hubtest

namespace {

class DataHub : public ::testing::Test {
protected:
    void SetUp() override {
        // A fresh world: the managers other tests of this program left in the game context
        // must not answer for the ones these tests build.
        engine::Engine::Get().Reset();
        // Factories are set through static functions and so outlive any one hub. They are cleared
        // on both sides of a test so that a hub built elsewhere does not pick them up.
        DataManager::ClearFactories();
        Journal().clear();
    }
    void TearDown() override {
        DataManager::ClearFactories();
        engine::Engine::Get().Reset();
    }
};

}  // namespace

TEST_F(DataHub, ManagersAreBuiltByTheirFactoriesInOrder) {
    // The drop factory is set first on purpose: the journal must still begin with EquipManager,
    // which shows that the hub's own order decides and not the order of these calls.
    DataManager::SetDropManagerFactory([] { return std::make_shared<DropManager>(); });
    DataManager::SetEquipManagerFactory([] { return std::make_shared<EquipManager>(); });
    DataManager hub;
    EXPECT_NE(hub.EquipManager, nullptr);
    EXPECT_NE(hub.DropManager, nullptr);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"EquipManager", "DropManager"}));
}

TEST_F(DataHub, FactorySetAfterTheHubExistsBuildsItsManagerAtOnce) {
    DataManager hub;
    EXPECT_EQ(hub.EquipManager, nullptr);
    DataManager::SetEquipManagerFactory([] { return std::make_shared<EquipManager>(); });
    EXPECT_NE(hub.EquipManager, nullptr);
    // Keeps the manager made by the first factory for comparison. Setting another factory while a
    // manager exists must leave that manager in place.
    const auto built = hub.EquipManager;
    DataManager::SetEquipManagerFactory([] { return std::make_shared<EquipManager>(); });
    EXPECT_EQ(hub.EquipManager, built);
}

TEST_F(DataHub, InitTwiceRegistersEachModuleOnce) {
    int made = 0;
    // The factory counts its own calls, so made staying at 1 after two Init calls shows that the
    // second Init does not run the factories again. The captured counter lives only as long as the
    // test body.
    DataManager::AddDataModuleFactory([&made] {
        ++made;
        return std::make_unique<hubtest::FirstModule>();
    });
    DataManager::AddDataModuleFactory([] { return std::make_unique<hubtest::SecondModule>(); });
    DataManager hub;
    hub.Init();
    hub.Init();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(hub.datas.size(), 2u);
    EXPECT_TRUE(hub.datas.contains("hubtest::FirstModule"));
    EXPECT_TRUE(hub.isInit);
    EXPECT_FALSE(hub.datas.at("hubtest::FirstModule")->isInit);  // modules initialise on request
}

TEST_F(DataHub, ModuleInitialisesOnceOnItsFirstRequest) {
    DataManager::AddDataModuleFactory([] { return std::make_unique<hubtest::FirstModule>(); });
    DataManager hub;
    hub.Init();
    auto* first = hub.GetDataModule<hubtest::FirstModule>();
    auto* again = hub.GetDataModule<hubtest::FirstModule>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->initCount, 1);
    EXPECT_TRUE(first->isInit);
}

TEST_F(DataHub, ModulesInitialiseInTheOrderOfTheirFirstRequests) {
    DataManager::AddDataModuleFactory([] { return std::make_unique<hubtest::FirstModule>(); });
    DataManager::AddDataModuleFactory([] { return std::make_unique<hubtest::SecondModule>(); });
    DataManager hub;
    hub.Init();
    // The requests run opposite to the registration order, so the expected journal can come only
    // from initialisation on first request.
    hub.GetDataModule<hubtest::SecondModule>();
    hub.GetDataModule<hubtest::FirstModule>();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"hubtest::SecondModule", "hubtest::FirstModule"}));
}

TEST_F(DataHub, UnregisteredModuleIsNullWithAnError) {
    DataManager hub;
    hub.Init();
    // The capture must exist before the request, since the error is logged during it.
    LogCapture capture;
    EXPECT_EQ(hub.GetDataModule<hubtest::UnregisteredModule>(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "hubtest::UnregisteredModule"));
}

TEST_F(DataHub, ModuleOfTheSameNameReplacesTheEarlierOne) {
    DataManager hub;
    hub.AddDataModule(std::make_unique<hubtest::FirstModule>());
    auto replacement = std::make_unique<hubtest::FirstModule>();
    // The address is taken before the move, because a moved-from unique_ptr is null. It then shows
    // that the hub holds the second module and not merely one of the same type.
    auto* expected = replacement.get();
    hub.AddDataModule(std::move(replacement));
    EXPECT_EQ(hub.datas.size(), 1u);
    EXPECT_EQ(hub.GetDataModule<hubtest::FirstModule>(), expected);
}

TEST_F(DataHub, ModuleWhoseInitFailsIsInitialisedAgainOnTheNextRequest) {
    DataManager hub;
    hub.AddDataModule(std::make_unique<hubtest::FailingOnceModule>());
    // The exception must pass through the hub to the caller and leave isInit false. That flag lets
    // the next request run Init again, which brings attempts to 2.
    EXPECT_THROW(hub.GetDataModule<hubtest::FailingOnceModule>(), std::runtime_error);
    EXPECT_FALSE(hub.datas.at("hubtest::FailingOnceModule")->isInit);
    auto* module = hub.GetDataModule<hubtest::FailingOnceModule>();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->attempts, 2);
    EXPECT_TRUE(module->isInit);
}

TEST_F(DataHub, InstanceIsOneHubWhoseTableManagerReadsThePackedTables) {
    // The roots are reset before the first table read, so that the row comes from the packed
    // tables and not from a root set by another test.
    engine::ContentPaths::ResetRoots();
    DataManager& hub = DataManager::Instance();
    EXPECT_EQ(&hub, &DataManager::Instance());
    // This table is keyed by text, hence "1" in quotes, while Type is a number.
    const auto* hero = hub.localDataManager.GetRole_RoleDataModelInstance().GetElementById("1");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Type, 1);
}
