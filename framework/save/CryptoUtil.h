// The cipher of the encrypted preferences: AES-256 in CBC mode with zero padding, the
// cipher text stored as standard Base64. Key and IV are build settings (see
// framework/CMakeLists.txt); preferences written by one build are readable only by a build
// with the same two values. Neither value, nor any plaintext, is ever logged.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class CryptoUtil {
public:
    // Base64 of the encrypted UTF-8 bytes; empty for an empty text. Empty optional after
    // a log line when the build's key or IV is unusable.
    [[nodiscard]] static std::optional<std::string> Encrypt(std::string_view text);
    // The decrypted text with every trailing U+0000 removed (the padding, and with it any
    // the text itself ended with). Empty optional for a text that is not Base64 or not a
    // whole number of blocks: such a value was never written by Encrypt.
    [[nodiscard]] static std::optional<std::string> Decrypt(std::string_view text);
};
