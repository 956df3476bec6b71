// AES-CBC with zero padding over OpenSSL: the padding is ours, OpenSSL runs unpadded.
#include "engine/crypto/Aes.h"

#include <openssl/evp.h>

#include "engine/core/Log.h"
#include "engine/crypto/detail/CipherRun.h"

namespace engine {
namespace {

using detail::CipherDirection;

// The cipher for the key size, or null after a log line naming only the sizes.
const EVP_CIPHER* CipherFor(ByteSpan key, ByteSpan iv, const char* what) {
    // EVP init calls take the key and IV as pointers without lengths, so both sizes must fit the
    // cipher before any run.
    if (iv.size() != Aes::kIvSize) {
        Log::Error("{}: the IV must be {} bytes, got {}", what, Aes::kIvSize, iv.size());
        return nullptr;
    }
    switch (key.size()) {
        case 16:
            return EVP_aes_128_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            Log::Error("{}: the key must be 16 or 32 bytes, got {}", what, key.size());
            return nullptr;
    }
}

}  // namespace

std::optional<ByteBuffer> Aes::EncryptCbc(ByteSpan key, ByteSpan iv, ByteSpan plaintext) {
    constexpr const char* kWhat = "AES-CBC encrypt";
    const EVP_CIPHER* cipher = CipherFor(key, iv, kWhat);
    if (!cipher) return std::nullopt;
    // Sizes are checked first, so a wrong key fails even for empty input, which otherwise needs no
    // cipher run.
    if (plaintext.empty()) return ByteBuffer{};
    ByteBuffer padded(plaintext.begin(), plaintext.end());
    // Rounds up to whole blocks, as unpadded CBC requires: 20 bytes give 35 / 16 * 16 = 32, while
    // 16 stay 16.
    padded.resize((padded.size() + kBlockSize - 1) / kBlockSize * kBlockSize, 0x00);
    return detail::RunCipher(cipher, CipherDirection::Encrypt, key, iv, false, padded, kWhat);
}

std::optional<ByteBuffer> Aes::DecryptCbc(ByteSpan key, ByteSpan iv, ByteSpan ciphertext) {
    constexpr const char* kWhat = "AES-CBC decrypt";
    const EVP_CIPHER* cipher = CipherFor(key, iv, kWhat);
    if (!cipher) return std::nullopt;
    // Zero passes this test, so an empty cipher text reaches the empty result below instead of the
    // warning.
    if (ciphertext.size() % kBlockSize != 0) {
        Log::Warning("{}: {} bytes is not a whole number of {}-byte blocks", kWhat, ciphertext.size(),
                     kBlockSize);
        return std::nullopt;
    }
    if (ciphertext.empty()) return ByteBuffer{};
    std::optional<ByteBuffer> plain =
        detail::RunCipher(cipher, CipherDirection::Decrypt, key, iv, false, ciphertext, kWhat);
    // A failed run stays an empty optional. A plaintext of 41 00 comes back as 41, and one made
    // only of zero bytes comes back empty.
    if (plain) {
        while (!plain->empty() && plain->back() == 0x00) plain->pop_back();
    }
    return plain;
}

}  // namespace engine
