// Helpers of the table tests: a scratch content folder that the resource paths point at
// while a test runs, and a writer of big-endian bytes so that fixtures can be spelt out
// column by column.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ContentPaths.h"

namespace tabletest {

// Makes an empty folder, points the content roots at it alone, and undoes both at the end.
class ScratchContent {
public:
    ScratchContent();
    ~ScratchContent();
    ScratchContent(const ScratchContent&) = delete;
    ScratchContent& operator=(const ScratchContent&) = delete;

    // Writes "PackFolder/ZData/<table>".
    void WriteTable(std::string_view table, const std::vector<uint8_t>& bytes) const;
    void RemoveTable(std::string_view table) const;

private:
    std::filesystem::path m_root;
};

// The authored CSV of a table: the header and the data rows, cells unquoted.
struct CsvTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};
// Reads content/tables/<name>.csv of the source tree; empty (no header) when missing.
CsvTable ReadAuthoredCsv(std::string_view name);

// Appends fields the way a table file stores them: big-endian numbers, texts as an int16
// length that counts itself followed by the bytes.
class Bytes {
public:
    Bytes& Raw(std::initializer_list<int> bytes);
    Bytes& Int16(int16_t value);
    Bytes& Int32(int32_t value);
    Bytes& Int64(int64_t value);
    Bytes& Float(float value);
    Bytes& Double(double value);
    Bytes& Text(std::string_view utf8);
    [[nodiscard]] const std::vector<uint8_t>& Data() const { return m_data; }
    [[nodiscard]] size_t Size() const { return m_data.size(); }

private:
    std::vector<uint8_t> m_data;
};

}  // namespace tabletest
