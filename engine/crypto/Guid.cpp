// Version 4 GUIDs. Secure bytes, never the game's random source: a scripted or seeded
// test source must not make ids collide across runs.
#include "engine/crypto/Guid.h"

#include <algorithm>
#include <span>

#include "engine/core/Random.h"
#include "engine/crypto/detail/Hex.h"

namespace engine {

Guid Guid::NewRandom() {
    Bytes bytes{};
    Random::FillSecureBytes(bytes);
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Guid(bytes);
}

std::string Guid::ToString() const {
    const ByteSpan all(m_bytes);
    return detail::LowerHex(all.subspan(0, 4)) + '-' + detail::LowerHex(all.subspan(4, 2)) + '-' +
           detail::LowerHex(all.subspan(6, 2)) + '-' + detail::LowerHex(all.subspan(8, 2)) + '-' +
           detail::LowerHex(all.subspan(10, 6));
}

bool Guid::IsNil() const {
    return std::all_of(m_bytes.begin(), m_bytes.end(), [](uint8_t b) { return b == 0; });
}

}  // namespace engine
