// What the product is, stated once: its name, store identifier, version and the portrait
// design resolution every view and scaler is laid out for. The framework's installation
// hands the first four to the engine; the saved-data version check uses the version.
#pragma once

#include <string_view>

struct ProductInfo {
    static constexpr std::string_view Name = "Volley Knight";
    static constexpr std::string_view Identifier = "com.vostrand.volleyknight";
    static constexpr std::string_view Version = "1.0.2";
    static constexpr int VersionCode = 10005;
    static constexpr int DesignWidth = 1080;   // pixels
    static constexpr int DesignHeight = 1920;  // pixels
};
