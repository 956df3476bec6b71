// The feedback parameters' cipher: DES in ECB mode with PKCS#7 padding under an
// 8-character key, as Base64; and the URL escape of the result.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class EncryptUtil {
public:
    // Nothing when the key is not 8 bytes or the cipher fails; the caller must never send
    // the text in clear instead.
    static std::optional<std::string> DesEncrypt(std::string_view str, std::string_view sKey);
    // Nothing for a text that is not Base64 of whole DES blocks under this key.
    static std::optional<std::string> DesDecrypt(std::string_view pToDecrypt, std::string_view sKey);
    static std::string UrlEncode(std::string_view str);
};
