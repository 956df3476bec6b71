/*
 * Collects the rows of a table with one or two ordered scans and works out how many were lost.
 * SalvageRows scans forward; if that stops on an error, it scans backward over the keys after the
 * last one seen. Both scans share one Salvager, so rows, damage and the seen count add up across
 * them. The table's own count minus the rows seen then gives the unreached ones.
 */
#include "engine/prefs/detail/RowSalvage.h"

#include <algorithm>

#include <sqlite3.h>

namespace engine::detail {
namespace {

bool HasChecksumColumn(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    // Compiling the query is enough to ask: it fails when the column does not exist, so the
    // statement is never stepped.
    const bool has =
        sqlite3_prepare_v2(db, "SELECT checksum FROM prefs LIMIT 0", -1, &statement, nullptr) == SQLITE_OK;
    sqlite3_finalize(statement);
    return has;
}

class Salvager {
public:
    Salvager(sqlite3* db, SalvagedRows& out) : m_db(db), m_out(out), m_checked(HasChecksumColumn(db)) {}

    // Reads in key order until the end or the first error; true when it reached the end.
    bool Scan(bool backward, const std::optional<std::string>& after) {
        // NULL stands in for a missing checksum, so the columns keep their positions for Take.
        std::string sql =
            std::string("SELECT key, value, ") + (m_checked ? "checksum" : "NULL") + " FROM prefs";
        // Strictly greater, so no key is taken twice: if the forward scan read a, b and c, the
        // backward one comes down from the end to d at most.
        if (after) sql += " WHERE key > ?1";
        sql += backward ? " ORDER BY key DESC" : " ORDER BY key";
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            sqlite3_finalize(statement);
            return false;
        }
        if (after) BindPrefsText(statement, 1, *after);
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) Take(statement);
        sqlite3_finalize(statement);
        return rc == SQLITE_DONE;
    }

    [[nodiscard]] const std::optional<std::string>& LastKey() const { return m_lastKey; }
    [[nodiscard]] int64_t Seen() const { return m_seen; }

private:
    void Take(sqlite3_stmt* statement) {
        // Counted before the checks, so a damaged row is not counted again as unreached.
        ++m_seen;
        PrefsValueView value;
        if (sqlite3_column_type(statement, 0) != SQLITE_TEXT || !ReadPrefsValue(statement, 1, value)) {
            ++m_out.damaged;
            return;
        }
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        std::string key(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
        // Set before the checksum test: a row with a bad checksum has still been seen, and the
        // backward scan must not read it again.
        m_lastKey = key;
        if (m_checked && (sqlite3_column_type(statement, 2) != SQLITE_INTEGER ||
                          sqlite3_column_int64(statement, 2) != PrefsChecksum(key, value))) {
            ++m_out.damaged;
            return;
        }
        // PrefsValue::Of copies the text, because the view's bytes go away at the next step.
        m_out.rows.emplace_back(std::move(key), PrefsValue::Of(value));
    }

    sqlite3* m_db;
    SalvagedRows& m_out;
    bool m_checked;
    std::optional<std::string> m_lastKey;
    int64_t m_seen = 0;
};

// Empty, not 0, when the count fails, so that an empty table and an uncountable one stay apart.
std::optional<int64_t> CountRows(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    std::optional<int64_t> count;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        count = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    return count;
}

}  // namespace

std::string SalvagedRows::LostText() const {
    // With 2 damaged and 1 unreached this gives "3 lost"; with 2 damaged and no count, "at least 2
    // lost".
    const int64_t known = damaged + unreached.value_or(0);
    return (unreached ? "" : "at least ") + std::to_string(known) + " lost";
}

SalvagedRows SalvageRows(sqlite3* db) {
    SalvagedRows out;
    Salvager salvager(db, out);
    if (!salvager.Scan(false, std::nullopt)) {
        // Past the damage from the other end: only the rows between the two stops are lost.
        const std::optional<std::string> stoppedAfter = salvager.LastKey();
        // The bound is a copy, as this scan moves the salvager's last key while it reads. Without
        // a last key the scan has no bound and covers the whole table.
        salvager.Scan(true, stoppedAfter);
    }
    if (const std::optional<int64_t> count = CountRows(db)) {
        // A count of 10 with 7 seen leaves 3. On a damaged file the count can fall below the rows
        // seen, and the floor of 0 keeps that from cancelling damaged rows in LostText.
        out.unreached = std::max<int64_t>(0, *count - salvager.Seen());
    } else {
        out.unreached.reset();
    }
    return out;
}

}  // namespace engine::detail
