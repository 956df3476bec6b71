// Random (version 4) GUIDs from the operating system's secure random bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace engine {

class Guid {
public:
    static constexpr size_t kSize = 16;
    using Bytes = std::array<uint8_t, kSize>;

    // The nil GUID (all zeros).
    Guid() = default;
    explicit Guid(const Bytes& bytes) : m_bytes(bytes) {}

    // 122 random bits; the version nibble (high half of byte 6) is 4 and the variant
    // bits (top of byte 8) are 10, as RFC 4122 lays them out.
    [[nodiscard]] static Guid NewRandom();

    // The 16 bytes in the order of the text form (RFC 4122 order), byte 0 first.
    [[nodiscard]] const Bytes& GetBytes() const { return m_bytes; }
    // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower-case hex.
    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] bool IsNil() const;

    friend bool operator==(const Guid&, const Guid&) = default;

private:
    Bytes m_bytes{};
};

}  // namespace engine
