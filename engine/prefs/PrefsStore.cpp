// The preference store on SQLite: one table of key, natively typed value and checksum,
// statements prepared once, every key and value bound as a parameter. Durability comes
// from the write-ahead log with a full sync on each commit (0.1 to 0.3 ms a commit on a
// desktop SSD; batches pay it once).
#include "engine/prefs/PrefsStore.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <ctime>
#include <system_error>

#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/prefs/detail/RowSalvage.h"

namespace engine {
namespace {

using detail::PrefsType;
using detail::PrefsValueView;

// Keeps preferences in a SQLite table and goes on working in memory when the file cannot be used.
// Opening ends in the file itself, a fresh file holding salvaged rows, or a memory store. A write
// first flushes older failed writes, then joins the batch's transaction or commits alone; if it
// fails, it waits in m_pending. Writes inside an open batch transaction are also noted in
// m_journal, so a rollback can make them pending again. Reads look at m_pending before the table
// and accept a row only when its checksum matches.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value, checksum INTEGER) WITHOUT ROWID";

// Indexed by PrefsStore::StatementId.
constexpr const char* kStatementSql[] = {
    ("INSERT INTO prefs (key, value, checksum) VALUES (?1, ?2, ?3) ON CONFLICT (key) DO UPDATE SET value = "
     "excluded.value, checksum = excluded.checksum"),
    "SELECT value, checksum FROM prefs WHERE key = ?1",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
};

// Another process of the game (a second window) may hold the write lock for a moment.
constexpr int kBusyTimeoutMs = 250;

// Extended result codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and
// 267 & 0xFF is 11, SQLITE_CORRUPT. Comparing the whole code would miss such variants.
bool IsCorruption(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Failures of the surroundings (permissions, locks, the disk), which a later session may
// not meet; any other failure on a file that opened means the file itself is wrong (a
// header SQLite reads but cannot work with, some other program's tables).
bool IsFailureOfTheSurroundings(int code) {
    // The answer decides the file's fate in OpenFile: a failure of the surroundings leaves it
    // where it is, anything else gets it salvaged and moved aside.
    switch (code & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_NOMEM:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_PROTOCOL:
            return true;
        default:
            return false;
    }
}

// Leaves a cached statement ready for its next use, whatever path the caller took.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : m_statement(statement) {}
    ~StatementUse() {
        if (m_statement) {
            // A SELECT left standing on a row would keep its read transaction open. Resetting does
            // not drop the bound values, so they are cleared separately.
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

// Appends to the whole name instead of replacing an extension, which is how SQLite names its own
// "-wal" and "-shm" companions.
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
    // The limit counts characters of the input: a text of 161 loses its last one and gains the
    // dots, while one of exactly 160 stays whole.
    if (text.size() > kMaxLength) line += "...";
    return line;
}

// Runs a statement that answers with text rows; `answer` gets the first, or stays empty.
int QueryText(sqlite3* db, const char* sql, std::string& answer) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            // The text belongs to the statement, so it is copied before the finalize below.
            answer = text ? text : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            // No row at all counts as success and leaves `answer` as the caller passed it, so a
            // caller that reuses the string must clear it first, as Configure does.
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return rc;
}

std::vector<std::string> ColumnNames(sqlite3* db) {
    std::vector<std::string> names;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('prefs')", -1, &statement, nullptr) ==
        SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            names.emplace_back(text ? text : "");
        }
    }
    sqlite3_finalize(statement);
    return names;
}

// A main file of no bytes with no write-ahead log to replay is what an interrupted copy or
// sync leaves; a new store's first commit sits in its log, so that case is not empty.
bool IsEmptyFile(const std::filesystem::path& file) {
    std::error_code error;
    // A missing file is not an empty one: it falls out here and SQLite may create it. A failed
    // size query also ends in false, so doubt never condemns a file.
    if (!std::filesystem::is_regular_file(file, error) || std::filesystem::file_size(file, error) != 0 ||
        error)
        return false;
    const std::filesystem::path log = WithSuffix(file, "-wal");
    return !std::filesystem::exists(log, error) || std::filesystem::file_size(log, error) == 0;
}

// SQLite's file: URIs give '?', '#' and '%' a meaning of their own.
std::string FileUri(const std::filesystem::path& file, std::string_view parameters) {
    std::string uri = "file:";
    for (char c : file.string()) {
        // '%' must be escaped along with the other two, or a folder name containing "%41" would be
        // read as "A". A '?' is 0x3F and becomes "%3F".
        if (c == '?' || c == '#' || c == '%') {
            constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            uri += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
            uri += c;
        }
    }
    return uri + "?" + std::string(parameters);
}

bool CanWrite(const std::filesystem::path& file) {
    // The folder counts as well, since SQLite creates its log and index beside the file.
    return access(file.c_str(), W_OK) == 0 && access(file.parent_path().c_str(), W_OK) == 0;
}

bool ColumnsAre(const std::vector<std::string>& names, std::initializer_list<std::string_view> expected) {
    // The sizes are compared first because std::equal with three iterators would otherwise read
    // past the end of a shorter `expected`.
    return names.size() == expected.size() && std::equal(names.begin(), names.end(), expected.begin());
}

}  // namespace

// Callers get a store object whatever happens. If even the memory fallback fails, m_db stays null:
// writes then return false and reads give the defaults.
std::shared_ptr<PrefsStore> PrefsStore::Open(const std::filesystem::path& folder) {
    std::shared_ptr<PrefsStore> store(new PrefsStore(folder / kFileName));
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error(
            "Preferences: cannot create the folder '{}' ({}); keeping preferences in memory for this "
            "session only",
            folder.string(), error.message());
        store->UseMemory({});
    } else {
        store->OpenFile();
    }
    return store;
}

PrefsStore::PrefsStore(std::filesystem::path filePath) : m_filePath(std::move(filePath)) {}

PrefsStore::~PrefsStore() {
    // The last chance for writes that failed earlier. A PrefsBatch shares ownership of its store,
    // so the store is not destroyed while such a batch is still open.
    if (!FlushPending()) {
        Log::Error("Preferences: {} writes to '{}' could not be saved before closing and are lost ({})",
                   m_pending.Count(), m_filePath.string(), m_lastError);
    }
    CloseConnection();
}

void PrefsStore::OpenFile() {
    std::string reason;
    // Three ways lead on from here. Ok uses the file as it stands. Failed leaves it untouched and
    // works from a copy in memory, or from nothing. Corrupt salvages the rows, moves the file
    // aside and fills a fresh one.
    OpenResult result = OpenReadWrite(reason);
    if (result == OpenResult::Ok) {
        m_persistent = true;
        return;
    }
    // A header can declare the file read-only; where the game may write, that is damage.
    if (result == OpenResult::Failed && (m_openErrorCode & 0xFF) == SQLITE_READONLY && CanWrite(m_filePath)) {
        reason += "; the file itself refuses writes";
        result = OpenResult::Corrupt;
    }
    if (result == OpenResult::Failed) {
        // UseMemory opens its database into m_db, so the handle of the failed attempt has to be
        // released before it is overwritten.
        CloseConnection();
        if (OpenReadOnlyCopy(reason)) return;
        Log::Error("Preferences: cannot use '{}' ({}); keeping preferences in memory for this session only",
                   m_filePath.string(), reason);
        UseMemory({});
        return;
    }
    // m_db is null when the file was rejected as empty before SQLite opened it; then there is
    // nothing to salvage. Otherwise the rows must be read now, while the damaged database is still
    // connected.
    const detail::SalvagedRows salvaged = m_db ? detail::SalvageRows(m_db) : detail::SalvagedRows{};
    // Moved while still open: closing the last connection deletes the write-ahead log,
    // which belongs with the damaged file.
    const std::optional<std::filesystem::path> aside = SetAside(reason);
    CloseConnection();
    std::string freshReason;
    if (!aside || OpenReadWrite(freshReason) != OpenResult::Ok) {
        // Without `aside` the move itself failed and SetAside has already logged why. Either way
        // the salvaged rows go into the memory store, so the session still sees the old
        // preferences.
        if (aside) {
            Log::Error(
                "Preferences: cannot use '{}' ({}); keeping preferences in memory for this session only",
                m_filePath.string(), freshReason);
        }
        CloseConnection();
        UseMemory(salvaged.rows);
        return;
    }
    m_persistent = true;
    if (salvaged.rows.empty()) {
        Log::Error(
            "Preferences: '{}' is unreadable ({}); moved it to '{}' and starting with empty preferences",
            m_filePath.string(), reason, aside->string());
    } else if (Restore(salvaged.rows)) {
        Log::Error("Preferences: '{}' is unreadable ({}); moved it to '{}' and recovered {} entries ({})",
                   m_filePath.string(), reason, aside->string(), salvaged.rows.size(), salvaged.LostText());
    } else {
        Log::Error(
            "Preferences: '{}' is unreadable ({}); moved it to '{}' but could not copy its {} readable "
            "entries into the fresh store ({})",
            m_filePath.string(), reason, aside->string(), salvaged.rows.size(), m_lastError);
    }
}

PrefsStore::OpenResult PrefsStore::OpenReadWrite(std::string& reason) {
    // Checked before opening, because SQLite takes a file of no bytes for a new database and would
    // start afresh without a word about the loss.
    if (IsEmptyFile(m_filePath)) {
        reason = "the file is empty";
        return OpenResult::Corrupt;
    }
    const int rc =
        sqlite3_open_v2(m_filePath.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle that carries the message. It stays in m_db
        // for CloseConnection to release; only without a handle does the text come from the code
        // alone.
        reason = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
        return IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
    }
    return Configure(reason);
}

bool PrefsStore::OpenReadOnlyCopy(std::string_view whyNotWritable) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(m_filePath, error)) return false;
    // Without write access to the folder SQLite cannot make the log's index beside the
    // file; a file it cannot see changing can be read without one.
    for (const char* parameters : {"mode=ro", "immutable=1"}) {
        sqlite3* file = nullptr;
        const std::string uri = FileUri(m_filePath, parameters);
        if (sqlite3_open_v2(uri.c_str(), &file, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
            SQLITE_OK) {
            std::string answer;
            // Opening is lazy, so this query is the real test that the file can be read. A list of
            // damage also passes: the rows that can be salvaged are still used, and the answer
            // only changes the log text.
            if (QueryText(file, "PRAGMA integrity_check(1)", answer) == SQLITE_OK) {
                const detail::SalvagedRows salvaged = detail::SalvageRows(file);
                sqlite3_close_v2(file);
                // UseMemory has logged its own failure by now. Returning false sends OpenFile on
                // to try once more with an empty memory store.
                if (!UseMemory(salvaged.rows)) return false;
                Log::Warning(
                    "Preferences: '{}' cannot be written ({}); its {} entries are readable, but changes "
                    "made in this session will not be kept{}",
                    m_filePath.string(), whyNotWritable, salvaged.rows.size(),
                    answer == "ok" ? "" : " (the file is damaged: " + salvaged.LostText() + ")");
                return true;
            }
        }
        // Reached when opening or querying failed. A failed open may still have made a handle, and
        // closing a null one does nothing.
        sqlite3_close_v2(file);
    }
    return false;
}

// m_db must hold no connection on entry, since it is overwritten without being closed.
bool PrefsStore::UseMemory(const Rows& rows) {
    m_persistent = false;
    if (sqlite3_open_v2(":memory:", &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
        SQLITE_OK) {
        std::string reason;
        // The memory store goes through the same setup as a file. It cannot use a write-ahead log,
        // but SQLite then answers with the mode it kept instead of an error, and only the result
        // code is checked.
        if (Configure(reason) == OpenResult::Ok && Restore(rows)) return true;
    }
    CloseConnection();
    Log::Error("Preferences: even an in-memory store could not be made; nothing will be kept");
    return false;
}

PrefsStore::OpenResult PrefsStore::Configure(std::string& reason) {
    // Set before the first statement, so that the setup too waits up to 250 ms for another
    // process's lock instead of failing at once.
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    auto fail = [&](int rc) -> OpenResult {
        reason = sqlite3_errmsg(m_db);
        m_openErrorCode = rc;
        return IsFailureOfTheSurroundings(rc) ? OpenResult::Failed : OpenResult::Corrupt;
    };
    std::string answer;
    // The first statement reads the header, so a file that is not a database shows here.
    if (int rc = QueryText(m_db, "PRAGMA journal_mode = WAL", answer); rc != SQLITE_OK) return fail(rc);
    if (int rc = sqlite3_exec(m_db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
        rc != SQLITE_OK) {
        return fail(rc);
    }
    // The full check, not the quick one: damage that only makes rows disappear passes the
    // quick check, and a write to such a file can return success and be lost.
    answer.clear();
    if (int rc = QueryText(m_db, "PRAGMA integrity_check(20)", answer); rc != SQLITE_OK) return fail(rc);
    if (answer != "ok") {
        reason = "integrity check: " + OneLine(answer);
        return OpenResult::Corrupt;
    }
    if (const OpenResult schema = EnsureSchema(reason); schema != OpenResult::Ok) return schema;
    // Prepared only after EnsureSchema, because the statements name the checksum column, which a
    // two-column table lacks until it is upgraded. If one fails, those already prepared stay in
    // m_statements until CloseConnection finalizes them.
    for (int i = 0; i < static_cast<int>(StatementId::Count); ++i) {
        if (int rc = sqlite3_prepare_v3(m_db, kStatementSql[i], -1, SQLITE_PREPARE_PERSISTENT,
                                        &m_statements[i], nullptr);
            rc != SQLITE_OK) {
            return fail(rc);
        }
    }
    return OpenResult::Ok;
}

PrefsStore::OpenResult PrefsStore::EnsureSchema(std::string& reason) {
    if (int rc = sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr); rc != SQLITE_OK) {
        reason = sqlite3_errmsg(m_db);
        m_openErrorCode = rc;
        return IsFailureOfTheSurroundings(rc) ? OpenResult::Failed : OpenResult::Corrupt;
    }
    // CREATE TABLE IF NOT EXISTS succeeds on any existing "prefs" table, whatever its columns, so
    // the real layout has to be looked up.
    const std::vector<std::string> columns = ColumnNames(m_db);
    if (ColumnsAre(columns, {"key", "value", "checksum"})) return OpenResult::Ok;
    if (ColumnsAre(columns, {"key", "value"})) {
        const int rc = AddChecksums();
        if (rc == SQLITE_OK) return OpenResult::Ok;
        reason = "adding checksums failed: " + m_lastError;
        m_openErrorCode = rc;
        return IsFailureOfTheSurroundings(rc) ? OpenResult::Failed : OpenResult::Corrupt;
    }
    // A database whose "prefs" table has other columns is some other program's file.
    reason = "its \"prefs\" table is not a preference table";
    return OpenResult::Corrupt;
}

int PrefsStore::AddChecksums() {
    // The new column and all checksums go in as one transaction, as SQLite can roll back ALTER
    // TABLE too. An interruption leaves the two-column table, and the next opening starts the
    // upgrade again.
    if (!ExecuteQuietly("BEGIN IMMEDIATE")) return sqlite3_extended_errcode(m_db);
    bool ok = ExecuteQuietly("ALTER TABLE prefs ADD COLUMN checksum INTEGER");
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* update = nullptr;
    // The UPDATE can only be prepared once the column exists. When an earlier step failed, the
    // short circuit leaves both statements null, which finalizing accepts.
    ok = ok && sqlite3_prepare_v2(m_db, "SELECT key, value FROM prefs", -1, &select, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(m_db, "UPDATE prefs SET checksum = ?2 WHERE key = ?1", -1, &update, nullptr) ==
             SQLITE_OK;
    int updated = 0;
    int stepped = SQLITE_ROW;
    while (ok && (stepped = sqlite3_step(select)) == SQLITE_ROW) {
        PrefsValueView value;
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        if (key == nullptr || !detail::ReadPrefsValue(select, 1, value)) continue;  // reads as absent
        // The length is asked for after the text, so it counts the bytes of the UTF-8 form just
        // returned.
        const std::string_view keyText(key, static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        detail::BindPrefsText(update, 1, keyText);
        sqlite3_bind_int64(update, 2, detail::PrefsChecksum(keyText, value));
        ok = sqlite3_step(update) == SQLITE_DONE;
        sqlite3_reset(update);
        ++updated;
    }
    // The loop also ends when the SELECT itself fails; only SQLITE_DONE proves that every row was
    // visited.
    ok = ok && stepped == SQLITE_DONE;
    // Code and message are taken before the finalize calls and the rollback can replace them.
    int rc = ok ? SQLITE_OK : sqlite3_extended_errcode(m_db);
    if (!ok) m_lastError = sqlite3_errmsg(m_db);
    sqlite3_finalize(select);
    sqlite3_finalize(update);
    if (ok && ExecuteQuietly("COMMIT")) {
        Log::Info("Preferences: added checksums to the {} entries of '{}'", updated, m_filePath.string());
        return SQLITE_OK;
    }
    if (ok) rc = sqlite3_extended_errcode(m_db);
    // SQLite rolls back by itself after some errors, such as a full disk. A second ROLLBACK would
    // then fail and overwrite m_lastError with its own complaint.
    if (!sqlite3_get_autocommit(m_db)) ExecuteQuietly("ROLLBACK");
    // EnsureSchema reads SQLITE_OK as a finished upgrade, so a failure must not leave with that
    // code.
    return rc == SQLITE_OK ? SQLITE_ERROR : rc;
}

bool PrefsStore::Restore(const Rows& rows) {
    if (rows.empty()) return true;
    // One transaction makes the copy all or nothing and costs one commit instead of one per row.
    // Apply is called directly, not through Put, so a failed row is not queued as pending.
    if (!ExecuteQuietly("BEGIN IMMEDIATE")) return false;
    for (const auto& [key, value] : rows) {
        const PrefsValueView view = value.View();
        if (!Apply(key, &view)) {
            if (!sqlite3_get_autocommit(m_db)) ExecuteQuietly("ROLLBACK");
            return false;
        }
    }
    return ExecuteQuietly("COMMIT");
}

void PrefsStore::CloseConnection() {
    // Finalized before closing, because sqlite3_close_v2 keeps a connection alive while it still
    // has statements. The pointers are nulled so that a second call does nothing, which OpenFile
    // needs on some paths.
    for (sqlite3_stmt*& statement : m_statements) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_transactionOpen = false;
}

std::optional<std::filesystem::path> PrefsStore::SetAside(std::string_view reason) {
    const std::string stamp = ".corrupt-" + LocalTimestamp();
    std::filesystem::path aside = WithSuffix(m_filePath, stamp);
    std::error_code error;
    // The stamp is only exact to the second, so a second file set aside within it gets "-2", the
    // next "-3" and so on.
    for (int n = 2; std::filesystem::exists(aside, error); ++n) {
        aside = WithSuffix(m_filePath, stamp + "-" + std::to_string(n));
    }
    std::filesystem::rename(m_filePath, aside, error);
    if (error) {
        Log::Error(
            "Preferences: '{}' is unreadable ({}) and could not be moved aside ({}); keeping preferences "
            "in memory for this session only",
            m_filePath.string(), reason, error.message());
        return std::nullopt;
    }
    // The log and its index belong to the damaged file; a fresh store must not replay them.
    for (const char* companion : {"-wal", "-shm"}) {
        // The companions take the moved file's full new name, so SQLite still finds the log when
        // the damaged file is opened there.
        const std::filesystem::path from = WithSuffix(m_filePath, companion);
        if (std::filesystem::exists(from, error))
            std::filesystem::rename(from, WithSuffix(aside, companion), error);
    }
    return aside;
}

sqlite3_stmt* PrefsStore::Prepared(StatementId id) {
    return m_statements[static_cast<int>(id)];
}

bool PrefsStore::ExecuteQuietly(const char* sql) {
    if (!m_db) return false;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    m_lastError = sqlite3_errmsg(m_db);
    return false;
}

// Outside a batch nothing is opened and each statement commits by itself. In a batch the first
// write opens the transaction, so a batch without writes takes no lock. IMMEDIATE claims the write
// lock now, which makes a busy database show here and not halfway through the batch.
bool PrefsStore::BeginWriteIfBatched() {
    if (m_batchDepth == 0 || m_transactionOpen) return true;
    if (!ExecuteQuietly("BEGIN IMMEDIATE")) return false;
    m_transactionOpen = true;
    return true;
}

// A failed statement may have rolled the whole batch back: what the batch had written is
// pending again.
void PrefsStore::AfterFailedStatement() {
    m_lastError = sqlite3_errmsg(m_db);
    // Back in autocommit mode although a batch transaction was open means that SQLite rolled it
    // back. The transactions of Restore and FlushPending do not set m_transactionOpen, so their
    // failures requeue nothing here.
    if (m_transactionOpen && sqlite3_get_autocommit(m_db)) {
        m_transactionOpen = false;
        RequeueJournal();
    }
}

bool PrefsStore::Apply(std::string_view key, const PrefsValueView* value) {
    // A null value means delete. Deleting a key that is not in the table finishes normally too and
    // counts as success.
    sqlite3_stmt* statement = Prepared(value ? StatementId::Upsert : StatementId::Delete);
    if (!statement) return false;
    StatementUse use(statement);
    detail::BindPrefsText(statement, 1, key);
    if (value) {
        detail::BindPrefsValue(statement, 2, *value);
        sqlite3_bind_int64(statement, 3, detail::PrefsChecksum(key, *value));
    }
    if (sqlite3_step(statement) == SQLITE_DONE) return true;
    AfterFailedStatement();
    return false;
}

bool PrefsStore::ApplyDeleteAll() {
    sqlite3_stmt* statement = Prepared(StatementId::DeleteAll);
    if (!statement) return false;
    StatementUse use(statement);
    if (sqlite3_step(statement) == SQLITE_DONE) return true;
    AfterFailedStatement();
    return false;
}

void PrefsStore::RequeueJournal() {
    m_pending = m_journal.Requeue(std::move(m_pending));
    m_journal.Clear();
}

void PrefsStore::Keep(std::string_view action, std::string_view key) {
    // One error is logged per run of failures: a hundred failed writes give one line, until
    // FlushPending succeeds and clears the flag.
    if (m_pendingReported) return;
    m_pendingReported = true;
    Log::Error(
        "Preferences: {} of '{}' failed ({}); it is kept and retried at the next write, at save and at exit",
        action, key, m_lastError);
}

bool PrefsStore::Put(std::string_view action, std::string_view key, const PrefsValueView* value) {
    if (!m_db) return false;
    // Written after the pending ones or not at all, so the last write of a key wins.
    const bool written = FlushPending() && BeginWriteIfBatched() && Apply(key, value);
    if (written) {
        // Only writes inside an open batch transaction need the journal; outside one, the
        // statement has already committed by now.
        if (m_transactionOpen) value ? m_journal.Set(key, *value) : m_journal.Delete(key);
        return true;
    }
    // False here means not on disk yet, not dropped: the write waits in m_pending, and Read
    // already answers with it. Only without a connection is a write lost at once.
    value ? m_pending.Set(key, *value) : m_pending.Delete(key);
    Keep(action, key);
    return false;
}

bool PrefsStore::PutDeleteAll() {
    if (!m_db) return false;
    if (FlushPending() && BeginWriteIfBatched() && ApplyDeleteAll()) {
        if (m_transactionOpen) m_journal.DeleteAll();
        return true;
    }
    m_pending.DeleteAll();
    Keep("deleting", "every key");
    return false;
}

bool PrefsStore::FlushPending() {
    if (m_pending.IsEmpty()) return true;
    if (!m_db) return false;
    // SQLite does not nest BEGIN, so inside a batch transaction the replay joins it. At a batch's
    // first write that transaction is not open yet, as Put flushes first; the older writes then
    // commit on their own and do not depend on the batch.
    const bool ownTransaction = !m_transactionOpen;
    if (ownTransaction && !ExecuteQuietly("BEGIN IMMEDIATE")) return false;
    bool ok = m_pending.Replay([&] { return ApplyDeleteAll(); },
                               [&](std::string_view key, const detail::PrefsValue* value) {
                                   if (!value) return Apply(key, nullptr);
                                   const PrefsValueView view = value->View();
                                   return Apply(key, &view);
                               });
    if (ownTransaction) {
        ok = ok && ExecuteQuietly("COMMIT");
        if (!ok && !sqlite3_get_autocommit(m_db)) ExecuteQuietly("ROLLBACK");
    }
    // m_pending is emptied only further down, once the replay and, where it is ours, the commit
    // have succeeded. A failed attempt can therefore be repeated in full.
    if (!ok) return false;
    const size_t count = m_pending.Count();
    // Inside a batch they now stand or fall with it.
    if (m_transactionOpen) m_journal.Append(m_pending);
    m_pending.Clear();
    m_pendingReported = false;
    Log::Info("Preferences: the {} writes kept pending are saved now", count);
    return true;
}

template <typename Use>
bool PrefsStore::Read(std::string_view key, Use&& use) {
    const detail::PrefsValue* pending = nullptr;
    // A pending write is newer than the row in the table, so it answers first, and a pending
    // delete hides a row that still exists on disk. Pending values come from memory and need no
    // checksum.
    switch (m_pending.Find(key, pending)) {
        case detail::PendingWrites::Lookup::Written:
            return use(pending->View());
        case detail::PendingWrites::Lookup::Deleted:
            return false;
        case detail::PendingWrites::Lookup::NotPending:
            break;
    }
    sqlite3_stmt* statement = Prepared(StatementId::Select);
    if (!statement) return false;
    StatementUse statementUse(statement);
    detail::BindPrefsText(statement, 1, key);
    PrefsValueView value;
    if (sqlite3_step(statement) != SQLITE_ROW || !detail::ReadPrefsValue(statement, 0, value)) return false;
    // The type is tested first because a NULL checksum would read as the number 0. The checksum
    // covers key and value together, so a value that ended up under another key is caught as well.
    if (sqlite3_column_type(statement, 1) != SQLITE_INTEGER ||
        sqlite3_column_int64(statement, 1) != detail::PrefsChecksum(key, value)) {
        Log::Warning(
            "Preferences: the entry '{}' is damaged on disk (its checksum fails); reading it as absent", key);
        return false;
    }
    // `use` runs while the statement still stands on its row; the guard resets it only afterwards.
    // Callbacks must copy out any text they want to keep.
    return use(value);
}

bool PrefsStore::SetInt(std::string_view key, int value) {
    const PrefsValueView view{PrefsType::Integer, value, 0.0, {}};
    return Put("setting an integer", key, &view);
}

bool PrefsStore::SetFloat(std::string_view key, float value) {
    // SQLite turns a bound NaN into NULL, so it could not be read back as a real.
    if (std::isnan(value)) {
        Log::Warning("Preferences: refused to store NaN under '{}'; the entry is unchanged", key);
        return false;
    }
    // Every float fits a double exactly, so the cast back in GetFloat returns the same number.
    const PrefsValueView view{PrefsType::Real, 0, static_cast<double>(value), {}};
    return Put("setting a real", key, &view);
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
    const PrefsValueView view{PrefsType::Text, 0, 0.0, value};
    return Put("setting a text", key, &view);
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) {
    int result = defaultValue;
    Read(key, [&](const PrefsValueView& value) {
        // Types are not converted: a key written by SetFloat gives GetInt the default. The table
        // holds 64-bit integers, so a stored 3000000000 also gives the default instead of being
        // cut to fit.
        if (value.type != PrefsType::Integer || value.integer < INT_MIN || value.integer > INT_MAX)
            return false;
        result = static_cast<int>(value.integer);
        return true;
    });
    return result;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) {
    float result = defaultValue;
    Read(key, [&](const PrefsValueView& value) {
        if (value.type != PrefsType::Real) return false;
        result = static_cast<float>(value.real);
        return true;
    });
    return result;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
    std::string result;
    const bool found = Read(key, [&](const PrefsValueView& value) {
        if (value.type != PrefsType::Text) return false;
        result.assign(value.text);
        return true;
    });
    return found ? result : std::string(defaultValue);
}

bool PrefsStore::HasKey(std::string_view key) {
    // Accepts a value of any type, so a key can exist while a getter of another type returns its
    // default. Damaged entries and pending deletes count as absent.
    return Read(key, [](const PrefsValueView&) { return true; });
}

bool PrefsStore::DeleteKey(std::string_view key) {
    return Put("deleting", key, nullptr);
}

bool PrefsStore::DeleteAll() {
    return PutDeleteAll();
}

bool PrefsStore::Save() {
    if (!m_db) return false;
    // Saving inside a batch commits what it has written so far. The batch depth is unchanged, so
    // the next write in the scope opens a new transaction.
    if (m_transactionOpen && !CommitBatchTransaction()) return false;
    if (!FlushPending()) return false;
    // The commits are already synced to the log; this moves them into the main file. The passive
    // mode does not wait for other readers or writers and may leave part of the log for later.
    const int rc = sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Log::Error("Preferences: saving '{}' failed ({})", m_filePath.string(), sqlite3_errmsg(m_db));
        return false;
    }
    return true;
}

bool PrefsStore::CommitBatchTransaction() {
    // Cleared first because no batch transaction is open afterwards on either path. The requeued
    // writes then go out in a transaction of FlushPending's own.
    m_transactionOpen = false;
    if (ExecuteQuietly("COMMIT")) {
        m_journal.Clear();
        return true;
    }
    // A failed commit leaves the transaction open; end it so later writes commit again, and
    // keep what the batch wrote for the next attempt.
    if (!sqlite3_get_autocommit(m_db)) ExecuteQuietly("ROLLBACK");
    RequeueJournal();
    Keep("committing a batch", "its keys");
    return false;
}

void PrefsStore::EndBatch() {
    // Only the outermost batch commits: closing an inner one takes the depth from 2 to 1 and does
    // nothing more. A failed commit is not returned to anyone; its writes become pending and are
    // logged.
    if (--m_batchDepth == 0 && m_transactionOpen) CommitBatchTransaction();
}

}  // namespace engine
