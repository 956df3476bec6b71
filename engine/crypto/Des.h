// Single DES in ECB mode with PKCS#7 padding, the cipher of the feedback parameters.
// DES is broken; it is kept only because the support service reads this form.
#pragma once

#include <optional>

#include "engine/crypto/Bytes.h"

namespace engine {

class Des {
public:
    static constexpr size_t kKeySize = 8;
    static constexpr size_t kBlockSize = 8;

    // Always adds PKCS#7 padding (a whole block of 8 when the input is a multiple of 8).
    // Empty optional after a log line when the key is not 8 bytes or DES is unavailable.
    [[nodiscard]] static std::optional<ByteBuffer> EncryptEcb(ByteSpan key, ByteSpan plaintext);

    // Empty optional after a log line for a wrong key size, a cipher text that is not a
    // whole number of blocks, or padding that does not check out (usually a wrong key).
    [[nodiscard]] static std::optional<ByteBuffer> DecryptEcb(ByteSpan key, ByteSpan ciphertext);
};

}  // namespace engine
