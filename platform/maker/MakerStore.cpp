#include "platform/maker/MakerStore.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>

#include "engine/core/Log.h"

namespace platform {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY AUTOINCREMENT, time_ms INTEGER NOT NULL,"
    " source TEXT NOT NULL, name TEXT NOT NULL, args TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT NOT NULL);";

constexpr const char* kReadEvents = "SELECT id, time_ms, source, name, args FROM events ORDER BY id";

int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

// The first problem the integrity check finds, or empty for a sound file. The full check,
// not the quick one: an index that lost its rows lets a setting be written twice, and the
// file is small (the log table has no index of its own).
std::string Damage(sqlite3* db) {
    sqlite3_stmt* check = nullptr;
    std::string found;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &check, nullptr) != SQLITE_OK) {
        found = sqlite3_errmsg(db);
    } else if (sqlite3_step(check) != SQLITE_ROW) {
        found = sqlite3_errmsg(db);
    } else if (ColumnText(check, 0) != "ok") {
        found = "damaged: " + ColumnText(check, 0);
    }
    sqlite3_finalize(check);
    return found;
}

}  // namespace

MakerStore::MakerStore(const std::string& folder) {
    // The writer waits on m_dbLock, held here until the database is open.
    std::lock_guard guard(m_dbLock);
    m_writer = std::thread([this] { WriteRows(); });
    if (folder.empty()) {
        OpenMemory();
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    std::string damage;
    if (!OpenFile(path, damage)) {
        engine::Log::Error("Maker SDK: cannot use {} ({}); this session keeps its logs in memory", path,
                           !damage.empty() ? damage
                           : m_db          ? sqlite3_errmsg(m_db)
                                           : "no database");
        Close();
        OpenMemory();
        return;
    }
    sqlite3_stmt* read = nullptr;
    int step = sqlite3_prepare_v2(m_db, "SELECT key, value FROM settings", -1, &read, nullptr);
    if (step == SQLITE_OK) {
        while ((step = sqlite3_step(read)) == SQLITE_ROW)
            m_settings[ColumnText(read, 0)] = ColumnText(read, 1);
    }
    sqlite3_finalize(read);
    // A damaged file reads only part of the settings: writing the rest over them could
    // lose the client id or the consent for good, so the file is left as it is.
    if (step != SQLITE_DONE) Fail("reading the settings of " + path);
}

MakerStore::~MakerStore() {
    {
        std::lock_guard guard(m_queueLock);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_writer.joinable()) m_writer.join();
    Close();
}

bool MakerStore::IsMemoryOnly() {
    std::lock_guard guard(m_dbLock);
    return m_memoryOnly;
}

bool MakerStore::OpenFile(const std::string& path, std::string& damage) {
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
        return false;
    sqlite3_busy_timeout(m_db, 200);
    // A damaged file takes rows it cannot give back and may lose more with every write, so
    // it is checked before anything is written to it and then left as it is.
    damage = Damage(m_db);
    if (!damage.empty()) return false;
    // journal_mode answers with a row; a folder without write access fails here or below.
    if (sqlite3_exec(m_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr,
                     nullptr) != SQLITE_OK)
        return false;
    if (sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    return Prepare();
}

void MakerStore::OpenMemory() {
    m_memoryOnly = true;
    if (sqlite3_open(":memory:", &m_db) != SQLITE_OK ||
        sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK || !Prepare()) {
        // Without even a memory database the rows are dropped; the settings map still answers.
        Close();
    }
    for (const auto& [key, value] : m_settings) {
        if (!m_upsertSetting) break;
        BindText(m_upsertSetting, 1, key);
        BindText(m_upsertSetting, 2, value);
        sqlite3_step(m_upsertSetting);
        sqlite3_reset(m_upsertSetting);
    }
}

bool MakerStore::Prepare() {
    // The reads too: a file whose tables were made otherwise would take rows it never gives back.
    sqlite3_stmt* read = nullptr;
    const bool readable = sqlite3_prepare_v2(m_db, kReadEvents, -1, &read, nullptr) == SQLITE_OK;
    sqlite3_finalize(read);
    return readable &&
           sqlite3_prepare_v2(m_db, "INSERT INTO events(time_ms, source, name, args) VALUES(?, ?, ?, ?)", -1,
                              &m_insertEvent, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(m_db,
                              "INSERT INTO settings(key, value) VALUES(?, ?)"
                              " ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                              -1, &m_upsertSetting, nullptr) == SQLITE_OK;
}

void MakerStore::Close() {
    sqlite3_finalize(m_insertEvent);
    sqlite3_finalize(m_upsertSetting);
    m_insertEvent = nullptr;
    m_upsertSetting = nullptr;
    if (m_db) sqlite3_close(m_db);
    m_db = nullptr;
}

void MakerStore::Fail(std::string_view what) {
    if (m_memoryOnly) return;
    engine::Log::Error("Maker SDK: {} failed ({}); this session keeps its logs in memory", what,
                       m_db ? sqlite3_errmsg(m_db) : "no database");
    Close();
    OpenMemory();
}

void MakerStore::AppendEvent(std::string_view source, std::string_view name, std::string_view argsJson) {
    {
        std::lock_guard guard(m_queueLock);
        m_pending.push_back({0, NowMs(), std::string(source), std::string(name), std::string(argsJson)});
    }
    m_wake.notify_one();
}

void MakerStore::Flush() {
    std::unique_lock guard(m_queueLock);
    m_drained.wait(guard, [this] { return m_pending.empty() && !m_writing; });
}

void MakerStore::WriteRows() {
    std::vector<EventRow> batch;
    for (;;) {
        {
            std::unique_lock guard(m_queueLock);
            m_writing = false;
            m_drained.notify_all();
            m_wake.wait(guard, [this] { return m_stopping || !m_pending.empty(); });
            if (m_pending.empty()) return;
            batch.swap(m_pending);
            m_writing = true;
        }
        std::lock_guard db(m_dbLock);
        const bool inTransaction =
            m_db && sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
        for (const EventRow& row : batch) {
            if (!InsertRow(row)) {
                Fail("writing a log row");
                InsertRow(row);
            }
        }
        if (inTransaction && m_db && sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            Fail("committing log rows");
        }
        batch.clear();
    }
}

bool MakerStore::InsertRow(const EventRow& row) {
    if (!m_insertEvent) return true;  // not even memory could be had: the row is dropped
    sqlite3_bind_int64(m_insertEvent, 1, row.timeMs);
    BindText(m_insertEvent, 2, row.source);
    BindText(m_insertEvent, 3, row.name);
    BindText(m_insertEvent, 4, row.args);
    const int result = sqlite3_step(m_insertEvent);
    sqlite3_reset(m_insertEvent);
    sqlite3_clear_bindings(m_insertEvent);
    return result == SQLITE_DONE;
}

std::vector<MakerStore::EventRow> MakerStore::Events() {
    Flush();
    std::lock_guard guard(m_dbLock);
    std::vector<EventRow> rows;
    sqlite3_stmt* read = nullptr;
    if (m_db && sqlite3_prepare_v2(m_db, kReadEvents, -1, &read, nullptr) == SQLITE_OK) {
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(read)) == SQLITE_ROW) {
            rows.push_back({sqlite3_column_int64(read, 0), sqlite3_column_int64(read, 1), ColumnText(read, 2),
                            ColumnText(read, 3), ColumnText(read, 4)});
        }
        sqlite3_finalize(read);
        read = nullptr;
        if (step != SQLITE_DONE) Fail("reading the log rows");
    }
    sqlite3_finalize(read);
    return rows;
}

std::optional<std::string> MakerStore::Setting(std::string_view key) const {
    std::lock_guard guard(m_dbLock);
    const auto it = m_settings.find(key);
    if (it == m_settings.end()) return std::nullopt;
    return it->second;
}

void MakerStore::SetSetting(std::string_view key, std::string_view value) {
    std::lock_guard guard(m_dbLock);
    m_settings[std::string(key)] = std::string(value);
    for (int attempt = 0; attempt < 2 && m_upsertSetting; ++attempt) {
        BindText(m_upsertSetting, 1, key);
        BindText(m_upsertSetting, 2, value);
        const int result = sqlite3_step(m_upsertSetting);
        sqlite3_reset(m_upsertSetting);
        if (result == SQLITE_DONE) return;
        Fail("writing a setting");
    }
}

}  // namespace platform
