// Lower-case hexadecimal text of bytes, shared by the digest and the GUID texts.
#pragma once

#include <string>

#include "engine/crypto/Bytes.h"

namespace engine::detail {

[[nodiscard]] std::string LowerHex(ByteSpan bytes);

}  // namespace engine::detail
