/*
 * Passes typed reads on to the SDK's cloud attributes, copying each key into a std::string first.
 */
#include "promo/util/CloudHelper.h"

#include "services/sdk/VostrandSDK.h"

namespace Orbivo {

std::optional<std::string> CloudHelper::GetString(std::string_view key, const std::string& defaultValue) {
    return VostrandSDK::GetCloudAttributeValue(std::string(key), defaultValue);
}

int32_t CloudHelper::GetInt(std::string_view key, int32_t defaultValue) {
    return VostrandSDK::GetCloudAttributeValue<int32_t>(std::string(key), defaultValue);
}

bool CloudHelper::GetBool(std::string_view key, bool defaultValue) {
    // The default travels as 1 or 0, so it passes the same comparison.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

}  // namespace Orbivo
