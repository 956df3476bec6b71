// The preference store on SQLite: one table of key and natively typed value, statements
// prepared once, every key and value bound as a parameter. Durability comes from the
// write-ahead log with a full sync on each commit (0.1 to 0.3 ms a commit on a desktop
// SSD; batches pay it once).
#include "engine/prefs/PrefsStore.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <ctime>
#include <system_error>

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// Indexed by PrefsStore::StatementId.
constexpr const char* kStatementSql[] = {
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value",
    "SELECT value FROM prefs WHERE key = ?1",
    "SELECT 1 FROM prefs WHERE key = ?1",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
};

// Another process of the game (a second window) may hold the write lock for a moment.
constexpr int kBusyTimeoutMs = 250;

bool IsCorruption(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// SQLite reads an empty text with a null pointer as SQL NULL; keys and texts must stay texts.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

// Leaves a cached statement ready for its next use, whatever path the caller took.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : m_statement(statement) {}
    ~StatementUse() {
        if (m_statement) {
            sqlite3_reset(m_statement);
            sqlite3_clear_bindings(m_statement);
        }
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* m_statement;
};

std::string LocalTimestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &local);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += std::string(suffix);
    return result;
}

// The integrity check lists every damaged page on its own line; the log needs the gist.
std::string OneLine(std::string_view text) {
    constexpr size_t kMaxLength = 160;
    std::string line;
    for (char c : text.substr(0, kMaxLength)) {
        if (c == '\n') {
            line += "; ";
        } else {
            line += c;
        }
    }
    if (text.size() > kMaxLength) line += "...";
    return line;
}

// Runs a pragma that answers with one text row; empty when it answered nothing.
int QueryText(sqlite3* db, const char* sql, std::string& answer) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            answer = text ? text : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return rc;
}

}  // namespace

std::shared_ptr<PrefsStore> PrefsStore::Open(const std::filesystem::path& folder) {
    std::shared_ptr<PrefsStore> store(new PrefsStore(folder / kFileName));
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error(
            "Preferences: cannot create the folder '{}' ({}); keeping preferences in memory for this "
            "session only",
            folder.string(), error.message());
    } else if (store->OpenFile()) {
        return store;
    }
    if (!store->OpenInMemory()) {
        Log::Error("Preferences: even an in-memory store could not be made; nothing will be kept");
    }
    return store;
}

PrefsStore::PrefsStore(std::filesystem::path filePath) : m_filePath(std::move(filePath)) {}

PrefsStore::~PrefsStore() {
    CloseConnection();
}

bool PrefsStore::OpenFile() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string reason;
        int rc =
            sqlite3_open_v2(m_filePath.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        OpenResult result = OpenResult::Failed;
        if (rc != SQLITE_OK) {
            reason = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
            result = IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
        } else {
            result = Configure(reason);
        }
        if (result == OpenResult::Ok) {
            m_persistent = true;
            return true;
        }
        if (result == OpenResult::Failed || attempt > 0) {
            CloseConnection();
            Log::Error(
                "Preferences: cannot use '{}' ({}); keeping preferences in memory for this session only",
                m_filePath.string(), reason);
            return false;
        }
        // Moved while still open: closing the last connection deletes the write-ahead log,
        // which belongs with the damaged file.
        const bool setAside = SetAside(reason);
        CloseConnection();
        if (!setAside) return false;
    }
    return false;
}

bool PrefsStore::OpenInMemory() {
    if (sqlite3_open_v2(":memory:", &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
        SQLITE_OK) {
        std::string reason;
        if (Configure(reason) == OpenResult::Ok) return true;
    }
    CloseConnection();
    return false;
}

PrefsStore::OpenResult PrefsStore::Configure(std::string& reason) {
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    auto fail = [&](int rc) -> OpenResult {
        reason = sqlite3_errmsg(m_db);
        return IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
    };
    std::string answer;
    // The first statement reads the header, so a file that is not a database shows here.
    if (int rc = QueryText(m_db, "PRAGMA journal_mode = WAL", answer); rc != SQLITE_OK) return fail(rc);
    if (int rc = sqlite3_exec(m_db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
        rc != SQLITE_OK) {
        return fail(rc);
    }
    answer.clear();
    if (int rc = QueryText(m_db, "PRAGMA quick_check", answer); rc != SQLITE_OK) return fail(rc);
    if (answer != "ok") {
        reason = "integrity check: " + OneLine(answer);
        return OpenResult::Corrupt;
    }
    if (int rc = sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr); rc != SQLITE_OK) return fail(rc);
    for (int i = 0; i < static_cast<int>(StatementId::Count); ++i) {
        if (int rc = sqlite3_prepare_v3(m_db, kStatementSql[i], -1, SQLITE_PREPARE_PERSISTENT,
                                        &m_statements[i], nullptr);
            rc != SQLITE_OK) {
            // A database whose "prefs" table has other columns is some other program's file.
            const OpenResult result = fail(rc);
            return (rc & 0xFF) == SQLITE_ERROR ? OpenResult::Corrupt : result;
        }
    }
    return OpenResult::Ok;
}

void PrefsStore::CloseConnection() {
    for (sqlite3_stmt*& statement : m_statements) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_transactionOpen = false;
}

bool PrefsStore::SetAside(std::string_view reason) {
    const std::string stamp = ".corrupt-" + LocalTimestamp();
    std::filesystem::path aside = WithSuffix(m_filePath, stamp);
    std::error_code error;
    for (int n = 2; std::filesystem::exists(aside, error); ++n) {
        aside = WithSuffix(m_filePath, stamp + "-" + std::to_string(n));
    }
    std::filesystem::rename(m_filePath, aside, error);
    if (error) {
        Log::Error(
            "Preferences: '{}' is unreadable ({}) and could not be moved aside ({}); keeping preferences "
            "in memory for this session only",
            m_filePath.string(), reason, error.message());
        return false;
    }
    // The log and its index belong to the damaged file; a fresh store must not replay them.
    for (const char* companion : {"-wal", "-shm"}) {
        const std::filesystem::path from = WithSuffix(m_filePath, companion);
        if (std::filesystem::exists(from, error))
            std::filesystem::rename(from, WithSuffix(aside, companion), error);
    }
    Log::Error("Preferences: '{}' is unreadable ({}); moved it to '{}' and starting with empty preferences",
               m_filePath.string(), reason, aside.string());
    return true;
}

sqlite3_stmt* PrefsStore::Prepared(StatementId id) {
    return m_statements[static_cast<int>(id)];
}

bool PrefsStore::BeginWriteIfBatched() {
    if (m_batchDepth == 0 || m_transactionOpen) return true;
    if (!Execute("BEGIN IMMEDIATE", "starting a batch")) return false;
    m_transactionOpen = true;
    return true;
}

bool PrefsStore::Execute(std::string_view sql, std::string_view action) {
    if (!m_db) return false;
    const std::string text(sql);
    if (sqlite3_exec(m_db, text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::Error("Preferences: {} failed ({})", action, sqlite3_errmsg(m_db));
        return false;
    }
    return true;
}

bool PrefsStore::Write(std::string_view action, std::string_view key, sqlite3_stmt* statement) {
    if (!BeginWriteIfBatched()) return false;
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) {
        Log::Error("Preferences: {} of '{}' failed ({})", action, key, sqlite3_errmsg(m_db));
        return false;
    }
    return true;
}

bool PrefsStore::SetInt(std::string_view key, int value) {
    sqlite3_stmt* statement = Prepared(StatementId::Upsert);
    if (!statement) return false;
    StatementUse use(statement);
    BindText(statement, 1, key);
    sqlite3_bind_int64(statement, 2, value);
    return Write("setting an integer", key, statement);
}

bool PrefsStore::SetFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        Log::Warning("Preferences: refused to store NaN under '{}'; the entry is unchanged", key);
        return false;
    }
    sqlite3_stmt* statement = Prepared(StatementId::Upsert);
    if (!statement) return false;
    StatementUse use(statement);
    BindText(statement, 1, key);
    sqlite3_bind_double(statement, 2, static_cast<double>(value));
    return Write("setting a real", key, statement);
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
    sqlite3_stmt* statement = Prepared(StatementId::Upsert);
    if (!statement) return false;
    StatementUse use(statement);
    BindText(statement, 1, key);
    BindText(statement, 2, value);
    return Write("setting a text", key, statement);
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) {
    sqlite3_stmt* statement = Prepared(StatementId::Select);
    if (!statement) return defaultValue;
    StatementUse use(statement);
    BindText(statement, 1, key);
    if (sqlite3_step(statement) != SQLITE_ROW || sqlite3_column_type(statement, 0) != SQLITE_INTEGER) {
        return defaultValue;
    }
    const sqlite3_int64 value = sqlite3_column_int64(statement, 0);
    return value < INT_MIN || value > INT_MAX ? defaultValue : static_cast<int>(value);
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) {
    sqlite3_stmt* statement = Prepared(StatementId::Select);
    if (!statement) return defaultValue;
    StatementUse use(statement);
    BindText(statement, 1, key);
    if (sqlite3_step(statement) != SQLITE_ROW || sqlite3_column_type(statement, 0) != SQLITE_FLOAT) {
        return defaultValue;
    }
    return static_cast<float>(sqlite3_column_double(statement, 0));
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
    sqlite3_stmt* statement = Prepared(StatementId::Select);
    if (!statement) return std::string(defaultValue);
    StatementUse use(statement);
    BindText(statement, 1, key);
    if (sqlite3_step(statement) != SQLITE_ROW || sqlite3_column_type(statement, 0) != SQLITE_TEXT) {
        return std::string(defaultValue);
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    const int length = sqlite3_column_bytes(statement, 0);
    return text ? std::string(text, static_cast<size_t>(length)) : std::string();
}

bool PrefsStore::HasKey(std::string_view key) {
    sqlite3_stmt* statement = Prepared(StatementId::Exists);
    if (!statement) return false;
    StatementUse use(statement);
    BindText(statement, 1, key);
    return sqlite3_step(statement) == SQLITE_ROW;
}

bool PrefsStore::DeleteKey(std::string_view key) {
    sqlite3_stmt* statement = Prepared(StatementId::Delete);
    if (!statement) return false;
    StatementUse use(statement);
    BindText(statement, 1, key);
    return Write("deleting", key, statement);
}

bool PrefsStore::DeleteAll() {
    sqlite3_stmt* statement = Prepared(StatementId::DeleteAll);
    if (!statement) return false;
    StatementUse use(statement);
    return Write("deleting", "every key", statement);
}

bool PrefsStore::Save() {
    if (!m_db) return false;
    if (m_transactionOpen && !CommitBatchTransaction()) return false;
    const int rc = sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Log::Error("Preferences: saving '{}' failed ({})", m_filePath.string(), sqlite3_errmsg(m_db));
        return false;
    }
    return true;
}

bool PrefsStore::CommitBatchTransaction() {
    m_transactionOpen = false;
    if (Execute("COMMIT", "committing a batch")) return true;
    // A failed commit leaves the transaction open; end it so later writes commit again.
    if (!sqlite3_get_autocommit(m_db)) Execute("ROLLBACK", "abandoning a failed batch");
    return false;
}

void PrefsStore::EndBatch() {
    if (--m_batchDepth == 0 && m_transactionOpen) CommitBatchTransaction();
}

}  // namespace engine
