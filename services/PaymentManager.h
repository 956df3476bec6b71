// The client of the in-app purchasing module. Nothing in the game calls it: it defines no
// products, its initialisation does nothing and it never keeps a store controller, so
// every purchase stops at its first step. A receipt is never written to the log.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/purchasing/Purchasing.h"

struct PaymentModel {
    std::string Id;
    int ProductType = 0;
};

class PaymentManager : public platform::purchasing::StoreListener {
public:
    static PaymentManager& Instance();

    // Never set by the module's answers (the initialised callback keeps nothing).
    platform::purchasing::StoreController* controller = nullptr;
    platform::purchasing::StoreExtensions* storeExtensionProvider = nullptr;
    std::unique_ptr<std::vector<PaymentModel>> paymentModels;
    bool payInProgress = false;
    std::string lastTransactionId;

    void InitializePurchasing() {}
    void RestorePay() {}
    void SetProducts();
    [[nodiscard]] bool IsInitalized() const;
    void Pay(const std::string& id);

    void OnInitialized(platform::purchasing::StoreController& storeController,
                       platform::purchasing::StoreExtensions& extensions) override;
    void OnInitializeFailed(platform::purchasing::InitializationFailure reason) override;
    platform::purchasing::ProcessingResult ProcessPurchase(
        const platform::purchasing::Product& product) override;
    void OnPurchaseFailed(const platform::purchasing::Product& product,
                          platform::purchasing::PurchaseFailure reason) override;
    void OnTransactionsRestored(bool success) override;
    void OnPurchaseDeferred(const platform::purchasing::Product& product) override;
};
