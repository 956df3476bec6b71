// Packing of one configuration table: a CSV whose header names the columns, checked
// against the column list and types of the schema, encoded as the game reads it:
// big-endian int32 row count, then per row an int16 row length (the row's byte count,
// length field included) followed by its fields; int32 and float as four big-endian
// bytes, texts as an int16 length counting its own two bytes followed by UTF-8.
// Every failure is a PackError naming the file, line and column.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tablepacker {

class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class ColumnType { Int32, Float, Text };

struct Column {
    std::string name;
    ColumnType type = ColumnType::Text;
};

// The columns of `table` in the schema document (JSON text), in file order.
std::vector<Column> ParseSchema(std::string_view schemaJson, std::string_view table);

// RFC 4180 records: "," between cells, cells in double quotes may hold ",", line breaks
// and "" for a quote; CRLF or LF line ends; a leading UTF-8 byte-order mark is skipped;
// empty lines are skipped. Each record keeps the line it started on.
struct CsvRecord {
    int line = 0;
    std::vector<std::string> cells;
};
std::vector<CsvRecord> ParseCsv(std::string_view text, std::string_view fileName);

// The packed bytes of a table; `fileName` only names the source in errors.
std::vector<uint8_t> PackTable(const std::vector<Column>& columns, const std::vector<CsvRecord>& records,
                               std::string_view fileName);

// Reads the schema and the CSV, packs the table named after the CSV's file stem and
// writes it to `output` (through a temporary file, so a failure leaves no half file).
void PackFile(const std::filesystem::path& schema, const std::filesystem::path& csv,
              const std::filesystem::path& output);

}  // namespace tablepacker
