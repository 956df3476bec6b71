// Scratch content folders and the fixture byte writer.
#include "TableFixture.h"

#include <bit>
#include <fstream>
#include <iterator>
#include <random>

namespace tabletest {

// The folder tree is created before the roots are set, so the content paths point at a place that
// exists. ZData must be made here because WriteTable opens its file with an ofstream, which does
// not create missing folders.
ScratchContent::ScratchContent() {
    std::random_device seed;
    // Two random draws in the name keep test processes that run side by side out of each other's
    // folders.
    m_root = std::filesystem::temp_directory_path() /
             ("vk_tables_" + std::to_string(seed()) + "_" + std::to_string(seed()));
    std::filesystem::create_directories(m_root / "PackFolder" / "ZData");
    engine::ContentPaths::SetRoots({m_root});
}

// The roots are reset before the folder goes, so the content paths do not name a deleted folder.
// The error_code overload is used because a destructor must not throw; a failed delete just leaves
// the folder behind.
ScratchContent::~ScratchContent() {
    engine::ContentPaths::ResetRoots();
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

void ScratchContent::WriteTable(std::string_view table, const std::vector<uint8_t>& bytes) const {
    // Truncation lets a test write the same table twice: the second call replaces the first file
    // instead of leaving its tail.
    std::ofstream out(m_root / "PackFolder" / "ZData" / std::string(table),
                      std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void ScratchContent::RemoveTable(std::string_view table) const {
    std::filesystem::remove(m_root / "PackFolder" / "ZData" / std::string(table));
}

CsvTable ReadAuthoredCsv(std::string_view name) {
    std::ifstream in(std::filesystem::path(GAME_SOURCE_CONTENT_DIR) / "tables" / (std::string(name) + ".csv"),
                     std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string cell;
    bool quoted = false;
    // Tells a blank line from a row of empty cells. The line "," sets it and gives two empty
    // cells, while a bare line break leaves it false and the record is dropped.
    bool any = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one, so "a""b" reads as a"b. The extra step
            // of i keeps the second quote from closing the cell.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = any = true;
        } else if (c == ',') {
            record.push_back(cell);
            cell.clear();
            any = true;
        } else if (c == '\n' || c == '\r') {
            // CRLF counts as one line break; a lone CR or LF also ends the record.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            record.push_back(cell);
            if (any || !cell.empty()) records.push_back(record);
            record.clear();
            cell.clear();
            any = false;
        } else {
            cell += c;
            any = true;
        }
    }
    // The last row may lack a line break, in which case it is still pending here.
    if (any || !cell.empty()) {
        record.push_back(cell);
        records.push_back(record);
    }
    CsvTable table;
    // Without a first record there is no header, and begin() + 1 below would step past the end.
    if (records.empty()) return table;
    table.header = records.front();
    table.rows.assign(records.begin() + 1, records.end());
    return table;
}

Bytes& Bytes::Raw(std::initializer_list<int> bytes) {
    for (int b : bytes) m_data.push_back(static_cast<uint8_t>(b));
    return *this;
}

Bytes& Bytes::Int16(int16_t value) {
    const auto bits = static_cast<uint16_t>(value);
    return Raw({bits >> 8, bits & 0xFF});
}

Bytes& Bytes::Int32(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    // The highest byte goes first. The shift is signed so that the loop can end by going below
    // zero.
    for (int shift = 24; shift >= 0; shift -= 8) m_data.push_back(static_cast<uint8_t>(bits >> shift));
    return *this;
}

Bytes& Bytes::Int64(int64_t value) {
    const auto bits = static_cast<uint64_t>(value);
    for (int shift = 56; shift >= 0; shift -= 8) m_data.push_back(static_cast<uint8_t>(bits >> shift));
    return *this;
}

Bytes& Bytes::Float(float value) {
    // The bit pattern is kept rather than the value converted: 1.0f becomes 3F 80 00 00.
    return Int32(std::bit_cast<int32_t>(value));
}

Bytes& Bytes::Double(double value) {
    return Int64(std::bit_cast<int64_t>(value));
}

Bytes& Bytes::Text(std::string_view utf8) {
    // The length counts its own two bytes, so "abc" is stored as 00 05 61 62 63. A text can have
    // at most 32765 bytes for the sum to fit an int16.
    Int16(static_cast<int16_t>(utf8.size() + 2));
    for (char c : utf8) m_data.push_back(static_cast<uint8_t>(c));
    return *this;
}

}  // namespace tabletest
