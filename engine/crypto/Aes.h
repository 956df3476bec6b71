// AES in CBC mode with zero padding, the cipher of the encrypted preferences.
// The key size chooses the variant: 16 bytes AES-128, 32 bytes AES-256.
// Zero padding carries no length: decryption cannot tell padding from trailing
// zero bytes of the plaintext, so it strips both (see DecryptCbc).
#pragma once

#include <optional>

#include "engine/crypto/Bytes.h"

namespace engine {

class Aes {
public:
    static constexpr size_t kBlockSize = 16;
    static constexpr size_t kIvSize = 16;

    // Extends the plaintext with 0x00 bytes to the next multiple of 16 (nothing when it
    // already is one, so an empty plaintext gives an empty cipher text), then encrypts.
    // Empty optional after a log line when the key is not 16 or 32 bytes or the IV not 16.
    [[nodiscard]] static std::optional<ByteBuffer> EncryptCbc(ByteSpan key, ByteSpan iv, ByteSpan plaintext);

    // Decrypts every block and removes every trailing 0x00 byte: the padding, and with it
    // any zero bytes the plaintext itself ended with. Empty optional after a log line for
    // a wrong key or IV size or a cipher text that is not a whole number of blocks.
    // A wrong key is not detected (CBC has no check): it gives other bytes.
    [[nodiscard]] static std::optional<ByteBuffer> DecryptCbc(ByteSpan key, ByteSpan iv, ByteSpan ciphertext);
};

}  // namespace engine
