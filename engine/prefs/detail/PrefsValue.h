// One stored preference value and the checksum each row carries: SQLite keeps no
// checksums of its own, so a row changed by damage on disk would otherwise read back as
// another value without anyone noticing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace engine::detail {

enum class PrefsType : uint8_t { Integer = 1, Real = 2, Text = 3 };

// A value as read from a statement or held in memory; the text is borrowed.
struct PrefsValueView {
    PrefsType type = PrefsType::Integer;
    int64_t integer = 0;
    double real = 0.0;
    std::string_view text;
};

// A value the store keeps itself (writes waiting for the disk, rows being recovered).
struct PrefsValue {
    PrefsType type = PrefsType::Integer;
    int64_t integer = 0;
    double real = 0.0;
    std::string text;

    static PrefsValue Of(const PrefsValueView& view) {
        return {view.type, view.integer, view.real, std::string(view.text)};
    }
    [[nodiscard]] PrefsValueView View() const { return {type, integer, real, text}; }
};

// Covers the key, the type and the value's bytes.
[[nodiscard]] int64_t PrefsChecksum(std::string_view key, const PrefsValueView& value);

// SQLite reads an empty text with a null pointer as SQL NULL; keys and texts must stay texts.
int BindPrefsText(sqlite3_stmt* statement, int index, std::string_view text);
int BindPrefsValue(sqlite3_stmt* statement, int index, const PrefsValueView& value);
// False for a column that holds no integer, real or text (NULL, blob).
[[nodiscard]] bool ReadPrefsValue(sqlite3_stmt* statement, int column, PrefsValueView& out);

}  // namespace engine::detail
