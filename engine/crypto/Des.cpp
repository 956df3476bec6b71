// DES-ECB over OpenSSL 3, where single DES lives in the legacy provider. The provider is
// loaded into a private library context so the rest of the process keeps the defaults.
#include "engine/crypto/Des.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include "engine/core/Log.h"
#include "engine/crypto/detail/CipherRun.h"

namespace engine {
namespace {

using detail::CipherDirection;

// Made on first use (thread-safe static initialisation); freed at exit before OpenSSL's
// own clean-up, which was registered earlier.
class LegacyCiphers {
public:
    LegacyCiphers() {
        m_context = OSSL_LIB_CTX_new();
        if (m_context) m_provider = OSSL_PROVIDER_load(m_context, "legacy");
        if (m_provider) m_desEcb = EVP_CIPHER_fetch(m_context, "DES-ECB", nullptr);
    }
    ~LegacyCiphers() {
        EVP_CIPHER_free(m_desEcb);
        if (m_provider) OSSL_PROVIDER_unload(m_provider);
        OSSL_LIB_CTX_free(m_context);
    }
    LegacyCiphers(const LegacyCiphers&) = delete;
    LegacyCiphers& operator=(const LegacyCiphers&) = delete;

    [[nodiscard]] const EVP_CIPHER* DesEcb() const { return m_desEcb; }

private:
    OSSL_LIB_CTX* m_context = nullptr;
    OSSL_PROVIDER* m_provider = nullptr;
    EVP_CIPHER* m_desEcb = nullptr;
};

const EVP_CIPHER* DesEcbFor(ByteSpan key, const char* what) {
    if (key.size() != Des::kKeySize) {
        Log::Error("{}: the key must be {} bytes, got {}", what, Des::kKeySize, key.size());
        return nullptr;
    }
    static const LegacyCiphers ciphers;
    if (!ciphers.DesEcb()) {
        Log::Error("{}: DES is unavailable (the OpenSSL legacy provider did not load)", what);
    }
    return ciphers.DesEcb();
}

}  // namespace

std::optional<ByteBuffer> Des::EncryptEcb(ByteSpan key, ByteSpan plaintext) {
    constexpr const char* kWhat = "DES-ECB encrypt";
    const EVP_CIPHER* cipher = DesEcbFor(key, kWhat);
    if (!cipher) return std::nullopt;
    return detail::RunCipher(cipher, CipherDirection::Encrypt, key, {}, true, plaintext, kWhat);
}

std::optional<ByteBuffer> Des::DecryptEcb(ByteSpan key, ByteSpan ciphertext) {
    constexpr const char* kWhat = "DES-ECB decrypt";
    const EVP_CIPHER* cipher = DesEcbFor(key, kWhat);
    if (!cipher) return std::nullopt;
    if (ciphertext.empty() || ciphertext.size() % kBlockSize != 0) {
        Log::Warning("{}: {} bytes is not a whole, non-empty number of {}-byte blocks", kWhat,
                     ciphertext.size(), kBlockSize);
        return std::nullopt;
    }
    return detail::RunCipher(cipher, CipherDirection::Decrypt, key, {}, true, ciphertext, kWhat);
}

}  // namespace engine
