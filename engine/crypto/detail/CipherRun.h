// One pass of an OpenSSL cipher over a whole buffer, shared by the AES and DES wrappers.
#pragma once

#include <optional>
#include <string_view>

#include <openssl/evp.h>

#include "engine/crypto/Bytes.h"

namespace engine::detail {

enum class CipherDirection { Encrypt, Decrypt };

// Runs `cipher` over `input`; with `padding` false the input must be a whole number of
// blocks. Logs under `what` (never keys, IVs or data) and gives an empty optional on failure.
[[nodiscard]] std::optional<ByteBuffer> RunCipher(const EVP_CIPHER* cipher, CipherDirection direction,
                                                  ByteSpan key, ByteSpan iv, bool padding, ByteSpan input,
                                                  std::string_view what);

}  // namespace engine::detail
