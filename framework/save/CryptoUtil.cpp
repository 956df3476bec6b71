// The key text is used as its UTF-8 bytes (32 characters, so AES-256); the IV text is
// Base64 of 16 bytes. Both come from the build (GAME_PREFS_AES_KEY, GAME_PREFS_AES_IV).
#include "framework/save/CryptoUtil.h"

#include "engine/core/Log.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Bytes.h"
#include "engine/crypto/Utf8.h"

using namespace engine;

namespace {

constexpr std::string_view kKeyText = GAME_PREFS_AES_KEY;
constexpr std::string_view kIvText = GAME_PREFS_AES_IV;

// The IV bytes, decoded once; empty when the build's IV text is not Base64.
const ByteBuffer& IvBytes() {
    static const ByteBuffer iv = [] {
        std::optional<ByteBuffer> decoded = Base64::Decode(kIvText);
        if (!decoded) {
            Log::Error("[CryptoPrefs] the build's preference IV setting is not Base64");
            return ByteBuffer{};
        }
        return *decoded;
    }();
    return iv;
}

}  // namespace

std::optional<std::string> CryptoUtil::Encrypt(std::string_view text) {
    std::optional<ByteBuffer> cipher = Aes::EncryptCbc(AsBytes(kKeyText), IvBytes(), AsBytes(text));
    if (!cipher) return std::nullopt;
    return Base64::Encode(*cipher);
}

std::optional<std::string> CryptoUtil::Decrypt(std::string_view text) {
    std::optional<ByteBuffer> cipher = Base64::Decode(text);
    if (!cipher) return std::nullopt;
    if (cipher->size() % Aes::kBlockSize != 0) return std::nullopt;
    std::optional<ByteBuffer> plain = Aes::DecryptCbc(AsBytes(kKeyText), IvBytes(), *cipher);
    if (!plain) return std::nullopt;
    // Aes has stripped the trailing zero bytes, which are exactly the trailing U+0000
    // characters: a zero byte is never part of a longer UTF-8 sequence.
    return Utf8::Decode(*plain);
}
