// A text asset: a file under the content folders taken as it is (the binary tables,
// plain texts), with the file name as its name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TextAsset {
public:
    TextAsset(std::string name, std::vector<uint8_t> bytes)
        : m_name(std::move(name)), m_bytes(std::move(bytes)) {}

    // The file at the resource path; null after a log line when there is none.
    [[nodiscard]] static std::shared_ptr<const TextAsset> Load(std::string_view path);

    [[nodiscard]] const std::string& GetName() const { return m_name; }
    [[nodiscard]] const std::vector<uint8_t>& GetBytes() const { return m_bytes; }
    // The bytes as text, unchanged.
    [[nodiscard]] std::string_view GetText() const {
        return {reinterpret_cast<const char*>(m_bytes.data()), m_bytes.size()};
    }

private:
    std::string m_name;
    std::vector<uint8_t> m_bytes;
};
