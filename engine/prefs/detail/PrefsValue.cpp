/*
 * Turns preference values into statement parameters and back, and hashes a key with its value into
 * the number kept beside the row. A PrefsValueView carries the value both ways: reading fills it
 * from a column, while hashing and binding switch on its type and use just the member that type
 * names. Texts are borrowed throughout, so the bytes must outlive the statement's use of them.
 */
#include "engine/prefs/detail/PrefsValue.h"

#include <bit>
#include <cstring>

#include <sqlite3.h>

namespace engine::detail {
namespace {

// FNV-1a, 64 bits: cheap next to the disk sync every commit pays, and any change of a
// byte or of a length changes it.
class Fnv1a {
public:
    void Add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            m_hash ^= bytes[i];
            m_hash *= 0x100000001b3ull;
        }
    }
    void AddNumber(uint64_t value) {
        unsigned char bytes[8];
        // Shifting puts the low byte first whatever the machine's byte order, so a stored checksum
        // holds on another machine: 258 goes in as 2, 1 and six zeros.
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
        Add(bytes, sizeof(bytes));
    }
    [[nodiscard]] uint64_t Value() const { return m_hash; }

private:
    uint64_t m_hash = 0xcbf29ce484222325ull;
};

}  // namespace

int64_t PrefsChecksum(std::string_view key, const PrefsValueView& value) {
    Fnv1a hash;
    // The length fixes where the key ends; without it the key's last bytes and the type number
    // after them could run together.
    hash.AddNumber(key.size());
    hash.Add(key.data(), key.size());
    hash.AddNumber(static_cast<uint64_t>(value.type));
    switch (value.type) {
        case PrefsType::Integer:
            hash.AddNumber(static_cast<uint64_t>(value.integer));
            break;
        case PrefsType::Real:
            // The bit pattern, not a conversion: as integers 0.25 and 0.5 would both hash as 0.
            hash.AddNumber(std::bit_cast<uint64_t>(value.real));
            break;
        case PrefsType::Text:
            hash.AddNumber(value.text.size());
            hash.Add(value.text.data(), value.text.size());
            break;
    }
    return static_cast<int64_t>(hash.Value());
}

int BindPrefsText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must stay alive and
    // unchanged until the statement is finished or bound again.
    return sqlite3_bind_text64(statement, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

int BindPrefsValue(sqlite3_stmt* statement, int index, const PrefsValueView& value) {
    switch (value.type) {
        case PrefsType::Integer:
            return sqlite3_bind_int64(statement, index, value.integer);
        case PrefsType::Real:
            return sqlite3_bind_double(statement, index, value.real);
        case PrefsType::Text:
            return BindPrefsText(statement, index, value.text);
    }
    // Reached only when the type holds a number outside the enum.
    return SQLITE_MISUSE;
}

bool ReadPrefsValue(sqlite3_stmt* statement, int column, PrefsValueView& out) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            out = {PrefsType::Integer, sqlite3_column_int64(statement, column), 0.0, {}};
            return true;
        case SQLITE_FLOAT:
            out = {PrefsType::Real, 0, sqlite3_column_double(statement, column), {}};
            return true;
        case SQLITE_TEXT: {
            // The text is asked for before its length, since this call may convert it to UTF-8 and
            // change the byte count. The pointer holds only until the statement is stepped, reset
            // or finalized.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            const int length = sqlite3_column_bytes(statement, column);
            out = {PrefsType::Text, 0, 0.0, text ? std::string_view(text, static_cast<size_t>(length)) : ""};
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine::detail
