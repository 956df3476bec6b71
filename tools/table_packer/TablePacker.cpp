// CSV parsing, validation and big-endian encoding of configuration tables.
#include "TablePacker.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tablepacker {
namespace {

// A text field's length prefix is an int16 that counts its own two bytes.
constexpr size_t kMaxTextBytes = 32767 - 2;

// Turns one CSV table into the bytes the game reads. PackFile reads the schema and the CSV through
// ReadFile, ParseSchema yields the column list, ParseCsv yields records with their line numbers,
// and PackTable checks each record against the columns and encodes it. The cell parsers throw a
// PackError that says only what is wrong; PackTable catches it and adds file, line and column. The
// output is touched only after the whole table has been packed in memory.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PackError(fmt::format("cannot read {}", path.string()));
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ColumnType ParseType(std::string_view type, std::string_view table, std::string_view column) {
    if (type == "int32") return ColumnType::Int32;
    if (type == "float") return ColumnType::Float;
    if (type == "text") return ColumnType::Text;
    throw PackError(
        fmt::format("schema: {}.{} has the unknown type \"{}\" (int32, float or text)", table, column, type));
}

// Decodes each sequence and checks the resulting code point as well as the bit patterns. Example:
// E2 82 AC starts with code 2, becomes 0x82 and then 0x20AC, which is above the three-byte minimum
// of 0x800 and passes.
bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The top bits of the lead byte tell how many continuation bytes follow, and the mask
        // keeps its payload bits. A stray continuation byte such as 0x80 matches no branch and is
        // refused.
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        // The last continuation byte would sit at i + extra, so a sequence cut off by the end of
        // the text is refused before the loop reads past it.
        if (i + extra >= text.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // The smallest code that needs this many bytes. C0 80 decodes to 0, below 0x80, and is
        // refused as an overlong form; surrogates and codes above 0x10FFFF are refused as well.
        const uint32_t minimum = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// Appends the low `byteCount` bytes of `value`, highest first: 0x0102 with a count of 2 appends 01
// 02. Higher bytes are dropped silently, so callers check the range beforehand.
void PutBigEndian(std::vector<uint8_t>& out, uint32_t value, int byteCount) {
    for (int shift = (byteCount - 1) * 8; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

int32_t ParseInt32(const std::string& cell) {
    int32_t value = 0;
    const char* first = cell.data();
    const char* last = cell.data() + cell.size();
    // std::from_chars does not take a leading plus sign, so it is stepped over here.
    if (first != last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole cell must be used up: "12x" stops early, and "2147483648" reports a range error.
    // Leading spaces are refused too, since from_chars skips none.
    if (cell.empty() || error != std::errc() || end != last) {
        throw PackError(fmt::format("\"{}\" is not a whole number in the int32 range", cell));
    }
    return value;
}

float ParseFloat(const std::string& cell) {
    // strtof follows the "C" locale here: the packer never calls setlocale.
    char* end = nullptr;
    const float value = std::strtof(cell.c_str(), &end);
    // Rejects trailing text, and also "nan", "inf" and values such as 1e99 that overflow to
    // infinity, which strtof itself would accept.
    if (cell.empty() || end != cell.c_str() + cell.size() || !std::isfinite(value)) {
        throw PackError(fmt::format("\"{}\" is not a finite real number", cell));
    }
    return value;
}

}  // namespace

// Expects an object that maps each table name to a non-empty list of ["name", "type"] pairs. The
// order of the list matters: PackTable demands it in the header and writes the fields in it.
std::vector<Column> ParseSchema(std::string_view schemaJson, std::string_view table) {
    nlohmann::json schema;
    try {
        schema = nlohmann::json::parse(schemaJson);
    } catch (const nlohmann::json::exception& error) {
        // The library's exception is turned into a PackError, so callers have a single type to
        // catch for a bad schema.
        throw PackError(fmt::format("schema is not valid JSON: {}", error.what()));
    }
    const std::string key(table);
    if (!schema.is_object() || !schema.contains(key))
        throw PackError(fmt::format("schema has no table {}", table));
    const nlohmann::json& list = schema.at(key);
    if (!list.is_array() || list.empty())
        throw PackError(fmt::format("schema: {} needs a list of columns", table));
    std::vector<Column> columns;
    for (const nlohmann::json& entry : list) {
        if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string() || !entry[1].is_string()) {
            throw PackError(fmt::format("schema: {} columns are [\"name\", \"type\"] pairs", table));
        }
        const std::string name = entry[0].get<std::string>();
        columns.push_back({name, ParseType(entry[1].get<std::string>(), table, name)});
    }
    return columns;
}

// One pass over the bytes with a single state, inside or outside quotes. `line` counts every line
// break, while record.line stays at the line where the record began, so errors about a record with
// multi-line cells point to its start.
std::vector<CsvRecord> ParseCsv(std::string_view text, std::string_view fileName) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<CsvRecord> records;
    CsvRecord record;
    std::string cell;
    int line = 1;
    record.line = 1;
    bool quoted = false;
    // Remembers that the current cell had quotes even after they close. This lets an empty quoted
    // cell be told from an untouched one, and text or a second quote after the closing one be
    // refused.
    bool cellWasQuoted = false;
    bool recordHasContent = false;
    auto endCell = [&] {
        record.cells.push_back(std::move(cell));
        // A moved-from string has no promised content, so it is cleared before the next cell uses
        // it.
        cell.clear();
        cellWasQuoted = false;
    };
    auto endRecord = [&] {
        endCell();
        // An empty line arrives here as one empty cell without content and is dropped. A line
        // holding only "" is kept, because the quote marked the record as having content.
        if (recordHasContent || record.cells.size() > 1) records.push_back(std::move(record));
        record = CsvRecord{};
        recordHasContent = false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                // A doubled quote stands for one quote character, and the extra step skips its
                // second half. A single quote closes the cell.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    cell.push_back('"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == '\n') ++line;
                cell.push_back(c);
            }
            continue;
        }
        if (c == '"') {
            if (!cell.empty() || cellWasQuoted) {
                throw PackError(fmt::format("{}:{}: a quote may only open a cell", fileName, line));
            }
            quoted = true;
            cellWasQuoted = true;
            recordHasContent = true;
        } else if (c == ',') {
            endCell();
            // A comma proves the record is real even if all its cells are empty: "," gives two
            // empty cells.
            recordHasContent = true;
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // Only a carriage return directly before a line feed is skipped; outside quotes a lone
            // one is ordinary text.
            continue;
        } else if (c == '\n') {
            // The record must be closed before `line` moves on, and the new record gets its number
            // afterwards, since endRecord resets it to an empty one.
            endRecord();
            ++line;
            record.line = line;
        } else {
            if (cellWasQuoted) {
                throw PackError(fmt::format("{}:{}: text after a closing quote", fileName, line));
            }
            cell.push_back(c);
            recordHasContent = true;
        }
    }
    // Reports where the record began, because by now `line` has run on to the end of the file.
    if (quoted) throw PackError(fmt::format("{}:{}: a quoted cell is never closed", fileName, record.line));
    // Closes a last line that has no line break. If the text did end with one, this adds only an
    // empty record, which is dropped.
    endRecord();
    return records;
}

// Checks everything while encoding and throws at the first problem, so a returned vector is always
// a complete table. A file with a header and no rows is valid and gives just the four bytes of a
// zero count.
std::vector<uint8_t> PackTable(const std::vector<Column>& columns, const std::vector<CsvRecord>& records,
                               std::string_view fileName) {
    if (records.empty()) throw PackError(fmt::format("{}: no header row", fileName));
    const CsvRecord& header = records.front();
    bool headerMatches = header.cells.size() == columns.size();
    // The size comparison is also the loop's condition, so cells are compared only when both lists
    // are equally long. Names must match exactly, including case and spaces.
    for (size_t i = 0; headerMatches && i < columns.size(); ++i)
        headerMatches = header.cells[i] == columns[i].name;
    if (!headerMatches) {
        std::string expected;
        for (const Column& column : columns) expected += (expected.empty() ? "" : ",") + column.name;
        throw PackError(fmt::format("{}:{}: the header must list the schema's columns in order: {}", fileName,
                                    header.line, expected));
    }
    const size_t rowCount = records.size() - 1;
    if (rowCount > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        throw PackError(fmt::format("{}: too many rows", fileName));
    }
    std::vector<uint8_t> out;
    PutBigEndian(out, static_cast<uint32_t>(rowCount), 4);
    // Each row is built apart from `out`, because its length goes in front of it and is known only
    // once all fields are encoded.
    std::vector<uint8_t> row;
    for (size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        if (record.cells.size() != columns.size()) {
            throw PackError(fmt::format("{}:{}: {} cells where the header has {}", fileName, record.line,
                                        record.cells.size(), columns.size()));
        }
        row.clear();
        for (size_t c = 0; c < columns.size(); ++c) {
            const std::string& cell = record.cells[c];
            try {
                switch (columns[c].type) {
                    case ColumnType::Int32:
                        PutBigEndian(row, static_cast<uint32_t>(ParseInt32(cell)), 4);
                        break;
                    case ColumnType::Float:
                        // The bits of the float are carried over unchanged and then written
                        // highest byte first, like an integer.
                        PutBigEndian(row, std::bit_cast<uint32_t>(ParseFloat(cell)), 4);
                        break;
                    case ColumnType::Text:
                        if (cell.size() > kMaxTextBytes) {
                            throw PackError(fmt::format("a text holds at most {} bytes, this one {}",
                                                        kMaxTextBytes, cell.size()));
                        }
                        if (!IsValidUtf8(cell)) throw PackError("the text is not valid UTF-8");
                        // The prefix counts itself: "abc" is written as 00 05 61 62 63. The size
                        // check above keeps this within an int16.
                        PutBigEndian(row, static_cast<uint32_t>(cell.size() + 2), 2);
                        row.insert(row.end(), cell.begin(), cell.end());
                        break;
                }
            } catch (const PackError& error) {
                // The cell parsers know neither file nor position, so the place is added here,
                // where record and column are at hand.
                throw PackError(fmt::format("{}:{}: column {}: {}", fileName, record.line, columns[c].name,
                                            error.what()));
            }
        }
        // Two bytes more for the length field itself. A row of an int32 and the text "abc" takes 4
        // + 5 + 2 = 11 bytes, so it starts with 00 0B.
        const size_t length = row.size() + 2;
        // A row can be too long although each of its texts passed its own check: a lone text of
        // 32765 bytes makes a row of 32769, so the longest that fits alone is 32763.
        if (length > static_cast<size_t>(std::numeric_limits<int16_t>::max())) {
            throw PackError(fmt::format("{}:{}: the row takes {} bytes, more than a row length can say",
                                        fileName, record.line, length));
        }
        PutBigEndian(out, static_cast<uint32_t>(length), 2);
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

void PackFile(const std::filesystem::path& schema, const std::filesystem::path& csv,
              const std::filesystem::path& output) {
    // The file name picks the schema entry: items.csv is packed with the columns listed under
    // "items".
    const std::string table = csv.stem().string();
    const std::vector<Column> columns = ParseSchema(ReadFile(schema), table);
    const std::string fileName = csv.filename().string();
    const std::vector<uint8_t> bytes = PackTable(columns, ParseCsv(ReadFile(csv), fileName), fileName);

    std::filesystem::create_directories(output.parent_path());
    // The temporary file sits beside the output, in the same folder, so the final step is a rename
    // and not a copy.
    std::filesystem::path partial = output;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw PackError(fmt::format("cannot write {}", partial.string()));
    }
    // The block above has ended, so the stream is closed before the rename. An existing output is
    // replaced only now; a failure earlier leaves it as it was.
    std::filesystem::rename(partial, output);
}

}  // namespace tablepacker
