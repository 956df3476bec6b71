// The device-parameter text the feedback form carries as "common_code": name and value
// pairs in a fixed order, DES-encrypted, Base64 and URL-escaped. The device facts come
// from the operating system's name and version only; nothing names the machine.
#pragma once

#include <optional>
#include <span>
#include <string>

class FeedbackParamUtil {
public:
    enum class ParamKey {
        client_id = 0,
        product_id = 1,
        channel_id = 2,
        version_code = 3,
        version_name = 4,
        mode = 5,
        manufacturer = 6,
        sdk = 7,
        os = 8,
        network = 9,
        country_code = 10,
        locale = 11,
        pkg = 12,
        width = 13,
        height = 14,
        densityDpi = 15,
        network_int = 16
    };

    static FeedbackParamUtil& Instance();

    // The sealed text for product `pid`; empty, after an error line, when it cannot be
    // encrypted (the parameters never travel in clear).
    std::string GetCommonCode(int pid);
    // The pairs of kinds 0 to 15, the first without its "&".
    std::string getCommonParams(int uiVersion);
    std::string getSpecifiedParam(bool needEncode, int uiVersion, std::span<const ParamKey> keys);
    // With `isNoOtherParam` a leading "&" goes; without it a missing one is added.
    static std::string handleFirstParamLazy(std::string param, bool isNoOtherParam);
    // DES, then the URL escape; nothing when the cipher fails.
    std::optional<std::string> Encode(const std::string& json);
    // "language_country" of the process locale, lower case; empty when it has none.
    static std::string getLocale();
    static std::string GetManufactyrer();
    static std::string GetModel();
    // The system's name and release, such as "Linux 6.1.0".
    static std::string GetOsDescription();
};
