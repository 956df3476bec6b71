// MD5 through OpenSSL's one-shot digest.
#include "engine/crypto/Md5.h"

#include <stdexcept>

#include <openssl/evp.h>

#include "engine/crypto/detail/Hex.h"

namespace engine {

Md5::Digest Md5::Compute(ByteSpan data) {
    Digest digest{};
    unsigned int length = 0;
    // Fails only when the library cannot run at all (no memory, MD5 disabled by policy):
    // a name that silently came out as zeros would merge every entry into one.
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != kDigestSize) {
        throw std::runtime_error("MD5 digest unavailable");
    }
    return digest;
}

std::string Md5::Hex(ByteSpan data) {
    return detail::LowerHex(Compute(data));
}

}  // namespace engine
