// The in-app purchasing module: a client hands it a listener; once the store answers,
// the listener gets a store controller (products, starting a purchase) and the store's
// extensions, and later hears of processed, failed, deferred and restored purchases.
// The desktop has no store: initialising fails at once as "purchasing unavailable".
#pragma once

#include <string>
#include <string_view>

namespace platform::purchasing {

enum class InitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    Unknown
};
enum class ProcessingResult { Complete, Pending };

struct Product {
    std::string id;
    bool availableToPurchase = false;
    std::string receipt;  // the store's proof of purchase: never logged
    std::string transactionId;
};

class StoreController {
public:
    virtual ~StoreController() = default;
    // Null when the store lists no such product.
    [[nodiscard]] virtual const Product* FindProduct(std::string_view id) const = 0;
    virtual void InitiatePurchase(const Product& product) = 0;
};

class StoreExtensions {
public:
    virtual ~StoreExtensions() = default;
};

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailure reason) = 0;
    virtual ProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailure reason) = 0;
    virtual void OnTransactionsRestored(bool success) = 0;
    virtual void OnPurchaseDeferred(const Product& product) = 0;
};

class DesktopPurchasing {
public:
    // There is no store behind the desktop: the listener hears OnInitializeFailed at once.
    static void Initialize(StoreListener& listener);
};

}  // namespace platform::purchasing
