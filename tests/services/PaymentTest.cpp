// The purchase client over the store-less purchasing module.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "services/PaymentManager.h"

using namespace platform::purchasing;

namespace {

// One object plays both store roles, so a single instance can fill both handles of the manager.
// Tests fill `products` and read `started` to see which purchases got through.
class FakeStore final : public StoreController, public StoreExtensions {
public:
    std::vector<Product> products;
    std::vector<std::string> started;
    // Returns null for an unknown id. The pointer leads into `products`, so it is no longer valid
    // once a test assigns a new list.
    const Product* FindProduct(std::string_view id) const override {
        for (const Product& product : products) {
            if (product.id == id) return &product;
        }
        return nullptr;
    }
    void InitiatePurchase(const Product& product) override { started.push_back(product.id); }
};

// The client is a process-wide singleton: each test starts from its untouched state.
void ResetManager() {
    PaymentManager& manager = PaymentManager::Instance();
    // The handles may point to the store of a fixture that is about to go. They are cleared in
    // TearDown as well as in SetUp, because the singleton outlives each test while m_store does
    // not.
    manager.controller = nullptr;
    manager.storeExtensionProvider = nullptr;
    manager.paymentModels.reset();
    manager.payInProgress = false;
    manager.lastTransactionId.clear();
}

class PaymentTest : public ::testing::Test {
protected:
    void SetUp() override { ResetManager(); }
    void TearDown() override { ResetManager(); }

    // Sets both handles directly instead of going through OnInitialized, which does not keep the
    // ones it is given.
    void Connect() {
        PaymentManager::Instance().controller = &m_store;
        PaymentManager::Instance().storeExtensionProvider = &m_store;
    }

    FakeStore m_store;
    engine::LogCapture m_log;
};

}  // namespace

TEST_F(PaymentTest, EveryPurchaseStopsAtTheFirstStepWithoutAStore) {
    PaymentManager& manager = PaymentManager::Instance();
    // Initialising without a store leaves the manager uninitialised. Pay then logs an error and
    // must leave payInProgress false, or a later purchase would be turned away as already running.
    manager.InitializePurchasing();
    EXPECT_FALSE(manager.IsInitalized());
    manager.Pay("gold");
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, "支付失败，原因：未初始化"));
    EXPECT_FALSE(manager.payInProgress);
    manager.controller = &m_store;
    EXPECT_FALSE(manager.IsInitalized()) << "both handles are needed";
}

TEST_F(PaymentTest, APurchaseNeedsAnAvailableProductAndOneAtATime) {
    Connect();
    // The second field is availability. An id that is not found and a product that is not
    // available end the same way, each with one log line, which makes the two records counted
    // below.
    m_store.products = {{"gold", true, "secret-receipt", "tx-1"}, {"gone", false, "", ""}};
    PaymentManager& manager = PaymentManager::Instance();
    manager.Pay("missing");
    manager.Pay("gone");
    EXPECT_EQ(m_log.Records().size(), 2u);
    EXPECT_TRUE(m_log.Contains("商品未找到或商品已不可使用"));
    manager.Pay("gold");
    EXPECT_TRUE(manager.payInProgress);
    // The first purchase has not been answered yet, so this one is refused before it reaches the
    // store: `started` holds a single entry.
    manager.Pay("gold");
    EXPECT_TRUE(m_log.Contains("正在支付过程中，请等待"));
    EXPECT_EQ(m_store.started, std::vector<std::string>{"gold"});
}

TEST_F(PaymentTest, AProcessedPurchaseKeepsItsTransactionAndNeverLogsTheReceipt) {
    Connect();
    PaymentManager& manager = PaymentManager::Instance();
    // Stands for a purchase under way, so that the check below proves ProcessPurchase itself
    // clears the flag.
    manager.payInProgress = true;
    const Product bought{"gold", true, "secret-receipt", "tx-9"};
    EXPECT_EQ(manager.ProcessPurchase(bought), ProcessingResult::Complete);
    EXPECT_EQ(manager.lastTransactionId, "tx-9");
    EXPECT_FALSE(manager.payInProgress);
    EXPECT_TRUE(m_log.Contains("Purchase OK: gold"));
    // The receipt must stay out of the log. Anyone extending the success line should log the
    // product id and nothing from the receipt.
    EXPECT_FALSE(m_log.Contains("secret-receipt"));
}

TEST_F(PaymentTest, AFailedPurchaseClearsTheInProgressFlag) {
    Connect();
    m_store.products = {{"gold", true, "", "tx"}};
    PaymentManager& manager = PaymentManager::Instance();
    manager.Pay("gold");
    // The failure callback has to release the flag; otherwise the second Pay would be refused and
    // `started` would stay at 1.
    manager.OnPurchaseFailed(m_store.products[0], PurchaseFailure::UserCancelled);
    EXPECT_FALSE(manager.payInProgress);
    manager.Pay("gold");
    EXPECT_EQ(m_store.started.size(), 2u);
}

TEST_F(PaymentTest, ModuleCallbacksLogTheirReasons) {
    struct Case {
        InitializationFailure reason;
        const char* line;
    };
    const Case cases[] = {{InitializationFailure::PurchasingUnavailable, "Billing disabled!"},
                          {InitializationFailure::NoProductsAvailable, "No products available for purchase!"},
                          {InitializationFailure::AppNotKnown,
                           "Is your App correctly uploaded on the relevant publisher console?"}};
    PaymentManager& manager = PaymentManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Without this a line from an earlier reason could satisfy the check for a later one.
        m_log.Clear();
        manager.OnInitializeFailed(c.reason);
        EXPECT_TRUE(m_log.Contains("Billing failed to initialize!"));
        EXPECT_TRUE(m_log.Contains(c.line));
    }
    // A separate store, so that IsInitalized staying false cannot be confused with the fixture's
    // own. It lives in this test's scope, and the manager holds no pointer to it afterwards.
    FakeStore store;
    manager.OnInitialized(store, store);
    EXPECT_FALSE(manager.IsInitalized()) << "the handles are not kept";
    manager.OnTransactionsRestored(true);
    EXPECT_TRUE(m_log.Contains("Transactions restored."));
    manager.OnPurchaseDeferred({"gold", true, "", ""});
    EXPECT_TRUE(m_log.Contains("Purchase deferred: gold"));
    // SetProducts creates the list when there is none and leaves an existing one alone: the entry
    // added in between survives the second call.
    manager.SetProducts();
    ASSERT_NE(manager.paymentModels, nullptr);
    manager.paymentModels->push_back({"gold", 0});
    manager.SetProducts();
    EXPECT_EQ(manager.paymentModels->size(), 1u);
}
