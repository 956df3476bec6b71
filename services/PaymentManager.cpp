/*
 * Starts store purchases one at a time and takes in the store module's answers to them. Pay is the
 * way in: it checks readiness, then the payInProgress flag, then the product, and only then calls
 * the controller. The answer comes back through the StoreListener callbacks, where ProcessPurchase
 * or OnPurchaseFailed lowers the flag so that Pay can be used again.
 */
#include "services/PaymentManager.h"

#include "engine/core/Log.h"

using namespace platform::purchasing;

PaymentManager& PaymentManager::Instance() {
    static PaymentManager instance;
    return instance;
}

// Creates an empty list once; a later call keeps the list and whatever it holds.
void PaymentManager::SetProducts() {
    if (!paymentModels) paymentModels = std::make_unique<std::vector<PaymentModel>>();
}

bool PaymentManager::IsInitalized() const {
    // One pointer alone does not count as ready, although Pay itself uses only the controller.
    return controller != nullptr && storeExtensionProvider != nullptr;
}

void PaymentManager::Pay(const std::string& id) {
    if (!IsInitalized()) {
        engine::Log::Error("支付失败，原因：未初始化");
        return;
    }
    if (payInProgress) {
        engine::Log::Info("正在支付过程中，请等待");
        return;
    }
    const Product* product = controller->FindProduct(id);
    if (product == nullptr || !product->availableToPurchase) {
        engine::Log::Info("商品未找到或商品已不可使用");
        return;
    }
    // Raised before the call, because an answer arriving inside InitiatePurchase lowers the flag,
    // and raising it afterwards would leave Pay blocked.
    payInProgress = true;
    controller->InitiatePurchase(*product);
}

void PaymentManager::OnInitialized(StoreController& storeController, StoreExtensions& extensions) {
    (void)storeController, (void)extensions;
}

void PaymentManager::OnInitializeFailed(InitializationFailure reason) {
    engine::Log::Info("Billing failed to initialize!");
    switch (reason) {
        case InitializationFailure::PurchasingUnavailable:
            engine::Log::Info("Billing disabled!");
            break;
        case InitializationFailure::NoProductsAvailable:
            engine::Log::Info("No products available for purchase!");
            break;
        case InitializationFailure::AppNotKnown:
            engine::Log::Info("Is your App correctly uploaded on the relevant publisher console?");
            break;
    }
}

ProcessingResult PaymentManager::ProcessPurchase(const Product& product) {
    // The receipt proves the purchase to whoever holds it: it stays out of the log.
    engine::Log::Info("Purchase OK: {} (transaction {})", product.id, product.transactionId);
    // Holds just the latest successful transaction; a failed purchase leaves the earlier id in
    // place.
    lastTransactionId = product.transactionId;
    payInProgress = false;
    return ProcessingResult::Complete;
}

void PaymentManager::OnPurchaseFailed(const Product& product, PurchaseFailure reason) {
    // A failed purchase must not block the next one.
    engine::Log::Info("Purchase failed: {} (reason {})", product.id, static_cast<int>(reason));
    payInProgress = false;
}

void PaymentManager::OnTransactionsRestored(bool success) {
    engine::Log::Info("Transactions restored.{}", success ? "True" : "False");
}

void PaymentManager::OnPurchaseDeferred(const Product& product) {
    // payInProgress is left as it was: a deferred purchase has no outcome yet, so Pay goes on
    // refusing until a success or a failure is reported.
    engine::Log::Info("Purchase deferred: {}", product.id);
}
