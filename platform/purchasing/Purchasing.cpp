/*
 * Answers every initialisation with an immediate failure, before Initialize returns to its caller.
 */
#include "platform/purchasing/Purchasing.h"

namespace platform::purchasing {

void DesktopPurchasing::Initialize(StoreListener& listener) {
    listener.OnInitializeFailed(InitializationFailure::PurchasingUnavailable);
}

}  // namespace platform::purchasing
