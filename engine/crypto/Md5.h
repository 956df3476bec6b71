// MD5 digests: names of encrypted preference entries and of downloaded files.
// Not a security measure (MD5 is broken for that); only a stable, well-known name.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine {

class Md5 {
public:
    static constexpr size_t kDigestSize = 16;
    using Digest = std::array<uint8_t, kDigestSize>;

    [[nodiscard]] static Digest Compute(ByteSpan data);
    // 32 lower-case hexadecimal digits, two per byte in byte order.
    [[nodiscard]] static std::string Hex(ByteSpan data);
    // Of the text's UTF-8 bytes.
    [[nodiscard]] static std::string Hex(std::string_view text) { return Hex(AsBytes(text)); }
};

}  // namespace engine
