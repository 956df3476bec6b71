// The language model, made on first use.
#include "framework/LocalModelProxy.h"

LocalModels::Model::Language_ComparisonTableModel&
LocalModelProxy::GetLanguage_ComparisonTableModelInstance() {
    // Later calls return the same model, so references from earlier calls stay valid while the
    // proxy lives and its pointer is not reset.
    if (!Language_ComparisonTableModelInstance) {
        Language_ComparisonTableModelInstance =
            std::make_unique<LocalModels::Model::Language_ComparisonTableModel>();
    }
    return *Language_ComparisonTableModelInstance;
}
